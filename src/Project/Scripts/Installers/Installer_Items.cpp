#include "Project/Scripts/Installers/Installer_Items.h"

#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_Items::InstallBindings() {
    // Its services are bound here as their types join the game.
}

}  // namespace Vorn::Installers
