#pragma once

#include "engine/di/Installer.h"

namespace Vorn::Installers {

/// The simulated league and its screens.
class Installer_Leaderboards : public Engine::Installer {
public:
    /// The screens' half of the bindings; InstallBindings calls it last.
    void InstallUI();
    void InstallBindings() override;
};

}  // namespace Vorn::Installers
