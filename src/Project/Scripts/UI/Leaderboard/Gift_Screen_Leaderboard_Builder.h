#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI::Leaderboard {

class Gift_Screen_Leaderboard;

/// The league gift: the box on a glowing circle, its collect button, and the two buttons that
/// follow (wear the gift skin now, or not).
class Gift_Screen_Leaderboard_Builder {
public:
    static constexpr float kAppearSeconds = 0.8f;
    static constexpr float kReleaseSeconds = 1.0f;

    static Gift_Screen_Leaderboard& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI::Leaderboard
