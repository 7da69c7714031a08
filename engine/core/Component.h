#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/SceneFields.h"

namespace Engine {

class SceneObject;
class Transform;
class Runtime;
class CancellationToken;
class Routine;
struct RoutineHandle;
// Defined by the physics area; the core only passes them through the contact hooks.
class Collision2D;
class Collider2D;

/// Base of every component. A component belongs to exactly one scene object, which owns it.
/// The lifecycle hooks are listed in the order the engine calls them; the full order is written
/// down in SceneObject.h. Override any of them (at any access level); the rest stay empty.
///
/// Copies: templates and Instantiate copy components through Clone(). A type makes itself clonable
/// by deriving from `Clonable<MyType>` (or `Clonable<MyType, MyBase>`). A type that holds scene
/// references declares the fields a copy takes with VORN_SCENE_FIELDS (SceneFields.h): the copy
/// starts new, takes those fields and has its references re-pointed into the copied tree. A type
/// without a list is copied with its copy constructor and must hold no scene references. A
/// component that is not clonable is left out of copies with a logged error.
class Component : public Object {
public:
    ~Component() override;
    Component& operator=(const Component&) = delete;

    // owner
    SceneObject& GetSceneObject() const { return *_owner; }
    Transform& GetTransform() const;
    /// The owning scene object's name.
    const std::string& Name() const;
    /// The owning scene object's tag.
    bool CompareTag(const std::string& tag) const;
    template <class T>
    T* GetComponent() const;

    // enabled flag (per component; hooks run only while enabled and the object is active)
    bool IsEnabled() const { return _enabled; }
    /// Runs OnEnable / OnDisable when the effective state changes.
    void SetEnabled(bool enabled);
    /// Enabled, awake, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Destroy was called on it (or its object); it is freed at the end of the frame.
    bool IsDestroyMarked() const { return _destroyMarked; }

    // routines (hosted by this component; halted when its object is deactivated or it is destroyed)
    /// Runs the routine at once up to its first wait. Logs an error and returns a null handle when
    /// the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine started on this component; a null or finished handle is ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Cancelled when this component's scene object is destroyed.
    CancellationToken GetCancellationTokenOnDestroy() const;

    // copies
    /// A copy of this component, not yet attached. Default: null (not clonable); see Clonable.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// Appends the non-null references among the declared scene fields (see VORN_SCENE_FIELDS).
    virtual void CollectSceneReferences(std::vector<SceneReference>& /*out*/) const {}

protected:
    Component() = default;
    /// Copies the enabled flag only; the copy is a new object with no owner.
    Component(const Component& other) : Object(), _enabled(other._enabled) {}

    // lifecycle, in call order
    /// Once, when the component first finds its object active (at once when added to an active object).
    virtual void Awake() {}
    /// Each time it becomes enabled and active.
    virtual void OnEnable() {}
    /// Once, before its first FixedUpdate or Update.
    virtual void Start() {}
    /// Every fixed step (Time::FixedDeltaTime), before the physics step.
    virtual void FixedUpdate() {}
    /// Every frame.
    virtual void Update() {}
    /// Every frame, after routines and tweens.
    virtual void LateUpdate() {}
    /// Each time it stops being enabled and active (also before OnDestroy).
    virtual void OnDisable() {}
    /// Once, when destroyed, if it was ever awake.
    virtual void OnDestroy() {}

    // physics (delivered after the step by the physics area)
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

    // application
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Before the application quits, to every awake component of an active object.
    virtual void OnApplicationQuit() {}

