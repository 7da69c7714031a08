#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI::Leaderboard {

class Screen_Leaderboard_New_League;

/// The new league's screen: its cup in a glow, its name, the label and hint, and the next button.
class Screen_Leaderboard_New_League_Builder {
public:
    static Screen_Leaderboard_New_League& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI::Leaderboard
