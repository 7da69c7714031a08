/*
 * Starts coroutines and records their handles, so that Stop acts only on those begun through Run.
 */
#include "Project/Scripts/Utils/Runner_Coroutine.h"

#include <algorithm>

namespace Vorn::Utils {

Engine::RoutineHandle Runner_Coroutine::Run(Engine::Routine routine) {
    const Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    _coroutines.push_back(handle);
    return handle;
}

void Runner_Coroutine::Stop(Engine::RoutineHandle handle) {
    const auto it = std::find(_coroutines.begin(), _coroutines.end(), handle);
    if (it == _coroutines.end()) return;
    // A handle that tests false is just dropped from the list.
    if (handle) StopRoutine(handle);
    _coroutines.erase(it);
}

}  // namespace Vorn::Utils
