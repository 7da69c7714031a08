#pragma once

#include <vector>

#include "Project/Scripts/Infrastructure/Provider_Icons.h"
#include "Project/Scripts/Utils/Runner_Coroutine.h"
#include "engine/di/Installer.h"

namespace Engine {
class SceneObject;
}
namespace Vorn::Tutorial::Configs {
class Config_Tutorial;
}

namespace Vorn::Installers {

/// The process-wide services: tutorial configurations and controller, icons, the routine runner, the virtual players'
/// profiles.
class Installer_Project : public Engine::Installer {
public:
    /// The tutorials, each bound on its own in this order; the scene context loads them.
    std::vector<Tutorial::Configs::Config_Tutorial*> _tutorialConfig;
    /// The tutorial runner's template; without it no tutorial is bound.
    const Engine::SceneObject* _tutorialController = nullptr;
    /// The icon table; the scene context loads it.
    Infrastructure::Provider_Icons::Provider_Icons* _iconsProvider = nullptr;

    void InstallBindings() override;
};

}  // namespace Vorn::Installers
