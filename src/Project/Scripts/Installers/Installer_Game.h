#pragma once

#include "engine/di/Installer.h"

namespace Engine {
class DiContainer;
}

namespace Vorn::Installers {

/// The run: score, camera, player, level runner, game controller, analytics handlers, palettes;
/// and the rate-us prompt with its panel.
class Installer_Game : public Engine::Installer {
public:
    void InstallBindings() override;

    /// The run's bindings, in the installer's order: the scene components of the run (see
    /// Game::Scene_Run) and the services around them. Their construct methods take the interface's
    /// coordinator, panels and popups (Installer_UI binds them).
    static void InstallRunBindings(Engine::DiContainer& container);
};

}  // namespace Vorn::Installers
