#include "Project/Scripts/Installers/Installer_Game.h"

#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_Game::InstallBindings() {
    // Its services are bound here as their types join the game.
}

}  // namespace Vorn::Installers
