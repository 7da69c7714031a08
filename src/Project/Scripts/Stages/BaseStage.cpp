/*
 * Gives stage classes the main camera's orthographic size, looked up afresh on each call.
 */
#include "Project/Scripts/Stages/BaseStage.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Camera.h"

namespace Vorn::Stages {

float BaseStage::MainCameraOrthographicSize() {
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->OrthographicSize() : 0.0f;
}

}  // namespace Vorn::Stages
