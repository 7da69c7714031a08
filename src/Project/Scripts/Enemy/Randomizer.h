#pragma once

#include "engine/core/Component.h"

namespace Vorn::Enemy {

/// Each time it is enabled: a random extra spin (up to 100 degrees per second either way) and a
/// random nudge of up to 1 unit sideways and 2 units up or down.
class Randomizer : public Engine::Clonable<Randomizer> {
public:
    static constexpr float kSpinSpread = 100.0f;
    static constexpr float kNudgeX = 1.0f;
    static constexpr float kNudgeY = 2.0f;

    Randomizer() = default;
    Randomizer(const Randomizer&) = default;

protected:
    void OnEnable() override;
};

}  // namespace Vorn::Enemy
