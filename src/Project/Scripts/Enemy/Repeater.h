#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace Vorn::Enemy {

/// Releases `count` copies of `template` one after another: the first `delay` seconds after it
/// starts, then one every `time` seconds. With `addBuildVel` the k-th copy (from 0) gets
/// k x `buildVelocity` added to its velocity; without it every copy gets `buildVelocity`.
class Repeater : public Engine::Clonable<Repeater> {
public:
    Repeater() = default;

    float delay = 0.0f;
    float time = 1.0f;
    float count = 0.0f;
    Engine::Handle<Engine::SceneObject> template_;
    Engine::Vector2 buildVelocity{};
    /// Random size spread added to each scale axis of a copy.
    float addSize = 0.0f;
    bool addBuildVel = true;

protected:
    void Start() override;

private:
    Engine::Routine SpawnRoutine();

    Engine::Vector2 _velo{};

    VORN_SCENE_FIELDS(delay, time, count, template_, buildVelocity, addSize, addBuildVel)
};

}  // namespace Vorn::Enemy
