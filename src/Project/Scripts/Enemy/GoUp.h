#pragma once

#include "engine/core/Component.h"

namespace Vorn::Enemy {

/// Climbs straight up at the balloon's speed x 1.5 (about 2.71 units per second).
class GoUp : public Engine::Clonable<GoUp> {
public:
    /// Times the balloon's climb speed (Utils::Constants_Predefined::PlayerSpeed).
    static constexpr float kSpeedFactor = 1.5f;

    GoUp() = default;
    GoUp(const GoUp&) = default;

protected:
    void Start() override;
};

}  // namespace Vorn::Enemy
