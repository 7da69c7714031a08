/*
 * Places and labels the best-score line for the current mode. Each update works from the position
 * stored in Awake and the score at that moment, so it can be repeated without the offsets adding
 * up.
 */
#include "Project/Scripts/Game/Handler_Best_Line.h"

#include <string>

#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/text/TextMesh.h"

namespace Vorn::Game {

void Handler_Best_Line::Construct(Controllers::IController_Game& gameController, Controller_Score& scoreController) {
    _gameController = &gameController;
    _scoreController = &scoreController;
}

void Handler_Best_Line::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Handler_Best_Line::Construct);
}

// The object must already stand at its start height here, since later moves are measured from this
// point.
void Handler_Best_Line::Awake() { _bestLineStartPos = GetTransform().Position(); }

void Handler_Best_Line::UpdateBestLinePosition() {
    // Hidden first, so that the early return and the modes without a line need no hiding of their
    // own.
    GetSceneObject().SetActive(false);
    if (!_gameController || !_scoreController) return;
    const GameMode mode = _gameController->CurrentGameMode();
    std::int32_t best = 0;
    switch (mode) {
        case GameMode::Normal:
        case GameMode::Challenge: best = Data::Manager_Save_Load::getBest(); break;
        case GameMode::Season: best = Data::Manager_Save_Load::getSeasonBest(); break;
        case GameMode::Space: best = Data::Manager_Save_Load::getSpaceBest(); break;
    }
    if (auto* text = _bestScore.Get()) text->SetText(std::to_string(best));
    // Score is the completed stages' points plus the current stage's.
    const float points = static_cast<float>(best - _scoreController->Score());
    // With a best of 50 and a score of 20, the line stands 30 * 0.5 = 15 units above its start. A
    // score beyond the best gives a negative offset and puts it below.
    GetTransform().SetPosition(_bestLineStartPos + Engine::Vector3{0.0f, 1.0f, 0.0f} * (kUnitsPerPoint * points));
    if (best > 0 && mode != GameMode::Challenge) GetSceneObject().SetActive(true);
}

}  // namespace Vorn::Game
