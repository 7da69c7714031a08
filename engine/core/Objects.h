#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// Object operations of the current runtime. Null arguments are ignored.

/// Queued: the object (or component) is destroyed at the end of the frame, or `delay` scaled seconds
/// later. Safe inside hooks, routines and contact callbacks.
void Destroy(Object* object, double delay = 0.0);
/// Destroys at once. Not from the object's own hooks or routines; prefer Destroy.
void DestroyImmediate(Object* object);
/// Keeps the object's root through scene loads.
void DontDestroyOnLoad(SceneObject* object);
/// A deep copy of `original` (a scene object or a template) under `parent` (null: a root).
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// A copy of `original`'s whole object; returns the copy's counterpart of `original`.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    CloneMap map;
    SceneObject* copy = Runtime::Current().Instantiate(original.GetSceneObject(), parent, false, &map);
    if (!copy) return nullptr;
    T* counterpart = map.Remap(const_cast<T*>(&original));
    return counterpart == &original ? nullptr : counterpart;
}

/// Every component of type T in the scene, in the order added; inactive objects only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : Runtime::Current().AllComponents()) {
        if (!c || c->IsDestroyMarked()) continue;
        if (!includeInactive && !c->GetSceneObject().ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}
/// The first component of type T in the scene, or null; inactive objects only when asked.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : Runtime::Current().AllComponents()) {
        if (!c || c->IsDestroyMarked()) continue;
        if (!includeInactive && !c->GetSceneObject().ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

}  // namespace Engine
