/*
 * Runs one play-through as a routine. Start activates touch, sets the camera climbing and starts
 * ProcessGame, which waits for the camera to reach the target height or for the player to die. A
 * death slows the camera and fades the flash; a pass switches the player's collider off and plays
 * the confetti. Both ways end by setting the finished flag.
 */
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Level.h"

#include <memory>

#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Camera.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Player.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Touch.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Vorn::StageEditor {

Stages::BaseStage* Controller_Stage_Editor_Level::Stage() {
    if (!_stage) _stage = Engine::FindObjectOfType<Stages::BaseStage>();
    return _stage.Get();
}

// A back height of 40 and an orthographic size of 10 give 30. A missing stage counts as 0, giving
// -10, which a camera at height 0 has already passed.
float Controller_Stage_Editor_Level::GetWaitUntilHeight() {
    Stages::BaseStage* stage = Stage();
    auto* cameraController = _cameraController.Get();
    Engine::Camera* camera = cameraController ? cameraController->MainCamera() : nullptr;
    // Both stage forms count their height from the background's vertical scale.
    return (stage ? stage->GetBackHeight() : 0.0f) - (camera ? camera->OrthographicSize() : 0.0f);
}

float Controller_Stage_Editor_Level::CameraHeight() const {
    auto* cameraController = _cameraController.Get();
    return cameraController ? cameraController->GetTransform().Position().y : 0.0f;
}

void Controller_Stage_Editor_Level::Start() {
    if (!Stage()) Engine::Log::Error("Controller_Stage_Editor_Level: no stage in the scene to play");
    if (auto* touch = _touchController.Get()) touch->SetActive(true, false);
    if (auto* camera = _cameraController.Get()) camera->Move();
    StartRoutine(ProcessGame());
}

Engine::Routine Controller_Stage_Editor_Level::ProcessGame() {
    auto* player = _playerController.Get();
    auto* camera = _cameraController.Get();
    // The target height is worked out afresh at each test. Without a player, only the height can
    // end the wait.
    auto passedOrDead = [this, player] {
        return CameraHeight() >= GetWaitUntilHeight() || (player && player->IsPlayerDead);
    };
    co_await Engine::WaitUntil{passedOrDead};
    // Death is asked first, so it wins when the camera has also reached the height.
    if (player && player->IsPlayerDead) {
        if (camera) camera->Slow();
        if (auto* flash = _flash.Get()) {
            flash->SetEnabled(true);
            auto tween = Engine::Tweens::ColorTo(*flash, {1, 1, 1, 0}, kFlashSeconds);
            auto faded = [tween] { return !tween->IsPlaying(); };
            co_await Engine::WaitUntil{faded};
            flash->SetEnabled(false);
            // Full white is restored only after the image is disabled, so it does not show again.
            flash->SetColor({1, 1, 1, 1});
        }
    } else {
        // Switched off before the waits, so the player's collider takes no part in contacts during
        // the celebration.
        if (player)
            if (auto* collider = player->coll.Get()) collider->SetEnabled(false);
        co_await Engine::WaitForSeconds{kConfettiDelay};
        if (camera)
            for (const auto& confetti : camera->Confetti())
                if (auto* particles = confetti.Get()) particles->Play();
        co_await Engine::WaitForSeconds{kConfettiSeconds};
        if (camera)
            for (const auto& confetti : camera->Confetti())
                if (auto* particles = confetti.Get()) {
                    particles->Stop();
                    particles->Clear();
                }
    }
    _isFinished = true;
}

}  // namespace Vorn::StageEditor
