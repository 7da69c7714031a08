#include "Project/Scripts/Stages/Behaviour_Obstacle_Angular_Velocity.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Stages {

Engine::Routine Behaviour_Obstacle_Angular_Velocity::BehaviourEnumerator() {
    if (auto* body = RigidBody2D()) body->SetAngularVelocity(_angularVelocity);
    co_return;
}

void Behaviour_Obstacle_Angular_Velocity::CollisionEnter(Engine::SceneObject& /*other*/) {
    if (_isActivated) return;
    // Counts as activated so that the distance check will not start the spin later.
    _isActivated = true;
    if (_changeGravityScaleWhenActivated)
        if (auto* body = RigidBody2D()) body->SetGravityScale(_gravityScaleWhenActivated);
    TryStopBehaviourCoroutine();
}

}  // namespace Vorn::Stages
