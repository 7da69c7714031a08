#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class Image;
}
namespace Vorn::Stages {
class BaseStage;
}

namespace Vorn::StageEditor {

class Controller_Stage_Editor_Camera;
class Controller_Stage_Editor_Player;
class Controller_Stage_Editor_Touch;

/// Plays the scene's stage once: the camera climbs until it has passed the stage (confetti) or the
/// balloon has burst (a white flash).
class Controller_Stage_Editor_Level : public Engine::Clonable<Controller_Stage_Editor_Level> {
public:
    static constexpr float kFlashSeconds = 1.5f;
    static constexpr float kConfettiDelay = 0.5f;
    static constexpr float kConfettiSeconds = 3.5f;

    Controller_Stage_Editor_Level() = default;

    /// Camera height at which the stage is passed: twice the background's vertical scale less
    /// the camera's orthographic size.
    float GetWaitUntilHeight();
    /// The first stage in the scene, found on first use.
    Stages::BaseStage* Stage();
    /// The routine has ended.
    bool IsFinished() const { return _isFinished; }

    // scene references
    Engine::Handle<Engine::Image> _flash;
    Engine::Handle<Controller_Stage_Editor_Camera> _cameraController;
    Engine::Handle<Controller_Stage_Editor_Touch> _touchController;
    Engine::Handle<Controller_Stage_Editor_Player> _playerController;

protected:
    void Start() override;

private:
    Engine::Routine ProcessGame();
    float CameraHeight() const;

    Engine::Handle<Stages::BaseStage> _stage;
    bool _isFinished = false;

    VORN_SCENE_FIELDS(_flash, _cameraController, _touchController, _playerController)
};

}  // namespace Vorn::StageEditor
