#include "Project/Scripts/Installers/SceneContext_Game.h"

#include "Project/Scripts/Installers/Installer_Configs.h"
#include "Project/Scripts/Installers/Installer_Game.h"
#include "Project/Scripts/Installers/Installer_Items.h"
#include "Project/Scripts/Installers/Installer_Leaderboards.h"
#include "Project/Scripts/Installers/Installer_Project.h"
#include "Project/Scripts/Installers/Installer_UI.h"
#include "engine/core/Log.h"

namespace Vorn::Installers {

SceneContext_Game::SceneContext_Game() = default;
SceneContext_Game::~SceneContext_Game() = default;

void SceneContext_Game::Awake() {
    _iconsProvider = std::make_unique<Infrastructure::Provider_Icons::Provider_Icons>(
        Infrastructure::Provider_Icons::Provider_Icons::Load());
    _container = std::make_unique<Engine::DiContainer>();

    Installer_Project project;
    project._iconsProvider = _iconsProvider.get();
    Installer_Configs configs;
    Installer_Items items;
    Installer_Leaderboards leaderboards;
    Installer_Game game;
    Installer_UI ui;
    Engine::Installer* installers[] = {&project, &configs, &items, &leaderboards, &game, &ui};
    try {
        for (auto* installer : installers) _container->Install(*installer);
        _container->Build();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The game scene could not be composed: ") + e.what());
    }
}

void SceneContext_Game::OnDestroy() {
    if (_container) _container->Dispose();
}

}  // namespace Vorn::Installers
