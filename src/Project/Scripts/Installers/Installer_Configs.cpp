#include "Project/Scripts/Installers/Installer_Configs.h"

#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_Configs::InstallBindings() {
    // Its services are bound here as their types join the game.
}

}  // namespace Vorn::Installers
