#pragma once

#include "Project/Scripts/Stages/Checker_Obstacle_Distance.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Stages {

/// An obstacle part that starts a behaviour once activated (by distance, by a contact or by an
/// activator). Needs a Rigidbody2D on its object.
class Behaviour_Obstacle : public Engine::Clonable<Behaviour_Obstacle, Checker_Obstacle_Distance> {
public:
    bool _changeGravityScaleWhenActivated = false;
    float _gravityScaleWhenActivated = 0.0f;

    bool IsActivated() const { return _isActivated; }
    /// Applies the activation gravity scale and starts the behaviour routine.
    virtual void Activate();
    /// Stops the behaviour routine when one runs.
    void TryStopBehaviourCoroutine();
    /// The body on this object, found on first use; null when the object has none.
    Engine::Rigidbody2D* RigidBody2D();

protected:
    Behaviour_Obstacle() = default;

    /// The common creation step: still (gravity 0), interpolated, palette colour, distance set-up.
    void Awake() override;
    void OnDistanceActivated() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

    virtual Engine::Routine BehaviourEnumerator() = 0;
    /// Every contact, with the other side's object.
    virtual void CollisionEnter(Engine::SceneObject& other) = 0;

    Engine::RoutineHandle _behaviourRoutine;
    bool _isActivated = false;

private:
    Engine::Handle<Engine::Rigidbody2D> _rigidBody;
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;

    VORN_SCENE_FIELDS(_changeGravityScaleWhenActivated, _gravityScaleWhenActivated)
};

}  // namespace Vorn::Stages
