/*
 * Sets the upward velocity once at start, with no sideways part; an object without a rigid body is
 * left unchanged.
 */
#include "Project/Scripts/Enemy/GoUp.h"

#include "Project/Scripts/Utils/Constants_Predefined.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Enemy {

void GoUp::Start() {
    if (auto* body = GetComponent<Engine::Rigidbody2D>())
        body->SetVelocity({0.0f, Utils::Constants_Predefined::PlayerSpeed * kSpeedFactor});
}

}  // namespace Vorn::Enemy
