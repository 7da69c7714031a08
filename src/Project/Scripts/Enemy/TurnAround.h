#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Enemy {

/// Turns its object around another object's position, about z, at `speed` degrees per second.
class TurnAround : public Engine::Clonable<TurnAround> {
public:
    TurnAround() = default;

    float speed = 0.0f;
    Engine::Handle<Engine::SceneObject> rotAroundObj;

protected:
    void Update() override;

    VORN_SCENE_FIELDS(speed, rotAroundObj)
};

}  // namespace Vorn::Enemy
