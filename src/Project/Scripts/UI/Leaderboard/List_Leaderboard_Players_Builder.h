#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI::Leaderboard {

class List_Leaderboard_Players;

/// The league list: a masked scroll view whose rows the list makes from three row templates (a
/// bot, the player, and the empty place the player's row leaves while it moves).
class List_Leaderboard_Players_Builder {
public:
    static constexpr float kWidth = 480.0f;
    static constexpr float kHeight = 680.0f;

    /// The list centred at y on `parent`.
    static List_Leaderboard_Players& Build(Engine::SceneObject& parent, float y);
};

}  // namespace Vorn::UI::Leaderboard
