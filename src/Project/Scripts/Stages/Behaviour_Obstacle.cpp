/*
 * Prepares an obstacle part in Awake and starts its behaviour routine on activation, keeping the
 * routine's handle so that a subclass or OnDestroy can stop it.
 */
#include "Project/Scripts/Stages/Behaviour_Obstacle.h"

#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision2D.h"

namespace Vorn::Stages {

Engine::Rigidbody2D* Behaviour_Obstacle::RigidBody2D() {
    // Found on demand because Behaviour_Obstacle_Velocity::Awake uses the body before it calls
    // this class's Awake.
    if (!_rigidBody) _rigidBody = GetComponent<Engine::Rigidbody2D>();
    return _rigidBody.Get();
}

void Behaviour_Obstacle::Awake() {
    if (auto* body = RigidBody2D()) {
        body->SetGravityScale(0.0f);
        body->SetInterpolation(Engine::RigidbodyInterpolation2D::Interpolate);
    }
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    StagesColors::Palette_Stage_Color palette;
    auto* colors = StagesColors::Controller_Stages_Colors::Instance;
    // Without a current palette the sprite keeps its own colour.
    if (_spriteRenderer && colors && colors->TryGetCurrentColorPalette(palette, false)) {
        _spriteRenderer->SetColor(CompareTag("StaticObstacle") ? palette.StaticObstacleColor
                                                               : palette.DynamicObstacleColor);
    }
    Checker_Obstacle_Distance::Awake();
}

void Behaviour_Obstacle::OnDistanceActivated() {
    if (!_isActivated) Activate();
}

// Does not check _isActivated itself, so callers must: a second call would start another routine
// and overwrite the handle to the first.
void Behaviour_Obstacle::Activate() {
    if (_changeGravityScaleWhenActivated)
        if (auto* body = RigidBody2D()) body->SetGravityScale(_gravityScaleWhenActivated);
    _behaviourRoutine = StartRoutine(BehaviourEnumerator());
    _isActivated = true;
}

void Behaviour_Obstacle::TryStopBehaviourCoroutine() {
    if (_behaviourRoutine) StopRoutine(_behaviourRoutine);
    // Cleared so that a repeated stop, such as the one in OnDestroy, does nothing.
    _behaviourRoutine = {};
}

void Behaviour_Obstacle::OnDestroy() { TryStopBehaviourCoroutine(); }

void Behaviour_Obstacle::OnCollisionEnter2D(Engine::Collision2D& collision) {
    CollisionEnter(collision.GetSceneObject());
}

}  // namespace Vorn::Stages
