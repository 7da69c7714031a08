#include "Project/Scripts/Installers/Installer_Project.h"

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
}

}  // namespace Vorn::Installers
