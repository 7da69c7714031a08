/*
 * Works out which canvases and graphics are drawn, and in what order. Active scene objects are
 * walked to find the sorting roots, which are fitted to the screen and sorted; then each root
 * gathers its graphics and leaves nested sorting canvases to their own turn. Hit testing reads the
 * same list backwards, so a change in order here also changes what receives a click.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

// Depth first over active objects, in scene order.
template <class F>
void WalkActive(const SceneObject& object, F&& visit) {
    if (!object.ActiveInHierarchy()) return;
    visit(object);
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) WalkActive(t.GetChild(i).GetSceneObject(), visit);
}

// `isTop` marks the object the walk began at. Without it, a nested canvas that overrides sorting
// would be turned away by its own test and draw nothing.
void CollectUnder(const SceneObject& object, std::vector<Graphic*>& out, bool isTop) {
    if (!object.ActiveInHierarchy()) return;
    if (!isTop) {
        // A nested canvas that sorts itself is drawn on its own; a disabled one draws nothing.
        if (Canvas* c = object.GetComponent<Canvas>()) {
            if (c->OverrideSorting() || !c->IsEnabled()) return;
        }
    }
    // An object's own graphics are added before those of its children, so children are drawn over
    // their parent.
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->IsEnabled()) out.push_back(g);
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) CollectUnder(t.GetChild(i).GetSceneObject(), out, false);
}
}  // namespace

// IsEnabled is not consulted, so a disabled canvas higher up still makes this one nested.
bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetSceneObject().GetComponent<Canvas>()) return false;
    return true;
}

const Canvas& Canvas::SortingRoot() const {
    if (IsSortingRoot()) return *this;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* c = t->GetSceneObject().GetComponent<Canvas>(); c && c->IsSortingRoot()) return *c;
    return *this;
}

bool Canvas::ReceivesPointer() const {
    GraphicRaycaster* r = GetComponent<GraphicRaycaster>();
    return r && r->IsEnabled();
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &GetSceneObject().AddComponent<RectTransform>();
    auto w = static_cast<float>(Screen::Width());
    auto h = static_cast<float>(Screen::Height());
    Transform& t = GetTransform();
    t.SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});
    t.SetLocalEulerAngles({});
    t.SetPosition({w / 2.0f, h / 2.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    // Size times scale gives the screen again: 1920 by 1080 at factor 2 becomes 960 by 540 units.
    // SetScaleFactor keeps the factor above zero, so the division is defined.
    rect->SetSizeDelta({w / _scaleFactor, h / _scaleFactor});
    rect->SyncTree();
}

std::vector<Canvas*> Canvas::SortingRootsInDrawOrder() {
    std::vector<Canvas*> roots;
    if (!Runtime::Exists()) return roots;
    for (const auto& root : Runtime::Current().Roots()) {
        WalkActive(*root, [&](const SceneObject& o) {
            for (Canvas* c : o.GetComponents<Canvas>())
                if (c->IsEnabled() && c->IsSortingRoot()) roots.push_back(c);
        });
    }
    // Fitting waits until the walk is over, because it can add a RectTransform to an object being
    // walked.
    for (Canvas* c : roots) c->FitToScreen();
    // The sort must be stable: canvases with equal layer and order keep the scene order in which
    // the walk found them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        int la = SortingLayerIndex(a->_sortingLayer), lb = SortingLayerIndex(b->_sortingLayer);
        if (la != lb) return la < lb;
        return a->_sortingOrder < b->_sortingOrder;
    });
    return roots;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (Canvas* c : SortingRootsInDrawOrder()) c->CollectGraphics(out);
    return out;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const { CollectUnder(GetSceneObject(), out, true); }

void Canvas::SetSortingLayers(std::vector<std::string> layers) {
    // The list is kept non-empty, so index 0, which unknown names fall back to, has a layer behind
    // it.
    if (layers.empty()) layers.push_back("Default");
    Layers() = std::move(layers);
}

int Canvas::SortingLayerIndex(const std::string& layer) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), layer);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

}  // namespace Engine
