#include "Project/Scripts/Installers/Installer_Project.h"

#include "Project/Scripts/Leaderboards/Provider_Virtual_Players_Profiles.h"
#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_Project::InstallBindings() {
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
