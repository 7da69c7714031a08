/*
 * Works out what a node inherits from canvas groups by walking from it towards the root and
 * folding each enabled group into a product or a logical and.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
template <class F>
void ForEachGroupUp(const Transform& node, F&& visit) {
    for (const Transform* t = &node; t; t = t->Parent()) {
        auto groups = t->GetSceneObject().GetComponents<CanvasGroup>();
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->IsEnabled()) continue;
            visit(*g);
            stop = stop || g->IgnoreParentGroups();
        }
        // Checked only after all groups on this object were visited, so their component order does
        // not matter.
        if (stop) return;
    }
}
}  // namespace

// Alpha 0.5 on the node and 0.5 on its parent give 0.25; with no group the result is 1.
float CanvasGroup::EffectiveAlpha(const Transform& node) {
    float alpha = 1.0f;
    ForEachGroupUp(node, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::IsInteractable(const Transform& node) {
    bool ok = true;
    ForEachGroupUp(node, [&](const CanvasGroup& g) { ok = ok && g.Interactable(); });
    return ok;
}

bool CanvasGroup::IsBlockingRaycasts(const Transform& node) {
    bool ok = true;
    ForEachGroupUp(node, [&](const CanvasGroup& g) { ok = ok && g.BlocksRaycasts(); });
    return ok;
}

}  // namespace Engine
