/*
 * Adds its random spin and shift to the current values, so enabling the object again builds on
 * them instead of starting afresh.
 */
#include "Project/Scripts/Enemy/Randomizer.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Enemy {

void Randomizer::OnEnable() {
    // Without a body the spin is skipped, but the nudge still happens.
    if (auto* body = GetComponent<Engine::Rigidbody2D>())
        body->SetAngularVelocity(body->AngularVelocity() + Engine::Random::Range(-kSpinSpread, kSpinSpread));
    const float dx = Engine::Random::Range(-kNudgeX, kNudgeX);
    const float dy = Engine::Random::Range(-kNudgeY, kNudgeY);
    GetTransform().Translate({dx, dy, 0.0f});
}

}  // namespace Vorn::Enemy
