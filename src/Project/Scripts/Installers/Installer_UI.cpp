#include "Project/Scripts/Installers/Installer_UI.h"

#include "Project/Scripts/UI/Links_Game_UI_Scene.h"
#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

void Installer_UI::InstallBindings() {
    // Its services are bound here as their types join the game.
}

void Installer_UI::InstallInterfaceBindings(Engine::DiContainer& container, const UI::Screens_Game_UI::Built& screens,
                                            Configs::PopupConfig& popupConfig) {
    UI::Screens_Game_UI::Bind(container, screens, popupConfig);
    container.Bind<UI::Links_Game_UI>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_unique<UI::Links_Game_UI_Scene>(c); })
        .AsSingle();
}

}  // namespace Vorn::Installers
