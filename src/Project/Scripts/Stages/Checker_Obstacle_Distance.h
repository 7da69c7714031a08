#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/input/Camera.h"

namespace Vorn::Stages {

/// What the balloon can ask of an obstacle part.
class IBalloonObserver {
public:
    virtual ~IBalloonObserver() = default;
    virtual bool ObserveDistance() const = 0;
    virtual float ActivationDistance() const = 0;
};

/// Keeps an obstacle part still until the camera has climbed `ActivationDistance` world units
/// since the part was created, then calls OnDistanceActivated once.
class Checker_Obstacle_Distance : public Engine::Clonable<Checker_Obstacle_Distance>, public IBalloonObserver {
public:
    bool ObserveDistance() const override { return _needObserveDistance; }
    float ActivationDistance() const override { return _activationDistance; }

    bool _needObserveDistance = true;
    float _activationDistance = 0.0f;

protected:
    Checker_Obstacle_Distance() = default;

    /// The creation step: remembers the camera and its height, then starts the check when asked.
    void Awake() override;
    virtual void OnDistanceActivated() = 0;

private:
    Engine::Routine DistanceRoutine();
    float CameraY() const;

    Engine::RoutineHandle _distanceRoutine;
    Engine::Handle<Engine::Camera> _mainCamera;
    float _startCameraHeight = 0.0f;

    VORN_SCENE_FIELDS(_needObserveDistance, _activationDistance)
};

}  // namespace Vorn::Stages
