#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI::Leaderboard {

class Animation_Leaderboard_Clouds;

/// The cloud transition: seven layers of clouds and an animator that closes and opens them.
class Animation_Leaderboard_Clouds_Builder {
public:
    static constexpr float kSeconds = 1.0f;

    static Animation_Leaderboard_Clouds& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI::Leaderboard
