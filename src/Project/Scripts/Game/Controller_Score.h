#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Numbers.h"
#include "engine/core/Routine.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
}
namespace Vorn::Controllers {
class IController_Level;
class IController_Game;
class Controller_Camera;
}  // namespace Vorn::Controllers

namespace Vorn::Game {

/// Turns the camera's climb into the run's score: two points per world unit climbed in the
/// current stage, truncated, plus the points of the stages already completed.
class Controller_Score : public Engine::Clonable<Controller_Score>, public Engine::IInjectable {
public:
    static constexpr int ScoreMultiplier = 2;

    Controller_Score() = default;

    void Construct(Controllers::IController_Level& levelController, Controllers::Controller_Camera& cameraController,
                   Controllers::IController_Game& gameController);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Completed stages plus the current stage.
    std::int32_t Score() const { return Engine::Numbers::SaturatingAdd(_stageScore, _score); }
    /// Sets the completed stages' points.
    void SetScore(std::int32_t value) { _score = value; }
    std::int32_t StageScore() const { return _stageScore; }

    void ResetScore() { _stageScore = _score = 0; }
    void SaveStageScore() { _score = Engine::Numbers::SaturatingAdd(_score, _stageScore); }
    void ResetScoreForReward() { _stageScore = 0; }

protected:
    void OnDestroy() override;

private:
    void OnStageStarted();
    void OnStageFinished(bool isWin);
    Engine::Routine ScoreRoutine();
    static float CameraHeight();

    Controllers::IController_Level* _levelController = nullptr;
    std::int32_t _stageScore = 0;
    std::int32_t _score = 0;
    float _startCameraPosition = 0.0f;
    Engine::RoutineHandle _scoreRoutine;
    Engine::Subscription _stageStarted;
    Engine::Subscription _stageFinished;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::Game
