#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"

namespace VESTRA::Components {

/// Hosts the routines of SDK objects that are not scene components.
class Runner_Coroutine : public Engine::Clonable<Runner_Coroutine, Core::Mono_Auto_Singleton<Runner_Coroutine>> {
public:
    Runner_Coroutine() = default;
    Runner_Coroutine(const Runner_Coroutine& other) = default;

    Engine::RoutineHandle Begin(Engine::Routine routine) { return StartRoutine(std::move(routine)); }
    /// A null handle is ignored.
    void End(Engine::RoutineHandle handle) {
        if (handle) StopRoutine(handle);
    }

protected:
    void Awake() override;
};

}  // namespace VESTRA::Components