    /// After a copy, once the declared references point into the copied tree: for any other work
    /// a copy needs.
    virtual void OnCloned(const CloneMap& /*map*/) {}
    /// Re-points the declared scene references into the copied tree; Clonable implements it.
    virtual void RemapSceneFields(const CloneMap& /*map*/) {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class RoutineScheduler;
    friend struct HookProbe;
    friend class ComponentHookAccess;
    friend struct SceneFieldAccess;
    template <class T>
    friend T* ComponentCast(Component* component);
    bool _destroying = false;
    // The scheduler's routine list holds at most this many entries of this host, none before the
    // id below: StopAll looks only from there, and only until it has seen them all.
    std::uint32_t _routineEntries = 0;
    std::uint64_t _firstRoutineId = 0;

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableNotified = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyMarked = false;
    std::uint8_t _hooks = 0xff;
    std::uint32_t _typeId = 0;  // 0: unknown, looked up with dynamic_cast
    int _registryIndex = -1;
    int _phaseIndex[3] = {-1, -1, -1};  // place in the runtime's per-hook lists
};

namespace Detail {
/// A new dense id for a concrete component type (1, 2, ...).
std::uint32_t NextComponentTypeId();
template <class T>
std::uint32_t ComponentTypeId() {
    static const std::uint32_t id = NextComponentTypeId();
    return id;
}
/// Per target type: what a cast from each concrete type gives, learnt once per pair.
template <class T>
struct CastTable {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN + 1;
    static std::vector<std::ptrdiff_t>& Offsets() {
        static std::vector<std::ptrdiff_t> offsets;
        return offsets;
    }
};
}  // namespace Detail

/// `dynamic_cast<T*>(component)` without the type walk: a component's concrete type is known from
/// AddComponent or Clone, and where a T sits in that type never changes. Main thread only.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        const std::uint32_t id = component->_typeId;
        if (id == 0) return dynamic_cast<T*>(component);
        auto& offsets = Detail::CastTable<T>::Offsets();
        if (id >= offsets.size()) offsets.resize(id + 1, Detail::CastTable<T>::kUnknown);
        std::ptrdiff_t& offset = offsets[id];
        if (offset == Detail::CastTable<T>::kUnknown) {
            T* cast = dynamic_cast<T*>(component);
            offset =
                cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : Detail::CastTable<T>::kNone;
            return cast;
        }
        if (offset == Detail::CastTable<T>::kNone) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}

/// Which per-frame hooks a component type overrides; components without them cost nothing per frame.
struct HookProbe {
    static constexpr std::uint8_t kFixedUpdate = 1;
    static constexpr std::uint8_t kUpdate = 2;
    static constexpr std::uint8_t kLateUpdate = 4;

    template <class T>
    static constexpr std::uint8_t Mask() {
        std::uint8_t mask = 0;
        // A hook named through T that resolves to Component's own is not overridden. An override that
        // is not accessible here makes the requires-expression false, which also counts as overridden.
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdate;
        } else {
            mask |= kFixedUpdate;
        }
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
        } else {
            mask |= kUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdate;
        } else {
            mask |= kLateUpdate;
        }
        return mask;
    }
    static void Set(Component& c, std::uint8_t mask) { c._hooks = mask; }
    /// Records what a new component is: its hooks and its concrete type.
    template <class T>
    static void Stamp(T& c) {
        Component& base = c;
        base._hooks = Mask<T>();
        base._typeId = Detail::ComponentTypeId<T>();
    }
};

/// Delivers the physics hooks from outside the core (the physics area calls these after each step).
/// Components of inactive or destroy-marked objects are skipped; disabled components still receive
/// them, so that a contact can enable a component. Exceptions are logged, never passed on.
class ComponentHooks {
public:
    static void SendCollisionEnter2D(SceneObject& target, Collision2D& collision);
    static void SendTriggerEnter2D(SceneObject& target, Collider2D& other);
};

/// Makes a component type clonable: `class Spin : public Clonable<Spin>` (or `Clonable<Spin, Base>`).
/// With a VORN_SCENE_FIELDS list (its own or a base's) a copy is a new object that takes the listed
/// fields; without one it is made by the copy constructor. A base class with a list derives from
/// Clonable too (abstract or not), so that the lists of the whole chain are found.
template <class Derived, class Base = Component>
class Clonable : public Base {
public:
    using ClonableSelf = Derived;
    using ClonableParent = Base;
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        std::unique_ptr<Derived> copy;
        if constexpr (std::is_abstract_v<Derived>) {
            // A base that only names its place in the chain of lists; its concrete classes copy.
            return nullptr;
        } else if constexpr (SceneFieldAccess::IsListed<Derived>()) {
            // Otherwise the fields of its own would silently be left out of every copy.
            static_assert(SceneFieldAccess::DeclaresOwnList<Derived>(),
                          "a class whose base lists its scene fields lists its own: VORN_SCENE_FIELDS(...), "
                          "empty when it has none");
            copy.reset(SceneFieldAccess::NewCopy(static_cast<const Derived&>(*this)));
        } else {
            copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        }
        HookProbe::Stamp<Derived>(*copy);
        return copy;
    }
    void CollectSceneReferences(std::vector<SceneReference>& out) const override {
        if constexpr (SceneFieldAccess::IsListed<Derived>())
            SceneFieldAccess::Collect(static_cast<const Derived&>(*this), out);
    }

protected:
    Clonable() = default;
    Clonable(const Clonable&) = default;
    void RemapSceneFields(const CloneMap& map) override {
        if constexpr (SceneFieldAccess::IsListed<Derived>()) SceneFieldAccess::Remap(static_cast<Derived&>(*this), map);
    }
};

}  // namespace Engine
