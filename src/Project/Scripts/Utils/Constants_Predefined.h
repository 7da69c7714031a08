#pragma once

#include "engine/core/Vector2.h"

namespace Vorn::Utils {

/// Tuning constants of the run and the league, and two places derived from the screen height.
class Constants_Predefined {
public:
    /// The balloon's climb, in world units per second; the upward obstacle mover goes 1.5 times it.
    static constexpr float PlayerSpeed = 1.809f;
    /// The protector's pull toward the finger, per fixed step.
    static constexpr float ProtectorSpeed = 1200.0f;
    static constexpr const char* LeaderboardStorageId = "leaderboard";
    static constexpr float LeaderboardAnimationSpeed = 2.0f;

    /// −2 × the screen height in pixels, taken when the class is first used (a later resolution
    /// change does not move it).
    static int LeaderboardAnimationOutYPos();
    /// (0, 2 × the screen height in pixels), taken at the same moment.
    static Engine::Vector2 AnimationStartPos();
};

}  // namespace Vorn::Utils
