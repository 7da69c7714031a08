#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Collider2D;
class Image;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Vorn::StageEditor {

class Controller_Stage_Editor_Camera;

/// The play-test protector: follows the finger's movement since touch-down, relative to the
/// climbing camera, pulled toward its target in every physics step. Sits on the protector's body.
class Controller_Stage_Editor_Touch : public Engine::Clonable<Controller_Stage_Editor_Touch> {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr Engine::Vector3 kStart{0.0f, 0.0f, 10.0f};

    Controller_Stage_Editor_Touch() = default;

    // the touch area's handlers
    void OnDown();
    void OnDrag();
    void OnUp();

    /// Activating puts the protector back at the view's centre; either way it fades in or out and
    /// its collider follows when the fade ends. `isNormalStart` is not used.
    void SetActive(bool isActive, bool isNormalStart);

    Engine::Vector3 Target() const { return original_pos; }
    /// Its place relative to the camera.
    Engine::Vector3 LocalPosition() const;

    // scene references
    Engine::Handle<Controller_Stage_Editor_Camera> _cameraController;
    Engine::Handle<Engine::Image> dark_bg;
    Engine::Handle<Engine::Collider2D> activeCollider;
    Engine::Handle<Engine::SpriteRenderer> sprite;
    Engine::Handle<Engine::SceneObject> touchParent;
    Engine::Handle<Engine::SceneObject> protectorHolder;
    Engine::Handle<Engine::SceneObject> camera;

    float speed = 1200.0f;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Vector3 PointerRelativeToCamera() const;
    Engine::Vector3 CameraPosition() const;

    Engine::Handle<Engine::Rigidbody2D> protectorRb;
    Engine::Vector3 original_pos = kStart;
    Engine::Vector3 firsTouch_Pos{};
    Engine::Vector3 m_offset{};
    Engine::Vector3 dist{};

    VORN_SCENE_FIELDS(_cameraController, dark_bg, activeCollider, sprite, touchParent, protectorHolder, camera, speed)
};

}  // namespace Vorn::StageEditor
