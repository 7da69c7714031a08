/*
 * Links a component to its scene object and to the current runtime. Name, tag, transform and
 * lifetime token come from the owner, so they need an attached component, while routines and
 * enable changes go to the runtime. Physics contacts take another path: a send function walks the
 * target's components and runs the hook on each through the guarded hook call.
 */
#include "engine/core/Component.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/HookCall.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

std::uint32_t Detail::NextComponentTypeId() {
    static std::uint32_t next = 0;
    // Counts up before returning, so the first id is 1 and 0 stays free to mean an unknown type in
    // ComponentCast.
    return ++next;
}

Component::~Component() {
    // A component that was never registered has index -1, and one that outlives the runtime has no
    // registry left to leave.
    if (_registryIndex >= 0 && Runtime::Exists()) Runtime::Current().UnregisterComponent(*this);
}

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
const std::string& Component::Name() const { return _owner->Name(); }
bool Component::CompareTag(const std::string& tag) const { return _owner->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const { return _enabled && _awoken && _owner && _owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before the scene test, so a component outside a scene keeps the setting without any
    // hook running.
    _enabled = enabled;
    if (!_owner || !_owner->IsInScene()) return;
    Runtime& runtime = Runtime::Current();
    if (enabled) runtime.ActivateComponent(*this);
    else runtime.DeactivateComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Runtime::Current().Routines().StopAll(*this); }

CancellationToken Component::GetCancellationTokenOnDestroy() const { return _owner->LifetimeToken(); }

namespace {
template <class F>
void SendToObject(SceneObject& target, const char* hook, F&& send) {
    if (!target.ActiveInHierarchy() || target.IsDestroyMarked()) return;
    const auto& list = target.Components();
    // Indexed, with the size read again each round, because a hook may add components and a
    // growing list would invalidate iterators.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component& c = *list[i];
        if (c.IsDestroyMarked()) continue;
        Detail::CallHook(c, hook, [&] { send(c); });
        // A hook may deactivate the object; the components after it then miss this contact.
        if (!target.ActiveInHierarchy()) return;
    }
}
}  // namespace

class ComponentHookAccess {
public:
    static void Collision(Component& c, Collision2D& collision) { c.OnCollisionEnter2D(collision); }
    static void Trigger(Component& c, Collider2D& other) { c.OnTriggerEnter2D(other); }
};

void ComponentHooks::SendCollisionEnter2D(SceneObject& target, Collision2D& collision) {
    SendToObject(target, "OnCollisionEnter2D",
                 [&collision](Component& c) { ComponentHookAccess::Collision(c, collision); });
}

void ComponentHooks::SendTriggerEnter2D(SceneObject& target, Collider2D& other) {
    SendToObject(target, "OnTriggerEnter2D", [&other](Component& c) { ComponentHookAccess::Trigger(c, other); });
}

}  // namespace Engine
