#pragma once

#include <string>

namespace Engine {
class Camera;
}
namespace Vorn::Stages {
class BaseStage;
}

namespace Vorn::StageEditor {

class Controller_Stage_Editor_Camera;
class Controller_Stage_Editor_Level;
class Controller_Stage_Editor_Player;
class Controller_Stage_Editor_Touch;
class Ruler_Stage_Editor;

/// The stage play-test scene: one stage, a camera climbing through it with the balloon, the
/// protector under the finger, the death flash, the confetti and a ruler. The game never loads
/// it; the command line does, for a level designer (`vorn --scene StageTest --stage ID`).
struct Scene_Stage_Editor {
    static constexpr const char* SceneName = "StageTest";
    static constexpr const char* MarkTemplate = "StageEditor/Mark_Editor_Ruler";

    /// Registers the scene, playing the stage `stageId` (its template must be loaded).
    static void Register(const std::string& stageId);
    /// Builds the objects in the current scene, references wired.
    static Scene_Stage_Editor Build(const std::string& stageId);

    Engine::Camera* camera = nullptr;
    Controller_Stage_Editor_Camera* cameraController = nullptr;
    Controller_Stage_Editor_Player* player = nullptr;
    Controller_Stage_Editor_Touch* touch = nullptr;
    Controller_Stage_Editor_Level* level = nullptr;
    Ruler_Stage_Editor* ruler = nullptr;
    Stages::BaseStage* stage = nullptr;
};

}  // namespace Vorn::StageEditor
