#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class CancellationToken;
class CancellationTokenSource;

/// A named, tagged object of the scene: a transform, components and children. It owns them all;
/// the scene owns root objects. Everyone else holds a Handle<SceneObject>.
///
/// Lifecycle order (tested in tests/engine/core/LifecycleTest.cpp):
/// - AddComponent on an object active in the hierarchy: Awake, then OnEnable (if enabled), at once.
///   On an inactive object both wait until the object first becomes active.
/// - Start runs once, before the component's first FixedUpdate or Update (next frame when added
///   during a frame), in the order components became enabled.
/// - Each frame: FixedUpdate (0..n fixed steps), Update, LateUpdate; only enabled components of
///   objects active in the hierarchy, in the order they were added; never for destroy-marked ones.
/// - Activation walks parents before children: Awake (first time) and OnEnable for each component.
///   Deactivation walks parents before children too: OnDisable, and the hosted routines stop.
/// - Destroy marks the object and its subtree; the flush at the end of the frame runs, children first
///   and each object's components in order, OnDisable (if enabled) and OnDestroy (if ever awake);
///   then the memory is freed and every handle reads as null.
/// - Quit: OnApplicationQuit to every awake component of an active object, then every object is
///   destroyed as above.
/// - Templates and other objects outside the scene run no hooks at all.
class SceneObject final : public Object {
public:
    /// Creates an active object at the end of `parent`'s children, or as a scene root when null.
    /// Under a template's object the new object belongs to the template and runs no hooks.
    static SceneObject& Create(std::string name = "SceneObject", Transform* parent = nullptr);
    /// A root object outside the scene (the start of a template); runs no hooks until attached.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);

    ~SceneObject() override;

    // identity
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Untagged" unless set.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // activity
    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and every ancestor active. Outside the scene: always false.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the enable/disable hooks of this object and its descendants whose state changes.
    void SetActive(bool active);
    /// Part of the scene (not a template or a detached copy).
    bool IsInScene() const { return _inScene; }
    bool IsDestroyMarked() const { return _destroyMarked; }
    /// Kept through scene loads; only root objects can be marked (a child follows its root).
    void DontDestroyOnLoad();
    bool SurvivesSceneLoads() const { return _survivesLoads; }

    // hierarchy
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // components
    /// Constructs a T owned by this object and runs its hooks as the lifecycle order says.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        HookProbe::Stamp<T>(ref);
        Attach(std::move(component));
        return ref;
    }
    /// The first component that is a T (in the order added), or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyMarked()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyMarked()) out.push_back(t);
        return out;
    }
    /// Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && _inScene && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (int i = 0; i < _transform.ChildCount(); ++i)
            if (auto* t = _transform.GetChild(i).GetSceneObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object first, then up through the parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (auto* c = t->GetSceneObject().GetComponent<T>()) return c;
        return nullptr;
    }
    /// Every component, in the order added (destroy-marked ones included until the flush).
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // lookups in the scene
    /// The first active object with this name (roots first, depth first); null when none.
    static SceneObject* Find(std::string_view name);
    /// The first active object with this tag; null when none.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Cancelled when this object is destroyed (the token outlives the object).
    CancellationToken LifetimeToken();

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    struct Private {};

public:
    SceneObject(Private, std::string name);  // use Create / CreateDetached

private:
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && _inScene && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyMarked()) out.push_back(t);
        for (int i = 0; i < _transform.ChildCount(); ++i)
            _transform.GetChild(i).GetSceneObject().CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _inScene = false;
    bool _destroyMarked = false;
    bool _survivesLoads = false;
    bool _changingActivity = false;
    bool _destroying = false;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::unique_ptr<CancellationTokenSource> _lifetime;
};

template <class T>
T* Component::GetComponent() const {
    return _owner ? _owner->GetComponent<T>() : nullptr;
}

}  // namespace Engine
