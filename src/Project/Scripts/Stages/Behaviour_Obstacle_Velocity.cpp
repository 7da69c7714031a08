#include "Project/Scripts/Stages/Behaviour_Obstacle_Velocity.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace Vorn::Stages {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}

void Behaviour_Obstacle_Velocity::Awake() {
    const float a = _velocityAngle * kDegreesToRadians;
    _velocity = Engine::Vector2(std::cos(a), std::sin(a)) * _velocityPower;
    if (auto* body = RigidBody2D()) {
        // Every part keeps its own mass to return to after a contact, not only the static ones:
        // returning to 0 would leave the part all but weightless after its first touch.
        _baseMass = body->Mass();
        if (_makeObjectStaticUntilActivation) body->SetMass(kStaticMass);
    }
    Behaviour_Obstacle::Awake();
}

Engine::Routine Behaviour_Obstacle_Velocity::BehaviourEnumerator() {
    if (auto* body = RigidBody2D()) body->SetVelocity(_velocity);
    co_return;
}

void Behaviour_Obstacle_Velocity::CollisionEnter(Engine::SceneObject& other) {
    if (_makeObjectStaticUntilActivation && !_isActivated) return;
    auto* body = RigidBody2D();
    if (body) body->SetMass(_baseMass);
    TryStopBehaviourCoroutine();
    if (body && other.CompareTag("Touch")) {
        if (_changeMassWhenTouchDefender) body->SetMass(_massWhenTouchDefender);
        if (_changeGravityScaleWhenTouchDefender) body->SetGravityScale(_gravityScaleWhenTouchDefender);
    }
}

}  // namespace Vorn::Stages
