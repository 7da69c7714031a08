/*
 * Starts its group of obstacle behaviours once, when its own distance check fires.
 */
#include "Project/Scripts/Stages/Activator_Obstacle_Behaviour.h"

#include "engine/core/SceneObject.h"

namespace Vorn::Stages {

void Activator_Obstacle_Behaviour::OnDistanceActivated() {
    if (_activated) return;
    for (auto& handle : _obstacleBehaviours) {
        Behaviour_Obstacle* behaviour = handle.Get();
        if (!behaviour || behaviour->IsActivated() || behaviour->ObserveDistance()) continue;
        if (!behaviour->GetSceneObject().ActiveSelf()) continue;
        behaviour->Activate();
    }
    // Set even if members were skipped, so a later call does not retry them.
    _activated = true;
}

}  // namespace Vorn::Stages
