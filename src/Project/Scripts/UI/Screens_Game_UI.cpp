/*
 * Puts the game scene's UI together in three steps. RegisterPopups makes the popup templates known
 * and fills the popup list, Build creates one canvas with the screens, the popup layers and the
 * connection banner under it, and Bind offers many of those objects to the container. The steps
 * share no state beyond `Built` and the config, so Bind needs a `Built` that Build has filled. The
 * order of calls in Build is also the drawing order.
 */
#include "Project/Scripts/UI/Screens_Game_UI.h"

#include <string>

#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/GameStartPopup_Builder.h"
#include "Project/Scripts/Controllers/LevelReadyPopup_Builder.h"
#include "Project/Scripts/Controllers/LoadingInGame_Builder.h"
#include "Project/Scripts/Controllers/Loading_Builder.h"
#include "Project/Scripts/Controllers/PropBuyPopup_Builder.h"
#include "Project/Scripts/Controllers/TipsPopup_Builder.h"
#include "Project/Scripts/Game/Manager_End_Game_Builder.h"
#include "Project/Scripts/UI/Challenge_Screen.h"
#include "Project/Scripts/UI/Challenge_Screen_Builder.h"
#include "Project/Scripts/UI/GiftScreen.h"
#include "Project/Scripts/UI/GiftScreen_Builder.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/MainMenu_Builder.h"
#include "Project/Scripts/UI/MainScenePanel.h"
#include "Project/Scripts/UI/MainScenePanel_Builder.h"
#include "Project/Scripts/UI/Manager_Continue.h"
#include "Project/Scripts/UI/Manager_Continue_Builder.h"
#include "Project/Scripts/UI/Over_Panel_Game.h"
#include "Project/Scripts/UI/Panel_Arcade_Game.h"
#include "Project/Scripts/UI/Panel_Arcade_Game_Builder.h"
#include "Project/Scripts/UI/Panel_Premium.h"
#include "Project/Scripts/UI/Panel_Premium_Builder.h"
#include "Project/Scripts/UI/Panel_Rate_Us_Builder.h"
#include "Project/Scripts/UI/Panel_Settings_Builder.h"
#include "Project/Scripts/UI/RewardPopup_Builder.h"
#include "Project/Scripts/UI/ShopPanel.h"
#include "Project/Scripts/UI/ShopPanel_Builder.h"
#include "Project/Scripts/UI/SkinPanel.h"
#include "Project/Scripts/UI/SkinPanel_Builder.h"
#include "Project/Scripts/UI/UIManager.h"
#include "Project/Scripts/UI/UIManager_Builder.h"
#include "Project/Scripts/UI/Up_Check_Connection_Pop_Builder.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Canvas.h"

