/*
 * Builds scene objects, places them in the hierarchy and searches the live tree. Ownership moves
 * first, into the parent's child list or the runtime's roots, and only then does the runtime let
 * the object enter the scene. The _inScene flag gates the rest: outside the scene, activity
 * changes and new components are merely stored, and the runtime is not called.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

template <class Pred>
SceneObject* FindActive(SceneObject& object, const Pred& pred) {
    // Being active in the hierarchy needs active ancestors, so nothing below an inactive object
    // can match and the whole branch is skipped.
    if (!object.ActiveInHierarchy()) return nullptr;
    // A destroy-marked match is passed over, yet its children are still searched.
    if (pred(object) && !object.IsDestroyMarked()) return &object;
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (SceneObject* found = FindActive(t.GetChild(i).GetSceneObject(), pred)) return found;
    return nullptr;
}

template <class Pred>
void CollectActive(SceneObject& object, const Pred& pred, std::vector<SceneObject*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (pred(object) && !object.IsDestroyMarked()) out.push_back(&object);
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) CollectActive(t.GetChild(i).GetSceneObject(), pred, out);
}

}  // namespace

SceneObject::SceneObject(Private, std::string name) : _name(std::move(name)), _transform(*this) {}

// Defined here because the header only forward-declares CancellationTokenSource, and unique_ptr
// needs the complete type to delete it.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(Private{}, std::move(name));
    SceneObject& ref = *object;
    if (parent) {
        ref._transform.SetParentPointer(parent);
        parent->_children.Append(std::move(object));
        // A parent outside the scene, such as a template's object, keeps the new child outside
        // too.
        if (parent->GetSceneObject()._inScene) Runtime::Current().EnterScene(ref);
    } else {
        Runtime& runtime = Runtime::Current();
        runtime.AttachRoot(std::move(object));
        runtime.EnterScene(ref);
    }
    return ref;
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::make_unique<SceneObject>(Private{}, std::move(name));
}

void SceneObject::SetActive(bool active) {
    // Repeating the current value returns before the check below, so it passes even while hooks
    // run.
    if (_activeSelf == active) return;
    VORN_CHECK(!_changingActivity,
               "SetActive on '" + _name + "' while its activation hooks run; change it after they return", return );
    _activeSelf = active;
    if (!_inScene) return;
    _changingActivity = true;
    Transform* parent = _transform.Parent();
    // A root counts as having an active parent; a child under an inactive parent passes false,
    // even when its own flag was just set to true.
    Runtime::Current().RefreshActivity(*this, parent ? parent->GetSceneObject()._activeInHierarchy : true);
    _changingActivity = false;
}

void SceneObject::DontDestroyOnLoad() {
    if (_transform.Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + _name + "' has a parent");
        return;
    }
    _survivesLoads = true;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._owner = this;
    _components.push_back(std::move(component));
    if (!_inScene) return;
    Runtime& runtime = Runtime::Current();
    runtime.RegisterComponent(c);
    if (_activeInHierarchy) runtime.ActivateComponent(c);
}

SceneObject* SceneObject::Find(std::string_view name) {
    auto pred = [name](const SceneObject& o) { return o._name == name; };
    for (auto& root : Runtime::Current().Roots())
        if (SceneObject* found = FindActive(*root, pred)) return found;
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    auto pred = [tag](const SceneObject& o) { return o._tag == tag; };
    for (auto& root : Runtime::Current().Roots())
        if (SceneObject* found = FindActive(*root, pred)) return found;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    auto pred = [tag](const SceneObject& o) { return o._tag == tag; };
    for (auto& root : Runtime::Current().Roots()) CollectActive(*root, pred, out);
    return out;
}

CancellationToken SceneObject::LifetimeToken() {
    // The source is made on the first request, and later calls hand out tokens of that same
    // source.
    if (!_lifetime) _lifetime = std::make_unique<CancellationTokenSource>();
    return _lifetime->Token();
}

}  // namespace Engine
