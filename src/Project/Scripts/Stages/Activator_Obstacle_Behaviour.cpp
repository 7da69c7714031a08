#include "Project/Scripts/Stages/Activator_Obstacle_Behaviour.h"

#include "engine/core/SceneObject.h"

namespace Vorn::Stages {

Activator_Obstacle_Behaviour::Activator_Obstacle_Behaviour(const Activator_Obstacle_Behaviour& other)
    : Clonable(other), _obstacleBehaviours(other._obstacleBehaviours) {}

void Activator_Obstacle_Behaviour::OnDistanceActivated() {
    if (_activated) return;
    for (auto& handle : _obstacleBehaviours) {
        Behaviour_Obstacle* behaviour = handle.Get();
        if (!behaviour || behaviour->IsActivated() || behaviour->ObserveDistance()) continue;
        if (!behaviour->GetSceneObject().ActiveSelf()) continue;
        behaviour->Activate();
    }
    _activated = true;
}

void Activator_Obstacle_Behaviour::OnCloned(const Engine::CloneMap& map) {
    for (auto& handle : _obstacleBehaviours) handle = map.Remap(handle);
}

}  // namespace Vorn::Stages
