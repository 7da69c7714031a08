#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vorn::Utils {

/// Starts routines for plain objects that cannot host them, and stops them again.
class Runner_Coroutine : public Engine::Component {
public:
    /// Starts the routine on this object and keeps its handle until Stop.
    Engine::RoutineHandle Run(Engine::Routine routine);
    /// Stops a routine that Run started; any other handle is ignored.
    void Stop(Engine::RoutineHandle handle);

private:
    std::vector<Engine::RoutineHandle> _coroutines;
};

}  // namespace Vorn::Utils
