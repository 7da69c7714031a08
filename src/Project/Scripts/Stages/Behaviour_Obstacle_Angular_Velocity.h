#pragma once

#include "Project/Scripts/Stages/Behaviour_Obstacle.h"

namespace Vorn::Stages {

/// A spinner: sets its spin once when activated. Touched before that, it never spins.
class Behaviour_Obstacle_Angular_Velocity
    : public Engine::Clonable<Behaviour_Obstacle_Angular_Velocity, Behaviour_Obstacle> {
public:
    Behaviour_Obstacle_Angular_Velocity() = default;

    /// Degrees per second, counter-clockwise.
    float _angularVelocity = 0.0f;

protected:
    Engine::Routine BehaviourEnumerator() override;
    void CollisionEnter(Engine::SceneObject& other) override;

    VORN_SCENE_FIELDS(_angularVelocity)
};

}  // namespace Vorn::Stages
