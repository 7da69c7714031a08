#pragma once

namespace Engine {
class DiContainer;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Vorn::Configs {
class PopupConfig;
}
namespace Vorn::Controllers {
class Controller_Popup;
}
namespace Vorn::Advertising {
class Up_Check_Connection_Pop;
}

namespace Vorn::Game {
class Manager_End_Game;
}

namespace Vorn::UI {

class Challenge_Screen;
class GiftScreen;
class MainMenu;
class MainScenePanel;
class Manager_Continue;
class Over_Panel_Game;
class Panel_Arcade_Game;
class Panel_Premium;
class Panel_Rate_Us;
class Panel_Settings;
class SkinPanel;
class UIManager;
namespace Shop {
class ShopPanel;
}

/// The game scene's screens, built in code from the UI model for a 540 x 960 portrait screen, and
/// the popup templates, named after their classes.
class Screens_Game_UI {
public:
    static constexpr float kWidth = 540.0f;
    static constexpr float kHeight = 960.0f;

    /// The scene objects the container hands out.
    struct Built {
        Engine::SceneObject* canvas = nullptr;
        Engine::Transform* showParent = nullptr;
        Engine::Transform* hideParent = nullptr;
        Controllers::Controller_Popup* popups = nullptr;
        UIManager* uiManager = nullptr;
        Manager_Continue* continuePanel = nullptr;
        /// The reward panel of a won Challenge level; Installer_UI binds it, with the run's services.
        Game::Manager_End_Game* endGame = nullptr;
        Panel_Arcade_Game* hud = nullptr;
        MainMenu* mainMenu = nullptr;
        MainScenePanel* tabBar = nullptr;
        Over_Panel_Game* summary = nullptr;
        GiftScreen* giftScreen = nullptr;
        Shop::ShopPanel* shopPanel = nullptr;
        SkinPanel* skinPanel = nullptr;
        Panel_Premium* premiumPanel = nullptr;
        Challenge_Screen* challengeScreen = nullptr;
        /// Over the menu, below the popups (its toast shows over it).
        Panel_Settings* settingsPanel = nullptr;
        /// The rating prompt; the game's installer binds it from the scene.
        Panel_Rate_Us* rateUsPanel = nullptr;
        /// The no-connection banner, above the popups; the game's installer binds it from the scene.
        Advertising::Up_Check_Connection_Pop* connectionBanner = nullptr;
    };

    /// Registers the popup templates ("UI/Popups/" + class name) and lists them in `config`.
    static void RegisterPopups(Configs::PopupConfig& config);
    /// Builds the screens under one screen-space canvas.
    static Built Build();
    /// Binds the screens, the two popup parents and `config` in the container. The gameplay services
    /// (IController_Game, IController_Level, the level tables, the opponents, the gift, items and
    /// skins controllers, the shop catalogue, the rewarded-ad gate and its banner, and
    /// Links_Game_UI) come from their own installers.
    static void Bind(Engine::DiContainer& container, const Built& built, Configs::PopupConfig& config);
};

}  // namespace Vorn::UI
