#pragma once

#include "engine/core/Component.h"

namespace Engine {
class SceneObject;
}

namespace Vorn::Enemy {

/// A kill zone at a side of the play area or below it: obstacles that enter it moving away from
/// the play area are destroyed a little later ("Enemy" after 2 s, "Wall" after 5 s).
class Destroyer : public Engine::Clonable<Destroyer> {
public:
    static constexpr double kEnemyDelay = 2.0;
    static constexpr double kWallDelay = 5.0;

    Destroyer() = default;
    Destroyer(const Destroyer&) = default;

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

private:
    /// True when the object leaves past this zone: a side zone and the object moving outwards,
    /// or a zone below the camera's centre and the object moving down.
    bool IsLeaving(const Engine::SceneObject& object, float velocityX, float velocityY) const;
    void TryDestroy(Engine::SceneObject& object, double delay, bool guarded);
};

}  // namespace Vorn::Enemy
