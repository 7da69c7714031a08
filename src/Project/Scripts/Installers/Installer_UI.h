#pragma once

#include "Project/Scripts/UI/Screens_Game_UI.h"
#include "engine/di/Installer.h"

namespace Engine {
class DiContainer;
}
namespace Vorn::Configs {
class PopupConfig;
}

namespace Vorn::Installers {

/// The screens of the game scene: popups, menus, panels, the continue offer.
class Installer_UI : public Engine::Installer {
public:
    void InstallBindings() override;

    /// The interface's bindings: the screens built by UI::Screens_Game_UI, the popup parents and
    /// configuration, and the links to the run's objects. The screens' construct methods take the
    /// run's services, so the game scene installs these together with the run's bindings
    /// (Installer_Game::InstallRunBindings); until then only compositions that bind both do.
    static void InstallInterfaceBindings(Engine::DiContainer& container, const UI::Screens_Game_UI::Built& screens,
                                         Configs::PopupConfig& popupConfig);
};

}  // namespace Vorn::Installers
