/*
 * Runs a timed routine that clones the template as a child of this object, places each copy at its
 * origin and adds the velocity held in _velo. Start chooses whether that velocity is fixed or
 * grows with each step.
 */
#include "Project/Scripts/Enemy/Repeater.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Enemy {

void Repeater::Start() {
    _velo = {};
    StartRoutine(SpawnRoutine());
    if (!addBuildVel) _velo = buildVelocity;
}

Engine::Routine Repeater::SpawnRoutine() {
    co_await Engine::WaitForSeconds{delay};
    // The count is used up as the routine runs; a fraction gives one more copy, so 2.5 releases
    // three.
    while (count > 0.0f) {
        if (const Engine::SceneObject* original = template_.Get()) {
            Engine::SceneObject* copy = Engine::Instantiate(*original, &GetTransform());
            if (copy) {
                copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
                copy->SetActive(true);
                if (addSize > 0.0f) {
                    Engine::Vector3 s = copy->GetTransform().LocalScale();
                    s.x += Engine::Random::Range(-addSize, addSize);
                    s.y += Engine::Random::Range(-addSize, addSize);
                    s.z += Engine::Random::Range(-addSize, addSize);
                    copy->GetTransform().SetLocalScale(s);
                }
                if (auto* body = copy->GetComponent<Engine::Rigidbody2D>()) body->SetVelocity(body->Velocity() + _velo);
            }
        }
        // Raised after the release, so a buildVelocity of (0, 1) adds 0, 1, then 2 upwards.
        if (addBuildVel) _velo += buildVelocity;
        co_await Engine::WaitForSeconds{time};
        count -= 1.0f;
    }
}

}  // namespace Vorn::Enemy
