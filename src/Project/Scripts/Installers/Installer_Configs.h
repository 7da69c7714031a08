#pragma once

#include "engine/di/Installer.h"

namespace Vorn::Installers {

/// The stage and opponent catalogues and the level tables.
class Installer_Configs : public Engine::Installer {
public:
    void InstallBindings() override;
};

}  // namespace Vorn::Installers
