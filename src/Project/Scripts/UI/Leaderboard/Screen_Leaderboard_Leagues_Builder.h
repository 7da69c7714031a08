#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI::Leaderboard {

class Screen_Leaderboard_Leagues;

/// The overview of every league: a row of badges (cup, name, gift) and the next button.
class Screen_Leaderboard_Leagues_Builder {
public:
    static constexpr float kScaleSeconds = 0.6f;
    static constexpr float kSmall = 0.78f;
    static constexpr float kLarge = 1.3f;
    /// The badges of the scene: one per authored league.
    static constexpr int kBadges = 5;

    static Screen_Leaderboard_Leagues& Build(Engine::SceneObject& canvas, int badges = kBadges);
};

}  // namespace Vorn::UI::Leaderboard
