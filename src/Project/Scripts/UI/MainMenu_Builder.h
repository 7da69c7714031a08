#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class MainMenu;
class Over_Panel_Game;

/// The main menu: chapter and opponent, the five level icons, the gift slider, the run summary,
/// the mode buttons, league, settings and premium, and the chapter-unlock cover.
class MainMenu_Builder {
public:
    struct Screen {
        MainMenu& menu;
        Over_Panel_Game& summary;
    };
    static Screen Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
