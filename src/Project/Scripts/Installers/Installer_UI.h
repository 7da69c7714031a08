#pragma once

#include "engine/di/Installer.h"

namespace Vorn::Installers {

/// The screens of the game scene: popups, menus, panels, the continue offer.
class Installer_UI : public Engine::Installer {
public:
    void InstallBindings() override;
};

}  // namespace Vorn::Installers
