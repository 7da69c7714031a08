#pragma once

#include "engine/core/Routine.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Vorn::Tutorial::Steps {

/// One step of a tutorial scenario: authored data that may put a scene object of its own under the
/// runner and completes on its own terms. Its running and completed flags live on the step itself,
/// so every use of the same step shares them; StopStep resets both after each use. Main thread.
class Step_Base_Tutorial {
public:
    virtual ~Step_Base_Tutorial() = default;

    /// The object the step made is destroyed as soon as the step ends, not with its scenario.
    bool ClearAfterComplete() const { return _clearAfterComplete; }

    /// Logs the start, marks the step running, then waits (checking once a frame) until it is completed.
    virtual Engine::Routine ExecuteStep();
    /// Logs the stop and clears both flags.
    virtual void StopStep();
    /// Makes the step's scene object under `controllerTransform` and returns it, or null.
    virtual Engine::SceneObject* InstantiateDependency(Engine::Transform& controllerTransform) = 0;

    bool IsRunning = false;
    bool IsCompleted = false;

    // authored
    bool _clearAfterComplete = false;
};

}  // namespace Vorn::Tutorial::Steps
