/*
 * Declares how the game scene's controllers are found or created and how they reach each other.
 * InstallBindings adds the rate-us pair and then delegates the rest to InstallRunBindings. Scene
 * components are looked up in the hierarchy, while plain classes are constructed by the container
 * or by a factory. The analytics handlers receive small bundles of functions instead of the
 * controllers themselves, and those functions query the container or a controller when called.
 */
#include "Project/Scripts/Installers/Installer_Game.h"

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Advertising/Up_Check_Connection_Pop.h"
#include "Project/Scripts/Analytics/Handler_Complete_Level_Analytics.h"
#include "Project/Scripts/Analytics/Handler_Level_Analytics.h"
#include "Project/Scripts/Configs/Controller_Arcade_Levels.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/Controller_Game.h"
#include "Project/Scripts/Controllers/Controller_Gift.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/Controller_Level.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Controller_Rate_Us.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Data/Controller_Player_Data.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"
#include "Project/Scripts/Items/Skins/Item_Protector_Skin.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/StagesColors/Config_Stages_Colors_Palettes.h"
#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"
#include "Project/Scripts/UI/IController_Rate_Us.h"
#include "Project/Scripts/UI/IGiftScreen.h"
#include "Project/Scripts/UI/IMainScenePanel.h"
#include "Project/Scripts/UI/IManager_Continue.h"
#include "Project/Scripts/UI/IPanel_Arcade_Game.h"
#include "Project/Scripts/UI/Panel_Rate_Us.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/di/DiContainer.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"

namespace Vorn::Installers {

void Installer_Game::InstallBindings() {
    // This binding is not marked NonLazy itself, but the NonLazy controller below resolves the
    // panel in its factory, so the panel must be in the scene when the container builds.
    Container().Bind<UI::Panel_Rate_Us>().FromComponentInHierarchy().AsSingle();
    Container()
        .BindInterfacesTo<Controllers::Controller_Rate_Us>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_unique<Controllers::Controller_Rate_Us>(c.Resolve<UI::Panel_Rate_Us>(),
                                                                     Controllers::Sources_Rate_Us::Live());
        })
        .AsSingle()
        .NonLazy();
    // The remaining bindings need nothing from the rate-us pair.
    InstallRunBindings(Container());
}

// Works only on the container it is given and uses no installer state, so these bindings can be
// installed without the rate-us panel being present in the scene.
void Installer_Game::InstallRunBindings(Engine::DiContainer& container) {
    using namespace Vorn::Controllers;
    container.Bind<Advertising::Up_Check_Connection_Pop>().FromComponentInHierarchy().AsSingle().NonLazy();
    // The factory passes on the address of the resolved popup, so the controller depends on the
    // connection popup bound just above and must not outlive it.
    container.Bind<Advertising::Controller_Advertising>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_unique<Advertising::Controller_Advertising>(
                &c.Resolve<Advertising::Up_Check_Connection_Pop>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Game::Controller_Score>().FromComponentInHierarchy().AsSingle().NonLazy();
    container.Bind<Game::Handler_Best_Line>().FromComponentInHierarchy().AsSingle().NonLazy();
    container.Bind<Data::Controller_Player_Data>().AsSingle().NonLazy();
    container.Bind<Controller_Gift>().AsSingle().NonLazy();
    container.Bind<Controller_Player>().FromComponentInHierarchy().AsSingle().NonLazy();
    container.Bind<Controller_Camera>().FromComponentInHierarchy().AsSingle().NonLazy();
    // The factory only fills in callbacks. They capture the container by reference, so it has to
    // stay alive as long as the handler can send events.
    container.Bind<Analytics::Handler_Level_Analytics>()
        .FromMethod([](Engine::DiContainer& c) {
            // Read when an event is sent, so the scene's objects exist by then.
            Analytics::Sources_Level_Analytics sources;
            sources.CurrentGameMode = [&c] { return c.Resolve<IController_Game>().CurrentGameMode(); };
            sources.Score = [&c] { return static_cast<int>(c.Resolve<Game::Controller_Score>().Score()); };
            sources.StageScore = [&c] { return static_cast<int>(c.Resolve<Game::Controller_Score>().StageScore()); };
            // With no current skin the id is an empty string, so the event can still be sent; the
            // protector skin below follows the same rule.
            sources.CurrentBalloonSkinId = [&c] {
                auto skin = c.Resolve<Controller_Skins>().CurrentBalloonSkin();
                return skin ? skin->Id() : std::string();
            };
            sources.CurrentProtectorSkinId = [&c] {
                auto skin = c.Resolve<Controller_Skins>().CurrentProtectorSkin();
                return skin ? skin->Id() : std::string();
            };
            // Captures nothing and reaches the ads through their singleton at the time of the
            // call, so the handler needs no link to the advertising controller.
            sources.TryShowInterstitial = [](const std::string& placement) {
                VESTRA::Core::VESTRAAds::Instance().TryShowInterstitial(placement, nullptr, false, false);
            };
            return std::make_unique<Analytics::Handler_Level_Analytics>(std::move(sources));
        })
        .AsSingle()
        .NonLazy();
    container.Bind<Controller_Touch>().FromComponentInHierarchy().AsSingle().NonLazy();
    // Level and game are bound by their interfaces, which is why the factories in this method
    // resolve IController_Level and IController_Game. Resolving the concrete classes would not
    // match these bindings.
    container.BindInterfacesTo<Controller_Level>().FromComponentInHierarchy().AsSingle().NonLazy();
    container.BindInterfacesTo<Controller_Game>().FromComponentInHierarchy().AsSingle().NonLazy();
    container.BindInterfacesTo<Configs::Controller_Arcade_Levels>().AsSingle().NonLazy();
    container.Bind<Analytics::Handler_Complete_Level_Analytics>()
        .FromMethod([](Engine::DiContainer& c) {
            // The level controller is resolved at once, unlike the sources above, because the
            // handler needs the address of its OnLevelFinished event when it is constructed. That
            // makes the level controller a requirement for creating this handler, and the event
            // has to outlive it.
            auto& level = c.Resolve<IController_Level>();
            Analytics::Sources_Complete_Level_Analytics sources;
            sources.OnLevelFinished = &level.OnLevelFinished();
            // level is itself a reference, so the capture refers to the controller and stays valid
            // after this factory returns.
            sources.CurrentLevelNumber = [&level] { return level.CurrentLevelNumber(); };
            // The game controller is still looked up on each call, so creating this handler does
            // not require it to be resolved first.
            sources.CurrentGameMode = [&c] { return c.Resolve<IController_Game>().CurrentGameMode(); };
            return std::make_unique<Analytics::Handler_Complete_Level_Analytics>(std::move(sources));
        })
        .AsSingle()
        .NonLazy();
    container.Bind<StagesColors::Controller_Stages_Colors>().AsSingle().NonLazy();
}

}  // namespace Vorn::Installers
