#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/di/Inject.h"

namespace Engine {
class Camera;
class DiContainer;
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine
namespace Vorn::Game {
class Handler_Best_Line;
}

namespace Vorn::Controllers {

/// The game camera: a 2D body that carries the view straight up at one of three fixed speeds. Its
/// climb is the run's progress. It also holds the view's scene objects: the mode backgrounds, the
/// hand hint that invites the first touch and the confetti of a won challenge level.
class Controller_Camera : public Engine::Clonable<Controller_Camera>, public Engine::IInjectable {
public:
    // Speeds in world units per second, straight up; single-precision values as tuned.
    static constexpr float kNormalSpeed = 2.7135003f;
    static constexpr float kQuickSpeed = 8.140501f;
    static constexpr float kSlowSpeed = 0.90450007f;
    /// The view is this many world units wide on every screen.
    static constexpr float kViewWidth = 7.5f;
    /// Where the camera rests: the origin, looking from z = -10.
    static constexpr Engine::Vector3 kOrigin{0.0f, 0.0f, -10.0f};

    Controller_Camera() = default;

    void Construct(Game::Handler_Best_Line& bestLineHandler);
    void InjectDependencies(Engine::DiContainer& container) override;

    // speed
    void Move();
    void Move_Quick();
    void Slow();
    void Stop();

    /// Hides the three backgrounds when asked, places the best line again and moves the camera to
    /// the origin. Returns the old position minus the new: how far the view moved back.
    Engine::Vector3 ResetGamePosition(bool needDisableBg);
    /// The normal background opaque white (true) or transparent black (false).
    void SetMainBackgroundColor(bool isVisible);

    Engine::SceneObject* HandAnim() const;
    Engine::SpriteRenderer* Background() const;
    Engine::SpriteRenderer* BackgroundSeason() const;
    Engine::SpriteRenderer* BackgroundSpace() const;
    const std::vector<Engine::Handle<Engine::ParticleSystem>>& Confetti() const { return _confetti; }
    Engine::Rigidbody2D* RigidBody() const;
    Engine::Camera* MainCamera() const;

    // scene references
    Engine::Handle<Engine::Camera> _mainCamera;
    Engine::Handle<Engine::Rigidbody2D> _rigidbody2D;
    Engine::Handle<Engine::SceneObject> _handAnim;
    Engine::Handle<Engine::SpriteRenderer> _bg;
    Engine::Handle<Engine::SpriteRenderer> _bgSeason;
    Engine::Handle<Engine::SpriteRenderer> _bgSpace;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _confetti;

    /// Half the visible height that makes the view kViewWidth wide on this screen.
    static float OrthographicSizeFor(int screenWidth, int screenHeight);

protected:
    void Start() override;

private:
    void SetSpeed(float speed);

    Game::Handler_Best_Line* _bestLineHandler = nullptr;

    VORN_SCENE_FIELDS(_mainCamera, _rigidbody2D, _handAnim, _bg, _bgSeason, _bgSpace, _confetti)
};

}  // namespace Vorn::Controllers
