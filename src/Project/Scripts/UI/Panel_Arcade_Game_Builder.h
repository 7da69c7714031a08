#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class Panel_Arcade_Game;

/// The head-up display of a run: score, stages, chapter, stage progress, home button, rocket charge and the revive
/// count-down.
class Panel_Arcade_Game_Builder {
public:
    static Panel_Arcade_Game& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
