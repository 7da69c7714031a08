#pragma once

namespace Engine {
class Camera;
}
namespace Vorn::Controllers {
class Controller_Camera;
class Controller_Game;
class Controller_Level;
class Controller_Player;
class Controller_Sound;
class Controller_Touch;
class Controller_Cover;
}  // namespace Vorn::Controllers
namespace Vorn::Game {
class Controller_Score;
class Handler_Best_Line;
}  // namespace Vorn::Game

namespace Vorn::Game {

/// The scene objects of a run in the game scene: the camera with the balloon, its cover and the
/// view's decorations under it, the touch controller and its touch area, the level runner with the
/// level background, the score, the best line, the game controller and the sound player. Their
/// services reach them through the container's scene injection. The end-of-game panel is a screen
/// of the interface (Manager_End_Game_Builder).
struct Scene_Run {
    /// Where the best line stands at a score of 0: level with the balloon.
    static constexpr float kBestLineStartY = -4.0f;

    /// Builds the objects in the current scene, references wired.
    static Scene_Run Build();

    Engine::Camera* camera = nullptr;
    Controllers::Controller_Camera* cameraController = nullptr;
    Controllers::Controller_Player* player = nullptr;
    Controllers::Controller_Cover* cover = nullptr;
    Controllers::Controller_Touch* touch = nullptr;
    Controllers::Controller_Level* level = nullptr;
    Controllers::Controller_Game* game = nullptr;
    Controllers::Controller_Sound* sound = nullptr;
    Controller_Score* score = nullptr;
    Handler_Best_Line* bestLine = nullptr;
};

}  // namespace Vorn::Game
