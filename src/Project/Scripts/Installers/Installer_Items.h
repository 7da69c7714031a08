#pragma once

#include <memory>

#include "engine/di/Installer.h"

namespace Vorn::Items {
class Provider_Items;
}

namespace Vorn::Installers {

/// The item catalogue, owned items and skins.
class Installer_Items : public Engine::Installer {
public:
    Installer_Items();
    ~Installer_Items() override;
    void InstallBindings() override;

private:
    std::unique_ptr<Items::Provider_Items> _items;
};

}  // namespace Vorn::Installers
