/*
 * Drives the camera vertically through its rigidbody, fits the view to the screen's proportions
 * and puts the camera back at its origin. The movement methods differ only in the speed they pass
 * to SetSpeed. Scene handles are checked before use, so an unset one skips its step.
 */
#include "Project/Scripts/Controllers/Controller_Camera.h"

#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Controllers {

void Controller_Camera::Construct(Game::Handler_Best_Line& bestLineHandler) { _bestLineHandler = &bestLineHandler; }

void Controller_Camera::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Controller_Camera::Construct);
}

Engine::SceneObject* Controller_Camera::HandAnim() const { return _handAnim.Get(); }
Engine::SpriteRenderer* Controller_Camera::Background() const { return _bg.Get(); }
Engine::SpriteRenderer* Controller_Camera::BackgroundSeason() const { return _bgSeason.Get(); }
Engine::SpriteRenderer* Controller_Camera::BackgroundSpace() const { return _bgSpace.Get(); }
Engine::Rigidbody2D* Controller_Camera::RigidBody() const { return _rigidbody2D.Get(); }
Engine::Camera* Controller_Camera::MainCamera() const { return _mainCamera.Get(); }

// Gives half the view height that keeps the view kViewWidth wide on any screen shape: 1000 by 2000
// pixels gives 2 * kViewWidth * 0.5, so the view is twice as high as wide. The casts avoid integer
// division; screenWidth must not be 0.
float Controller_Camera::OrthographicSizeFor(int screenWidth, int screenHeight) {
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) * kViewWidth * 0.5f;
}

void Controller_Camera::Start() {
    if (auto* camera = _mainCamera.Get())
        camera->SetOrthographicSize(OrthographicSizeFor(Engine::Screen::Width(), Engine::Screen::Height()));
    if (auto* body = _rigidbody2D.Get()) body->SetInterpolation(Engine::RigidbodyInterpolation2D::Interpolate);
}

// Replaces the whole velocity, so any horizontal motion is cleared too.
void Controller_Camera::SetSpeed(float speed) {
    if (auto* body = _rigidbody2D.Get()) body->SetVelocity({0.0f, speed});
}

void Controller_Camera::Move() { SetSpeed(kNormalSpeed); }
void Controller_Camera::Move_Quick() { SetSpeed(kQuickSpeed); }
void Controller_Camera::Slow() { SetSpeed(kSlowSpeed); }
void Controller_Camera::Stop() { SetSpeed(0.0f); }

Engine::Vector3 Controller_Camera::ResetGamePosition(bool needDisableBg) {
    if (needDisableBg) {
        for (auto* bg : {_bg.Get(), _bgSeason.Get(), _bgSpace.Get()})
            if (bg) bg->GetSceneObject().SetActive(false);
    }
    // Called while the camera still stands at its old position; SetPosition follows below.
    if (_bestLineHandler) _bestLineHandler->UpdateBestLinePosition();
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 old = t.Position();
    t.SetPosition(kOrigin);
    // The offset the camera had from kOrigin: 40 units above it gives (0, 40, 0). The body's
    // velocity is not changed here.
    return old - kOrigin;
}

// Hides by a fully transparent colour and leaves the object's active state alone, so true does not
// bring back a background that ResetGamePosition deactivated.
void Controller_Camera::SetMainBackgroundColor(bool isVisible) {
    if (auto* bg = _bg.Get()) bg->SetColor(isVisible ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0});
}

}  // namespace Vorn::Controllers
