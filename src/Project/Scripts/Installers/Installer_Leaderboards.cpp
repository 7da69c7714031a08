#include "Project/Scripts/Installers/Installer_Leaderboards.h"

#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_Leaderboards::InstallBindings() {
    // Its services are bound here as their types join the game.
    InstallUI();
}

void Installer_Leaderboards::InstallUI() {
    // The league screens are bound here as they join the game.
}

}  // namespace Vorn::Installers
