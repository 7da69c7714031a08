#pragma once

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI::Leaderboard {

class Screen_Leaderboard_Main;

/// The league's main screen: the league's name, the players list, the corner decorations and the
/// double-score, no-thanks and back buttons.
class Screen_Leaderboard_Main_Builder {
public:
    static constexpr float kDisappearSeconds = 0.3f;

    static Screen_Leaderboard_Main& Build(Engine::SceneObject& canvas);
    /// A button's animator: at rest (its default state), and "Disappear", which shrinks it away.
    static Engine::Animator& ButtonAnimator(Engine::SceneObject& button);
};

}  // namespace Vorn::UI::Leaderboard
