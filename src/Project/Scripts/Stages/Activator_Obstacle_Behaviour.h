#pragma once

#include <vector>

#include "Project/Scripts/Stages/Behaviour_Obstacle.h"
#include "Project/Scripts/Stages/Checker_Obstacle_Distance.h"

namespace Vorn::Stages {

/// Starts a group of obstacle behaviours together on its own distance activation. Behaviours
/// that observe distance themselves, are activated already or sit on inactive objects are left alone.
class Activator_Obstacle_Behaviour : public Engine::Clonable<Activator_Obstacle_Behaviour, Checker_Obstacle_Distance> {
public:
    Activator_Obstacle_Behaviour() = default;

    std::vector<Engine::Handle<Behaviour_Obstacle>> _obstacleBehaviours;
    bool IsActivated() const { return _activated; }

protected:
    void OnDistanceActivated() override;

private:
    bool _activated = false;

    VORN_SCENE_FIELDS(_obstacleBehaviours)
};

}  // namespace Vorn::Stages
