#include "Project/Scripts/Installers/SceneContext_Game.h"

#include "Project/Scripts/Controllers/Controller_Level.h"
#include "Project/Scripts/Game/Scene_Run.h"
#include "Project/Scripts/Tutorial/Controller_Tutorial_Builder.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Hand_Tutorial_View_Builder.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Slow_Fade_Screen_View_Builder.h"
#include "Project/Scripts/UI/Leaderboard/Screens_Leaderboard_UI.h"
#include "Project/Scripts/UI/Panel_Arcade_Game.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RichText.h"

namespace Vorn::Installers {

SceneContext_Game& SceneContext_Game::Create() {
    // The container's object comes first, so that its Start (the build, which injects every scene
    // object made below) runs before the Start of the objects it injects.
    auto& context = Engine::SceneObject::Create("SceneContext").AddComponent<SceneContext_Game>();
    context._context = &context.GetSceneObject().AddComponent<Engine::SceneContext>();
    const auto run = Game::Scene_Run::Build();
    UI::Screens_Game_UI::RegisterPopups(context._popupConfig);
    const auto screens = UI::Screens_Game_UI::Build();
    // What the debug options hide of a running level: the HUD's texts (nothing else switches them).
    for (const auto& text : {screens.hud->_scoreText, screens.hud->_levelText, screens.hud->_chapterText})
        if (auto* shown = text.Get()) run.level->_gameUI.emplace_back(&shown->GetSceneObject());
    UI::Leaderboard::Screens_Leaderboard_UI::Build(*screens.canvas, screens.showParent);
    context.Compose(screens);
    return context;
}

void SceneContext_Game::Compose(const UI::Screens_Game_UI::Built& screens) {
    _iconsProvider = std::make_unique<Infrastructure::Provider_Icons::Provider_Icons>(
        Infrastructure::Provider_Icons::Provider_Icons::Load());
    _project._iconsProvider = _iconsProvider.get();
    Tutorial::Controller_Tutorial_Builder::Register();
    Tutorial::ViewModels::Model_Hand_Tutorial_View_Builder::Register();
    Tutorial::ViewModels::Model_Slow_Fade_Screen_View_Builder::Register();
    _tutorialConfigs = Tutorial::Configs::Config_Tutorial::LoadAll();
    for (const auto& config : _tutorialConfigs) _project._tutorialConfig.push_back(config.get());
    _project._tutorialController = Engine::Templates::Find(Tutorial::Controller_Tutorial_Builder::kTemplate);
    _ui.SetScreens(screens, _popupConfig);
    // Installers are handed over before the container's Start, which builds with them.
    for (Engine::Installer* installer :
         std::initializer_list<Engine::Installer*>{&_project, &_configs, &_items, &_leaderboards, &_game, &_ui})
        _context->AddInstaller(*installer);
}

}  // namespace Vorn::Installers
