#include "Project/Scripts/Installers/SceneContext_Game.h"

#include "engine/core/SceneObject.h"

namespace Vorn::Installers {

SceneContext_Game& SceneContext_Game::Create() {
    return Engine::SceneObject::Create("SceneContext").AddComponent<SceneContext_Game>();
}

void SceneContext_Game::Awake() {
    _iconsProvider = std::make_unique<Infrastructure::Provider_Icons::Provider_Icons>(
        Infrastructure::Provider_Icons::Provider_Icons::Load());
    _project._iconsProvider = _iconsProvider.get();
    // The container's component comes after this one, so its Start (the build) sees the installers.
    _context = &GetSceneObject().AddComponent<Engine::SceneContext>();
    for (Engine::Installer* installer :
         std::initializer_list<Engine::Installer*>{&_project, &_configs, &_items, &_leaderboards, &_game, &_ui})
        _context->AddInstaller(*installer);
}

}  // namespace Vorn::Installers
