#pragma once

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Vorn::UI::Leaderboard {

class Animation_Leaderboard_Clouds;
class Gift_Screen_Leaderboard;
class Screen_Leaderboard_Leagues;
class Screen_Leaderboard_Main;
class Screen_Leaderboard_New_League;

/// The league's screens in the game scene, over the game's own screens and under the popups (the
/// loading cover they open and close under). The league's installer binds them from the scene.
class Screens_Leaderboard_UI {
public:
    struct Built {
        Screen_Leaderboard_Main* main = nullptr;
        Gift_Screen_Leaderboard* gift = nullptr;
        Screen_Leaderboard_New_League* newLeague = nullptr;
        Screen_Leaderboard_Leagues* leagues = nullptr;
        Animation_Leaderboard_Clouds* clouds = nullptr;
    };

    /// Builds them under `canvas`, just before `popupsLayer` (a child of the canvas) when given.
    static Built Build(Engine::SceneObject& canvas, Engine::Transform* popupsLayer);
};

}  // namespace Vorn::UI::Leaderboard
