#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class Over_Panel_Game;

/// The run summary under the main menu's content: best, score, levels and attempt, hidden until a run ends.
class Over_Panel_Game_Builder {
public:
    static Over_Panel_Game& Build(Engine::SceneObject& parent);
};

}  // namespace Vorn::UI
