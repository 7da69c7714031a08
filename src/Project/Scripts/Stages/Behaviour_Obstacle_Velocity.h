#pragma once

#include "Project/Scripts/Stages/Behaviour_Obstacle.h"
#include "engine/core/Vector2.h"

namespace Vorn::Stages {

/// Sets a velocity once when activated; a contact takes the part out of its behaviour.
class Behaviour_Obstacle_Velocity : public Engine::Clonable<Behaviour_Obstacle_Velocity, Behaviour_Obstacle> {
public:
    /// Mass of a part made static until activation; heavy enough that ordinary pushes do not move it.
    static constexpr float kStaticMass = 9999.0f;

    Behaviour_Obstacle_Velocity() = default;

    float _velocityPower = 0.0f;
    /// Degrees, counter-clockwise from +x.
    float _velocityAngle = 0.0f;
    bool _makeObjectStaticUntilActivation = false;
    bool _changeMassWhenTouchDefender = false;
    float _massWhenTouchDefender = 1.0f;
    bool _changeGravityScaleWhenTouchDefender = false;
    float _gravityScaleWhenTouchDefender = 0.0f;

    Engine::Vector2 Velocity() const { return _velocity; }

protected:
    void Awake() override;
    Engine::Routine BehaviourEnumerator() override;
    void CollisionEnter(Engine::SceneObject& other) override;

private:
    Engine::Vector2 _velocity{};
    float _baseMass = 1.0f;

    VORN_SCENE_FIELDS(_velocityPower, _velocityAngle, _makeObjectStaticUntilActivation, _changeMassWhenTouchDefender,
                      _massWhenTouchDefender, _changeGravityScaleWhenTouchDefender, _gravityScaleWhenTouchDefender)
};

}  // namespace Vorn::Stages
