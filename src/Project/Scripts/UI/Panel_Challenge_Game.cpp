/*
 * Drives the progress bar of a Challenge run by polling the level controller. Enable resets the
 * bar and the stage counters and writes the level labels; Update then sets the fill from the
 * finished stages plus a share of the current one. The bar is itself part of the state: its fill
 * at a stage change becomes the base for the next stage. Construct has to run before Enable and
 * OnHomeClick, which use the injected pointers directly.
 */
#include "Project/Scripts/UI/Panel_Challenge_Game.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "Project/Scripts/Configs/Config_Level.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void Panel_Challenge_Game::Construct(UIManager& uiManager, Controllers::IController_Level& levelController,
                                     Configs::IProvider_Level_Configs& levelConfigsProvider) {
    _uiManager = &uiManager;
    _levelController = &levelController;
    _levelConfigsProvider = &levelConfigsProvider;
}

void Panel_Challenge_Game::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Panel_Challenge_Game::Construct);
}

float Panel_Challenge_Game::ProgressLevelFill() const { return _progressFill ? _progressFill->FillAmount() : 0.0f; }

void Panel_Challenge_Game::SetProgressLevelFill(float value) {
    // The comparison is with the fill on screen, not with the last requested value, so slow
    // progress adds up until it passes the threshold and is then drawn.
    if (auto* fill = _progressFill.Get(); fill && std::fabs(fill->FillAmount() - value) > 0.001f)
        fill->SetFillAmount(value);
}

void Panel_Challenge_Game::Enable() {
    if (auto* home = _homeButton.Get()) home->SetActive(true);
    GetSceneObject().SetActive(true);
    const int level = Data::Manager_Save_Load::getCurrentChallenge_Level();
    // The saved level counts from 0: a saved 4 shows 5 as the current level and 6 as the next. The
    // 64-bit sum keeps a very large level from overflowing.
    for (auto& h : _currentLevelText)
        if (auto* t = h.Get()) t->SetText(std::to_string(std::int64_t{level} + 1));
    for (auto& h : _nextLevelText)
        if (auto* t = h.Get()) t->SetText(std::to_string(std::int64_t{level} + 2));
    if (auto* fill = _progressFill.Get()) fill->SetFillAmount(0.0f);
    _currentStageIndex = 0;
    _currentStageProgress = 0.0f;
    _progressLevel = 0.0f;
    _currentConfig_Level = _levelConfigsProvider->GetLastNeededLevel(Game::GameMode::Challenge);
}

void Panel_Challenge_Game::Update() {
    if (!_levelController) return;
    const int count = _levelController->GetStageCount();
    // Also keeps the divisions by `count` below away from zero.
    if (count <= 0) return;
    const int index = _levelController->GetCurrentStageIndexInLevel();
    // Between stages the bar rests on the finished share: index 2 of 5 gives 0.4.
    if (!_levelController->CurrentStage()) {
        SetProgressLevelFill(static_cast<float>(index) / static_cast<float>(count));
        return;
    }
    if (!_levelController->IsRunning()) return;
    // The fill must be read before it is written below. With 4 stages, a completed stage 0 leaves
    // 0.25 as the base, and half of stage 1 then gives 0.25 + 0.5 / 4 = 0.375.
    if (index > _currentStageIndex) {
        _progressLevel = ProgressLevelFill();
        _currentStageIndex = index;
    }
    _currentStageProgress = static_cast<float>(_levelController->GetCurrentStageCompletionPercentage()) / 100.0f;
    SetProgressLevelFill(_progressLevel + _currentStageProgress / static_cast<float>(count));
}

void Panel_Challenge_Game::OnHomeClick() {
    _uiManager->OnHomeClick(false);
    _levelController->StopProcessLevel();
}

void Panel_Challenge_Game::Disable() {
    GetSceneObject().SetActive(false);
    // The button has its own active flag, which is why Enable has to switch it back on.
    DisableHomeButton();
}

void Panel_Challenge_Game::DisableHomeButton() {
    if (auto* home = _homeButton.Get()) home->SetActive(false);
}

}  // namespace Vorn::UI
