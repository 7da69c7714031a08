#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Camera;
class ParticleSystem;
class Rigidbody2D;
}  // namespace Engine

namespace Vorn::StageEditor {

/// The play-test camera: a view 7.5 units wide whatever the screen, climbing at a fixed speed.
class Controller_Stage_Editor_Camera : public Engine::Clonable<Controller_Stage_Editor_Camera> {
public:
    static constexpr float kViewWidth = 7.5f;
    static constexpr float kMoveSpeed = 2.7135f;
    static constexpr float kSlowSpeed = 0.9045f;

    Controller_Stage_Editor_Camera() = default;

    /// Half the view height for a screen: height / width x 7.5 x 0.5.
    static float OrthographicSizeFor(int screenWidth, int screenHeight);

    void Move();
    void Slow();
    void Stop();

    const std::vector<Engine::Handle<Engine::ParticleSystem>>& Confetti() const { return _confetti; }
    Engine::Camera* MainCamera();
    Engine::Rigidbody2D* RigidBody2D();

    // scene references
    std::vector<Engine::Handle<Engine::ParticleSystem>> _confetti;

protected:
    void Start() override;

private:
    void SetVelocity(float upwards);

    Engine::Handle<Engine::Camera> _mainCamera;
    Engine::Handle<Engine::Rigidbody2D> _rigidBody2D;

    VORN_SCENE_FIELDS(_confetti)
};

}  // namespace Vorn::StageEditor
