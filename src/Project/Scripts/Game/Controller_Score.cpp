/*
 * Measures how far the camera has climbed since the stage started and keeps that as the stage
 * score. The level controller's events drive it: a start takes a new base height and launches a
 * per-frame routine, and a finish stops the routine and, on a win, banks the points.
 */
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/IController_Game.h"

#include "Project/Scripts/Controllers/IController_Level.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Camera.h"

namespace Vorn::Game {

void Controller_Score::Construct(Controllers::IController_Level& levelController,
                                 Controllers::Controller_Camera& /*cameraController*/,
                                 Controllers::IController_Game& /*gameController*/) {
    _levelController = &levelController;
    _stageStarted = levelController.OnStageStarted().Subscribe([this] { OnStageStarted(); });
    _stageFinished = levelController.OnStageFinished().Subscribe([this](bool isWin) { OnStageFinished(isWin); });
}

void Controller_Score::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Controller_Score::Construct);
}

// Both callbacks capture `this`, so they must not outlive the component.
void Controller_Score::OnDestroy() {
    _stageStarted.Reset();
    _stageFinished.Reset();
}

float Controller_Score::CameraHeight() {
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->GetTransform().Position().y : 0.0f;
}

void Controller_Score::OnStageStarted() {
    _stageScore = 0;
    _startCameraPosition = CameraHeight();
    // Ends a routine left from an earlier start, so that two loops never write the stage score
    // together.
    StopRoutine(_scoreRoutine);
    if (GetSceneObject().ActiveInHierarchy()) _scoreRoutine = StartRoutine(ScoreRoutine());
}

void Controller_Score::OnStageFinished(bool isWin) {
    // A lost stage keeps its points in the stage score until the game controller decides.
    if (isWin) {
        // Moving the points leaves Score() unchanged: 30 banked plus 12 becomes 42 plus 0. The
        // routine must then stop, or its next pass would write the 12 back and count them twice.
        _score = Engine::Numbers::SaturatingAdd(_score, _stageScore);
        _stageScore = 0;
    }
    StopRoutine(_scoreRoutine);
    _scoreRoutine = {};
}

// Recomputed from the base height each frame, not accumulated, so a descent lowers it. From y 2 to
// y 7.3 gives 5.3 * 2 = 10.6, truncated to 10.
Engine::Routine Controller_Score::ScoreRoutine() {
    while (true) {
        // A camera at a height no score can hold (or NaN) gives the nearest score, never a wild cast.
        _stageScore = Engine::Numbers::SaturatingTruncate<std::int32_t>(
            (static_cast<double>(CameraHeight()) - _startCameraPosition) * ScoreMultiplier);
        co_await Engine::NextFrame{};
    }
}

}  // namespace Vorn::Game
