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
    /// The screens and popup configuration of the scene being composed; both outlive the container.
    void SetScreens(const UI::Screens_Game_UI::Built& screens, Configs::PopupConfig& popupConfig) {
        _screens = screens;
        _popupConfig = &popupConfig;
    }
    void InstallBindings() override;

    /// The interface's bindings: the screens built by UI::Screens_Game_UI, the popup parents and
    /// configuration, and the links to the run's objects. The screens' construct methods take the
    /// run's services, so the game scene installs these together with the run's bindings
    /// (Installer_Game::InstallRunBindings).
    static void InstallInterfaceBindings(Engine::DiContainer& container, const UI::Screens_Game_UI::Built& screens,
                                         Configs::PopupConfig& popupConfig);

private:
    UI::Screens_Game_UI::Built _screens;
    Configs::PopupConfig* _popupConfig = nullptr;
};

}  // namespace Vorn::Installers
