#include "Project/Scripts/Installers/Installer_UI.h"

#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_UI::InstallBindings() {
    // Its services are bound here as their types join the game.
}

}  // namespace Vorn::Installers
