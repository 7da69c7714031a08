/*
 * Binds the league configuration, the league controller and the leaderboard screens, all as eager
 * singletons. The configuration is built from the item catalogue, so IProvider_Items has to be
 * bound in the same container by the time it is made. The screens are not created here but looked
 * up in the scene, so they must already stand in the hierarchy when the container builds.
 */
#include "Project/Scripts/Installers/Installer_Leaderboards.h"

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Items/IProvider_Items.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/Leaderboards/Provider_Leaderboard_League_Configs.h"
#include "Project/Scripts/Leaderboards/Provider_Virtual_Players_Profiles.h"
#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds.h"
#include "Project/Scripts/UI/Leaderboard/Controller_Leaderboard_UI.h"
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League.h"
#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_Leaderboards::InstallBindings() {
    auto& c = Container();
    c.Bind<Leaderboards::Provider_Leaderboard_League_Configs>()
        .FromMethod([](Engine::DiContainer& container) {
            // Resolving inside the factory puts the catalogue lookup off until the container makes
            // this object, so it is enough that the catalogue is bound by then.
            return std::make_unique<Leaderboards::Provider_Leaderboard_League_Configs>(
                Leaderboards::Provider_Leaderboard_League_Configs::Load(container.Resolve<Items::IProvider_Items>()));
        })
        .AsSingle()
        .NonLazy();
    c.Bind<Leaderboards::Controller_Leaderboard>().AsSingle().NonLazy();
    InstallUI();
}

void Installer_Leaderboards::InstallUI() {
    using namespace UI::Leaderboard;
    auto& c = Container();
    c.Bind<Animation_Leaderboard_Clouds>().FromComponentInHierarchy().AsSingle().NonLazy();
    c.Bind<Screen_Leaderboard_Main>().FromComponentInHierarchy().AsSingle().NonLazy();
    c.Bind<Gift_Screen_Leaderboard>().FromComponentInHierarchy().AsSingle().NonLazy();
    c.Bind<Screen_Leaderboard_New_League>().FromComponentInHierarchy().AsSingle().NonLazy();
    c.Bind<Screen_Leaderboard_Leagues>().FromComponentInHierarchy().AsSingle().NonLazy();
    // A plain object and not a scene component, so the container constructs it instead of
    // searching the hierarchy.
    c.Bind<Controller_Leaderboard_UI>().AsSingle().NonLazy();
}

}  // namespace Vorn::Installers