namespace Vorn::UI {

// A popup needs both its Register call and its id in the list below. The listed path has to equal
// the one its builder registers, as with ShopPanel_Builder's "UI/Popups/ShopPanel".
void Screens_Game_UI::RegisterPopups(Configs::PopupConfig& config) {
    Controllers::GameStartPopup_Builder::Register();
    Controllers::PropBuyPopup_Builder::Register();
    Controllers::LevelReadyPopup_Builder::Register();
    Controllers::LoadingInGame_Builder::Register();
    Controllers::Loading_Builder::Register();
    Controllers::TipsPopup_Builder::Register();
    RewardPopup_Builder::Register();
    Shop::ShopPanel_Builder::Register();
    // Emptied first, so a second call still leaves eight entries and not sixteen.
    config.popups.clear();
    // The id is also the last part of the path: "Loading" is listed with "UI/Popups/Loading".
    for (const char* id : {"GameStartPopup", "PropBuyPopup", "LevelReadyPopup", "LoadingInGame", "Loading", "TipsPopup",
                           "RewardPopup", "ShopPanel"})
        config.popups.push_back({id, std::string("UI/Popups/") + id});
}

Screens_Game_UI::Built Screens_Game_UI::Build() {
    Built built;
    auto& canvas = Engine::SceneObject::Create("Canvas_Game_UI");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::GraphicRaycaster>();
    built.canvas = &canvas;

    // Children draw in the order they are built: later screens cover earlier ones.
    auto menu = MainMenu_Builder::Build(canvas);
    built.mainMenu = &menu.menu;
    built.summary = &menu.summary;
    // This shop is the tab and starts inactive; the popup over a run is a separate copy, filled by
    // the template that RegisterPopups registers.
    built.shopPanel = &Shop::ShopPanel_Builder::Build(canvas);
    built.skinPanel = &SkinPanel_Builder::Build(canvas);
    // The tab bar has to follow the shop and skin panels, or they would be drawn over it.
    built.tabBar = &MainScenePanel_Builder::Build(canvas);
    built.premiumPanel = &Panel_Premium_Builder::Build(canvas);  // over the tab bar too
    built.challengeScreen = &Challenge_Screen_Builder::Build(canvas);
    built.hud = &Panel_Arcade_Game_Builder::Build(canvas);
    built.continuePanel = &Manager_Continue_Builder::Build(canvas);
    built.endGame = &Game::Manager_End_Game_Builder::Build(canvas);
    built.giftScreen = &GiftScreen_Builder::Build(canvas);
    built.uiManager = &UIManager_Builder::Build(canvas);
    built.settingsPanel = &Panel_Settings_Builder::Build(canvas);
    built.rateUsPanel = &Panel_Rate_Us_Builder::Build(canvas);

    // the popups' layer, above every screen
    built.showParent = &Widgets_Game_UI::Full("Popups", canvas).GetTransform();
    built.hideParent = &Widgets_Game_UI::Full("PopupsHidden", canvas).GetTransform();
    built.popups = &Engine::SceneObject::Create("Controller_Popup", &canvas.GetTransform())
                        .AddComponent<Controllers::Controller_Popup>();
    // Has to stay the last child, or an open popup could cover the banner.
    built.connectionBanner = &Up_Check_Connection_Pop_Builder::Build(canvas);
    return built;
}

// The pointers used here are dereferenced without a check, so each must be set, as Build leaves
// them. Shop tiles ask for the popup controller bound here and for the shop catalogue, which
// another installer binds.
void Screens_Game_UI::Bind(Engine::DiContainer& container, const Built& built, Configs::PopupConfig& config) {
    container.Bind<Configs::PopupConfig>().FromInstance(config);
    // Two bindings of one type are told apart by id, so a request for a Transform has to name the
    // layer it wants.
    container.Bind<Engine::Transform>().WithId("ShowParent").FromInstance(*built.showParent);
    container.Bind<Engine::Transform>().WithId("HideParent").FromInstance(*built.hideParent);
    container.Bind<Controllers::Controller_Popup>().FromInstance(*built.popups);
    container.Bind<UIManager>().FromInstance(*built.uiManager);
    container.Bind<IManager_Continue>().FromInstance(*built.continuePanel);
    container.Bind<IPanel_Arcade_Game>().FromInstance(*built.hud);
    // The same menu object answers to its interface and to its class.
    container.Bind<IMainMenu>().FromInstance(*built.mainMenu);
    container.Bind<MainMenu>().FromInstance(*built.mainMenu);
    container.Bind<IMainScenePanel>().FromInstance(*built.tabBar);
    container.Bind<Over_Panel_Game>().FromInstance(*built.summary);
    container.Bind<IGiftScreen>().FromInstance(*built.giftScreen);
    // Shop and skins share this interface and so need ids as well. The shop found here is the tab,
    // not the popup copy.
    container.Bind<IMainMenuPanel>().WithId("ShopPanel").FromInstance(*built.shopPanel);
    container.Bind<IMainMenuPanel>().WithId("SkinPanel").FromInstance(*built.skinPanel);
    container.Bind<SkinPanel>().FromInstance(*built.skinPanel);
    container.Bind<Panel_Premium>().FromInstance(*built.premiumPanel);
    container.Bind<Challenge_Screen>().FromInstance(*built.challengeScreen);
}

}  // namespace Vorn::UI
