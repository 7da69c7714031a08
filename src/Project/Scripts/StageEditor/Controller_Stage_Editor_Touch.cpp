/*
 * Steers the protector by velocity, in coordinates relative to the camera. The pointer handlers
 * move the target original_pos, and FixedUpdate turns the gap to that target into a velocity on
 * top of the camera's own. Awake must run with the references already wired, because it detaches
 * the protector from its holder and looks up the body that FixedUpdate drives.
 */
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Touch.h"

#include <vector>

#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Camera.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Vorn::StageEditor {

void Controller_Stage_Editor_Touch::Awake() {
    Engine::Application::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(60);
    protectorRb = GetComponent<Engine::Rigidbody2D>();
    if (auto* holderObject = protectorHolder.Get()) {
        Engine::Transform& holder = holderObject->GetTransform();
        std::vector<Engine::Transform*> children;
        // The children are collected first, since detaching one changes the list being indexed.
        for (int i = 0; i < holder.ChildCount(); ++i) children.push_back(&holder.GetChild(i));
        for (Engine::Transform* child : children) child->SetParent(nullptr);
    }
    // Its body is its own: it stays out of the camera's hierarchy, which would carry it along, and
    // counts its place from the camera's instead.
    if (auto* parent = touchParent.Get())
        if (auto* body = parent->GetComponent<Engine::Rigidbody2D>()) Engine::DestroyImmediate(body);
    if (auto* dark = dark_bg.Get()) dark->SetColor({0, 0, 0, 0});
}

void Controller_Stage_Editor_Touch::Start() { GetTransform().SetPosition(CameraPosition() + kStart); }

Engine::Vector3 Controller_Stage_Editor_Touch::CameraPosition() const {
    if (auto* o = camera.Get()) return o->GetTransform().Position();
    return {};
}

Engine::Vector3 Controller_Stage_Editor_Touch::LocalPosition() const {
    return GetTransform().Position() - CameraPosition();
}

Engine::Vector3 Controller_Stage_Editor_Touch::PointerRelativeToCamera() const {
    Engine::Camera* main = Engine::Camera::Main();
    if (!main) return {};
    const Engine::Vector3 at = main->GetTransform().Position();
    const Engine::Vector2 screen = Engine::Input::PointerPosition();
    // The depth is the camera's distance from the z = 0 plane: a camera at z = -10 gives 10, so
    // the point lands where the play happens.
    const Engine::Vector3 world = main->ScreenToWorldPoint({screen.x, screen.y, -at.z});
    return world - at;
}

void Controller_Stage_Editor_Touch::FixedUpdate() {
    auto* body = protectorRb.Get();
    auto* cameraController = _cameraController.Get();
    Engine::Rigidbody2D* cameraBody = cameraController ? cameraController->RigidBody2D() : nullptr;
    if (!body || !cameraBody) return;
    const Engine::Vector3 gap = original_pos - LocalPosition();
    // With speed 1200 and a fixed step of 0.02 s, pull is 24: a gap of 0.5 units gives 12 units
    // per second, closing about half the gap in one step.
    const float pull = speed * static_cast<float>(Engine::Time::FixedDeltaTime());
    const Engine::Vector2 v = cameraBody->Velocity();
    // Adding the camera's velocity keeps the protector level with the climbing view even when the
    // gap is zero.
    body->SetVelocity({v.x + gap.x * pull, v.y + gap.y * pull});
}

void Controller_Stage_Editor_Touch::OnDown() {
    // The protector does not jump to the finger: its place now and the finger's place now are the
    // two bases the drag is measured from.
    m_offset = LocalPosition();
    firsTouch_Pos = PointerRelativeToCamera();
}

void Controller_Stage_Editor_Touch::OnDrag() {
    dist = PointerRelativeToCamera() - firsTouch_Pos;
    // Protector at (1, 0), finger down at (0, -2) and dragged to (0.5, -1): dist is (0.5, 1) and
    // the target becomes (1.5, 1).
    original_pos = dist + m_offset;
}

// The target stays, so the protector still finishes its way to it after the finger lifts.
void Controller_Stage_Editor_Touch::OnUp() { m_offset = LocalPosition(); }

void Controller_Stage_Editor_Touch::SetActive(bool isActive, bool /*isNormalStart*/) {
    if (isActive) {
        GetTransform().SetPosition(CameraPosition() + kStart);
        auto* cameraController = _cameraController.Get();
        Engine::Rigidbody2D* cameraBody = cameraController ? cameraController->RigidBody2D() : nullptr;
        // Starts at the camera's pace, so it does not lag until the next physics step.
        if (auto* body = protectorRb.Get(); body && cameraBody) body->SetVelocity(cameraBody->Velocity());
        m_offset = original_pos = {};
    }
    // The callback runs after the fade, so it holds a handle and checks it then rather than
    // keeping a raw pointer.
    Engine::Handle<Engine::Collider2D> collider = activeCollider;
    auto follow = [collider, isActive] {
        if (auto* c = collider.Get()) c->SetEnabled(isActive);
    };
    // Without a sprite there is no fade to wait for, and the collider switches at once.
    auto* shown = sprite.Get();
    if (!shown) {
        follow();
        return;
    }
    Engine::Tweens::ColorTo(*shown, {1, 1, 1, isActive ? 1.0f : 0.0f}, kFadeSeconds)->OnComplete(follow);
}

}  // namespace Vorn::StageEditor
