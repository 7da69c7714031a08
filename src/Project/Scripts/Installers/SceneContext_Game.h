#pragma once

#include <memory>
#include <vector>

#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Infrastructure/Provider_Icons.h"
#include "Project/Scripts/Installers/Installer_Configs.h"
#include "Project/Scripts/Installers/Installer_Game.h"
#include "Project/Scripts/Installers/Installer_Items.h"
#include "Project/Scripts/Installers/Installer_Leaderboards.h"
#include "Project/Scripts/Installers/Installer_Project.h"
#include "Project/Scripts/Installers/Installer_UI.h"
#include "Project/Scripts/Tutorial/Configs/Config_Tutorial.h"
#include "engine/core/Component.h"
#include "engine/di/SceneContext.h"

namespace Vorn::Installers {

/// The game scene's composition: holds the six installers and the assets they bind, and hands
/// the installers, in order (project, configurations, items, leaderboards, game, interface), to
/// the scene's container, which builds every eager service when the scene starts.
class SceneContext_Game : public Engine::Component {
public:
    /// Builds the run's scene objects and the interface's screens, then the scene's container
    /// object, whose Start builds every eager service; call it in the scene's builder.
    static SceneContext_Game& Create();

    Engine::SceneContext& Context() const { return *_context; }

private:
    void Compose(const UI::Screens_Game_UI::Built& screens);

    Configs::PopupConfig _popupConfig;
    std::unique_ptr<Infrastructure::Provider_Icons::Provider_Icons> _iconsProvider;
    std::vector<std::unique_ptr<Tutorial::Configs::Config_Tutorial>> _tutorialConfigs;
    Installer_Project _project;
    Installer_Configs _configs;
    Installer_Items _items;
    Installer_Leaderboards _leaderboards;
    Installer_Game _game;
    Installer_UI _ui;
    Engine::SceneContext* _context = nullptr;
};

}  // namespace Vorn::Installers
