#pragma once

#include "engine/di/Installer.h"

namespace Vorn::Installers {

/// The item catalogue, the shop, owned items and skins.
class Installer_Items : public Engine::Installer {
public:
    void InstallBindings() override;
};

}  // namespace Vorn::Installers
