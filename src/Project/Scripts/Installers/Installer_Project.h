#pragma once

#include "Project/Scripts/Infrastructure/Provider_Icons.h"
#include "Project/Scripts/Utils/Runner_Coroutine.h"
#include "engine/di/Installer.h"

namespace Vorn::Installers {

/// The process-wide services: tutorial configurations and controller, icons, the routine runner, the virtual players'
/// profiles.
class Installer_Project : public Engine::Installer {
public:
    /// The icon table; the scene context loads it.
    Infrastructure::Provider_Icons::Provider_Icons* _iconsProvider = nullptr;

    void InstallBindings() override;
};

}  // namespace Vorn::Installers
