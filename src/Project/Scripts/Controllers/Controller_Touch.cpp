/*
 * Turns touch events into a target position relative to the camera, and physics steps into a
 * velocity that pulls the protector there. OnDown records where the protector and the finger are,
 * OnDrag moves the target by the finger's travel, and FixedUpdate closes the gap to it. Offsets
 * are measured from this object, so FollowCamera has to run before ProtectorLocalPosition for them
 * to be current. The view is rebuilt whenever the equipped skin changes, so the methods fetch it
 * through a handle and cope with its absence.
 */
#include "Project/Scripts/Controllers/Controller_Touch.h"

#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Items/Skins/Item_Protector_Skin.h"
#include "Project/Scripts/Items/Skins/View_Protector.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "haptics/VibrationManager.h"
#include "haptics/Vibrations.h"

namespace Vorn::Controllers {

void Controller_Touch::Construct(IController_Level& levelController, Controller_Camera& cameraController,
                                 UI::UIManager& uiManager, Controller_Skins& skinsController) {
    _levelController = &levelController;
    _cameraController = &cameraController;
    _uiManager = &uiManager;
    _skinsController = &skinsController;
    // The event reports only later changes, so the skin already equipped gets its view here.
    CreateProtectorView(skinsController.CurrentProtectorSkin());
    _skinChanged = skinsController.OnProtectorSkinChanged.Subscribe(
        [this](std::shared_ptr<Items::Skins::Item_Protector_Skin> skin) { CreateProtectorView(skin); });
}

void Controller_Touch::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Controller_Touch::Construct);
}

Items::Skins::View_Protector* Controller_Touch::ProtectorView() const { return _protectorView.Get(); }

// The subscribed lambda holds a bare pointer to this object, so the subscription must not outlive
// it.
void Controller_Touch::OnDestroy() { _skinChanged.Reset(); }

void Controller_Touch::CreateProtectorView(const std::shared_ptr<Items::Skins::Item_Protector_Skin>& skin) {
    if (auto* old = _protectorView.Get()) Engine::Destroy(&old->GetSceneObject());
    // Cleared before the checks below, so a skin without a usable template leaves no protector
    // rather than a handle to the old one.
    _protectorView = nullptr;
    const Engine::SceneObject* prefab = skin ? skin->GetPrefab() : nullptr;
    if (!prefab) {
        Engine::Log::Error("Controller_Touch: the equipped protector skin has no view template; no protector");
        return;
    }
    Engine::SceneObject* copy = Engine::Instantiate(*prefab, &GetTransform());
    auto* view = copy ? copy->GetComponentInChildren<Items::Skins::View_Protector>(true) : nullptr;
    if (!view) {
        Engine::Log::Error("Controller_Touch: the protector template '" + prefab->Name() + "' has no View_Protector");
        return;
    }
    copy->GetTransform().SetPosition({0.0f, 0.0f, kViewDepth});
    view->ContactListener = [this](Engine::Collision2D& collision) { OnProtectorContact(collision); };
    _protectorView = view;
}

void Controller_Touch::FollowCamera() {
    Engine::Rigidbody2D* camera = _cameraController ? _cameraController->RigidBody() : nullptr;
    if (!camera) return;
    auto* view = _protectorView.Get();
    // This is a world position. If the camera rises from y 2 to y 3 while the protector stays at
    // world y 1, its offset changes from -1 to -2.
    const Engine::Vector3 keep = view ? view->GetTransform().Position() : Engine::Vector3{};
    const Engine::Vector2 at = camera->Position();
    Engine::Transform& t = GetTransform();
    t.SetPosition({at.x, at.y, t.Position().z});
    // The protector's body is its own: moving the parent must not drag it along.
    if (view) view->GetTransform().SetPosition(keep);
}

Engine::Vector3 Controller_Touch::ProtectorLocalPosition() const {
    auto* view = _protectorView.Get();
    return view ? view->GetTransform().Position() - GetTransform().Position() : Engine::Vector3{};
}

Engine::Vector3 Controller_Touch::FingerRelativeToCamera() const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {};
    const Engine::Vector2 screen = Engine::Input::PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // Subtracting the camera's position keeps its own movement from counting as finger movement
    // while a finger rests on the screen.
    return world - camera->GetTransform().Position();
}

// Callers rely on this as their null check too: Construct sets all the controllers together, so a
// level controller that is present means the others are as well.
bool Controller_Touch::IsInputIgnored() const {
    return isReviveUe || !_levelController || !_levelController->IsRunning();
}

