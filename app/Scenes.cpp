/*
 * Puts the game's scenes, and on request the play-test scene of one stage, within the runtime's
 * reach.
 */
#include "Scenes.h"

#include <cstdio>
#include <exception>

#include "Project/Scripts/Infrastructure/Scenes_Game.h"
#include "Project/Scripts/StageEditor/Scene_Stage_Editor.h"
#include "Project/Scripts/Stages/Loader_Stage_Templates.h"

namespace Scenes {

void RegisterAll() { Vorn::Infrastructure::Scenes_Game::RegisterAll(); }

bool RegisterStageTest(const std::string& stageId) {
    try {
        // The result is dropped: this load only proves that the stage can be read, before its
        // scene is registered.
        Vorn::Stages::Loader_Stage_Templates::LoadStage(stageId);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorn: the stage '%s' cannot be played: %s\n", stageId.c_str(), e.what());
        return false;
    }
    Vorn::StageEditor::Scene_Stage_Editor::Register(stageId);
    return true;
}

}  // namespace Scenes
