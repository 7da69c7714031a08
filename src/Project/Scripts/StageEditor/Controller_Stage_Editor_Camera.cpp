/*
 * Fits the main camera to the screen at the start and moves the view through the velocity of its
 * own object's rigid body.
 */
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Camera.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::StageEditor {

float Controller_Stage_Editor_Camera::OrthographicSizeFor(int screenWidth, int screenHeight) {
    // Keeps a zero width out of the division below.
    if (screenWidth <= 0) return 0.0f;
    // A 1080 x 1920 screen gives 1920 / 1080 x 7.5 x 0.5, about 6.67. Without the casts the
    // integer division would give 1 and a size of 3.75.
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) * kViewWidth * 0.5f;
}

Engine::Camera* Controller_Stage_Editor_Camera::MainCamera() {
    if (!_mainCamera) _mainCamera = Engine::Camera::Main();
    return _mainCamera.Get();
}

Engine::Rigidbody2D* Controller_Stage_Editor_Camera::RigidBody2D() {
    if (!_rigidBody2D) _rigidBody2D = GetComponent<Engine::Rigidbody2D>();
    return _rigidBody2D.Get();
}

void Controller_Stage_Editor_Camera::Start() {
    if (auto* camera = MainCamera())
        camera->SetOrthographicSize(OrthographicSizeFor(Engine::Screen::Width(), Engine::Screen::Height()));
}

void Controller_Stage_Editor_Camera::SetVelocity(float upwards) {
    if (auto* body = RigidBody2D()) body->SetVelocity({0.0f, upwards});
}

void Controller_Stage_Editor_Camera::Move() { SetVelocity(kMoveSpeed); }
void Controller_Stage_Editor_Camera::Slow() { SetVelocity(kSlowSpeed); }
void Controller_Stage_Editor_Camera::Stop() { SetVelocity(0.0f); }

}  // namespace Vorn::StageEditor
