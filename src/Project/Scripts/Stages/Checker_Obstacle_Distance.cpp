/*
 * Watches the main camera's height and calls OnDistanceActivated once it has risen far enough
 * above the height recorded in Awake.
 */
#include "Project/Scripts/Stages/Checker_Obstacle_Distance.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Vorn::Stages {

void Checker_Obstacle_Distance::Awake() {
    _mainCamera = Engine::Camera::Main();
    _startCameraHeight = CameraY();
    if (_needObserveDistance) _distanceRoutine = StartRoutine(DistanceRoutine());
}

float Checker_Obstacle_Distance::CameraY() const {
    return _mainCamera ? _mainCamera->GetTransform().Position().y : 0.0f;
}

Engine::Routine Checker_Obstacle_Distance::DistanceRoutine() {
    // Checked at once, then once per frame; the routine ends with its host.
    while (true) {
        // An activation distance of 0 passes on the first check, since the climb is 0 and 0 >= 0.
        if (CameraY() - _startCameraHeight >= _activationDistance) {
            OnDistanceActivated();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Vorn::Stages
