#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::Game {

class Manager_End_Game;

/// The reward panel of a won Challenge level on the interface canvas: the level won, the gold it
/// earned, Next, Close and the video that doubles the shown reward.
class Manager_End_Game_Builder {
public:
    static Manager_End_Game& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::Game