void Controller_Touch::OnDown() {
    if (IsInputIgnored()) return;
    if (!_levelController->IsStarted()) {
        _levelController->SetIsStarted(true);
        if (auto* hand = _cameraController->HandAnim()) hand->SetActive(false);
        _uiManager->SetProtectText(false);
        _uiManager->DisableHomeButton();
        // Must come before the offsets are taken below, since it moves the protector to the
        // camera's centre and zeroes both the offset and the target.
        SetProtectorActive(true);
    }
    FollowCamera();
    // The protector's own place is the anchor, so it does not jump to the finger when touched.
    m_offset = ProtectorLocalPosition();
    firsTouch_Pos = FingerRelativeToCamera();
    lastTouch_Pos = firsTouch_Pos;
}

void Controller_Touch::OnDrag() {
    if (IsInputIgnored()) return;
    // Measured from the start of the touch, not from the previous event, so nothing accumulates.
    // With the protector at (1, -2), a finger going from (0, -3) to (0.5, -3) gives a travel of
    // (0.5, 0) and a target of (1.5, -2).
    dist = FingerRelativeToCamera() - firsTouch_Pos;
    original_pos = m_offset + dist;
}

void Controller_Touch::OnUp() {
    if (IsInputIgnored()) return;
    FollowCamera();
    // Only the anchor is renewed; the target stays, so FixedUpdate goes on pulling toward the last
    // dragged point after the finger lifts.
    m_offset = ProtectorLocalPosition();
}

void Controller_Touch::SetProtectorActive(bool isActive) {
    auto* view = _protectorView.Get();
    if (!view) return;
    if (isActive) {
        m_offset = original_pos = {};
        FollowCamera();
        const Engine::Vector3 at = GetTransform().Position();
        view->GetTransform().SetPosition({at.x, at.y, view->GetTransform().Position().z});
        // Starting at the camera's velocity keeps the protector from falling behind before the
        // next physics step.
        if (auto* body = view->RigidBody2D(); body && _cameraController && _cameraController->RigidBody())
            body->SetVelocity(_cameraController->RigidBody()->Velocity());
    }
    Engine::SpriteRenderer* sprite = view->SpriteRenderer();
    // A skin change can destroy the view during the fade, so the callback holds a handle and looks
    // the view up again.
    Engine::Handle<Items::Skins::View_Protector> handle(view);
    auto enableCollider = [handle, isActive] {
        if (auto* v = handle.Get())
            if (auto* collider = v->Collider2D()) collider->SetEnabled(isActive);
    };
    // With no sprite there is no fade to wait for, so the collider switches at once; otherwise it
    // switches when the fade ends, also when fading in.
    if (!sprite) {
        enableCollider();
        return;
    }
    // A protector fading out still pushes obstacles until the fade ends.
    Engine::Tweens::ColorTo(*sprite, {1, 1, 1, isActive ? 1.0f : 0.0f}, kFadeSeconds)->OnComplete(enableCollider);
}

void Controller_Touch::ResetPosition() {
    auto* view = _protectorView.Get();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!view) return;
    // Without a main camera the height falls back to 0.
    const float height = camera ? camera->GetTransform().Position().y : 0.0f;
    view->GetTransform().SetPosition({0.0f, height, kResetDepth});
}

void Controller_Touch::FixedUpdate() {
    // The revive flag is not tested here, so blocking input does not stop the protector from
    // keeping up with the camera.
    if (!_levelController || !_levelController->IsRunning()) return;
    auto* view = _protectorView.Get();
    Engine::Rigidbody2D* body = view ? view->RigidBody2D() : nullptr;
    Engine::Rigidbody2D* camera = _cameraController ? _cameraController->RigidBody() : nullptr;
    if (!body || !camera) return;
    FollowCamera();
    const Engine::Vector3 gap = original_pos - ProtectorLocalPosition();
    // The header's share of 0.48 per 0.02 s step makes this factor 24: a gap of 0.5 gives a speed
    // of 12, which covers 0.24 in one step.
    const float pull = kPullStrength * static_cast<float>(Engine::Time::FixedDeltaTime());
    const Engine::Vector2 cameraVelocity = camera->Velocity();
    // The camera's velocity is the base and the pull comes on top; without it the protector would
    // trail a moving camera even with no gap to close.
    body->SetVelocity({cameraVelocity.x + gap.x * pull, cameraVelocity.y + gap.y * pull});
}

// Touching the balloon, the borders or the camera gives no vibration; contact with anything else
// gives a light one.
void Controller_Touch::OnProtectorContact(Engine::Collision2D& collision) {
    if (collision.CompareTag("PlayerBalloon") || collision.CompareTag("t_Borders") ||
        collision.CompareTag("MainCamera"))
        return;
    Telm::Zintor::VibrationManager::Vibrate(Telm::Zintor::Vibrations::LightImpact);
}

}  // namespace Vorn::Controllers
