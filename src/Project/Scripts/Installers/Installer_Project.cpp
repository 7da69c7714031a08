/*
 * Binds services from two sources: objects handed in through public raw pointers, which must be
 * set before InstallBindings runs and stay alive while the container uses them, and components
 * created on new scene objects of their own.
 */
#include "Project/Scripts/Installers/Installer_Project.h"

#include "Project/Scripts/Leaderboards/Provider_Virtual_Players_Profiles.h"
#include "Project/Scripts/Tutorial/Checker_Tutorial_Mission.h"
#include "Project/Scripts/Tutorial/Configs/Config_Tutorial.h"
#include "Project/Scripts/Tutorial/Controller_Tutorial.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_Project::InstallBindings() {
    // A null entry is skipped; each other entry adds one more binding under the same interfaces,
    // so the order in the vector is the binding order.
    for (Tutorial::Configs::Config_Tutorial* config : _tutorialConfig)
        if (config) Container().BindInterfacesTo<Tutorial::Configs::Config_Tutorial>().FromInstance(*config);
    if (_tutorialController) {
        Container()
            .BindInterfacesTo<Tutorial::Controller_Tutorial>()
            .FromComponentInNewPrefab(*_tutorialController)
            .AsSingle()
            .NonLazy();
        // The mission checker is bound only together with the controller, so neither is there
        // without a template.
        Container().Bind<Tutorial::Checker_Tutorial_Mission>().AsSingle().NonLazy();
    } else {
        Engine::Log::Error("Installer_Project: no tutorial runner template was handed over; no tutorial plays");
    }
    if (_iconsProvider)
        Container()
            .Bind<Infrastructure::Provider_Icons::Provider_Icons>()
            .FromInstance(*_iconsProvider)
            .AsSingle()
            .NonLazy();
    Container().Bind<Utils::Runner_Coroutine>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    // Reads the bots' names as it is made, before the league that takes them is built.
    Container()
        .Bind<Leaderboards::Provider_Virtual_Players_Profiles>()
        .FromNewComponentOnNewGameObject()
        .AsSingle()
        .NonLazy();
}

}  // namespace Vorn::Installers
