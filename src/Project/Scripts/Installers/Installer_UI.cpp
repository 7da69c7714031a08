/*
 * Binds the screens that SetScreens stored, plus the end-game manager and the links object.
 * InstallBindings only checks and forwards; the static method works from its arguments alone, so a
 * caller can use it without an installer.
 */
#include "Project/Scripts/Installers/Installer_UI.h"

#include "Project/Scripts/Game/Manager_End_Game.h"
#include "Project/Scripts/UI/Links_Game_UI_Scene.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_UI::InstallBindings() {
    // _popupConfig doubles as the sign that SetScreens ran; without it nothing of the interface is
    // bound.
    if (!_popupConfig) {
        Engine::Log::Error("Installer_UI: no screens were handed over; call SetScreens before the container builds");
        return;
    }
    InstallInterfaceBindings(Container(), _screens, *_popupConfig);
}

void Installer_UI::InstallInterfaceBindings(Engine::DiContainer& container, const UI::Screens_Game_UI::Built& screens,
                                            Configs::PopupConfig& popupConfig) {
    UI::Screens_Game_UI::Bind(container, screens, popupConfig);
    // The reward panel is a screen, but its services are the run's.
    container.Bind<Game::Manager_End_Game>().FromInstance(*screens.endGame);
    // Not marked NonLazy, so the links object is made when it is first resolved.
    container.Bind<UI::Links_Game_UI>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_unique<UI::Links_Game_UI_Scene>(c); })
        .AsSingle();
}

}  // namespace Vorn::Installers
