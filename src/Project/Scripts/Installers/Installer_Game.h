#pragma once

#include "engine/di/Installer.h"

namespace Vorn::Installers {

/// The run: score, camera, player, level runner, game controller, analytics handlers, palettes.
class Installer_Game : public Engine::Installer {
public:
    void InstallBindings() override;
};

}  // namespace Vorn::Installers
