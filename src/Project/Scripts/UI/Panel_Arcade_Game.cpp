/*
 * Keeps a run's display current from two sources: Update polls the scores from the links, and the
 * level controller's event moves the display to the next stage. Construct must run before Enable,
 * which uses the controllers unchecked; Enable then opens the display and Disable closes it. The
 * sliders are indexed by stage, so _level is both the number of stages passed and the index of the
 * current slider. InitGameContent reuses sliders from earlier levels, and inactive ones are
 * surplus.
 */
#include "Project/Scripts/UI/Panel_Arcade_Game.h"

#include <cmath>
#include <string>

#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/LevelProgressSlider.h"
#include "Project/Scripts/UI/Links_Game_UI.h"
#include "Project/Scripts/UI/Text_Challenge_Position.h"
#include "Project/Scripts/UI/UIManager.h"
#include "Project/Scripts/Utils/Utility_String.h"
#include "engine/core/Numbers.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tasks.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace Vorn::UI {

void Panel_Arcade_Game::Construct(UIManager& uiManager, Controllers::IController_Game& gameController,
                                  Controllers::IController_Level& levelController, Links_Game_UI& links) {
    _uiManager = &uiManager;
    _gameController = &gameController;
    _levelController = &levelController;
    _links = &links;
    // The level-finished handler does nothing, so only the stage-passed event is followed.
    _levelRunning = levelController.OnLevelRunning().Subscribe(
        Engine::Delegate<void()>::Bind(this, &Panel_Arcade_Game::OnLevelRunning));
}

void Panel_Arcade_Game::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Panel_Arcade_Game::Construct);
}

// Ends the subscription, whose delegate points at this object, and cancels the token that a
// running countdown waits on.
void Panel_Arcade_Game::OnDestroy() {
    _levelRunning.Reset();
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
}

void Panel_Arcade_Game::SetScore(int value) {
    // _score is -1 at first and after Disable, so a new run's score of 0 still counts as a change
    // and gets written.
    if (value == _score) return;
    _score = value;
    if (auto* text = _scoreText.Get()) text->SetText(Utils::Utility_String::IntToStringWithHalfSpaces(value));
}

void Panel_Arcade_Game::SetLevel(int value) {
    if (value == _level) return;
    _level = value;
    if (auto* text = _levelText.Get())
        text->SetText(Utils::Utility_String::IntToStringWithHalfSpaces(value) + " / " +
                      std::to_string(_levelController->GetStageCount()));
}

void Panel_Arcade_Game::Enable() {
    // The active state of this object also arms the gauge: UpdateCharge returns early while it is
    // hidden.
    if (auto* charge = _rocketCharge.Get()) charge->SetActive(_gameController->IsCharge());
    // Disable cancels the old source, and a cancelled source can't be used again, so each run
    // needs its own for ShowRevive.
    cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    if (auto* revive = _reviveText.Get()) {
        revive->SetText("");
        revive->GetSceneObject().SetActive(false);
    }
    const auto mode = _gameController->CurrentGameMode();
    if (auto* home = _homeButton.Get())
        home->SetActive(mode == Game::GameMode::Season || mode == Game::GameMode::Space);
    GetSceneObject().SetActive(true);
    // Disable hid the content at the last run's end; a display that shows no run has no purpose.
    ShowGameContent(true);
    SetLevel(0);
    if (auto* chapter = _chapterText.Get()) chapter->SetText(ChallengePositionText());
}

void Panel_Arcade_Game::Disable() {
    ShowGameContent(false);
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    if (auto* revive = _reviveText.Get()) {
        revive->SetText("");
        revive->GetSceneObject().SetActive(false);
    }
    _score = -1;
    if (auto* gauge = _rocketSlider.Get()) gauge->SetFillAmount(0.0f);
    // Lets the charge fire again in the next run.
    startCharge = false;
    DisableHomeButton();
    GetSceneObject().SetActive(false);
}

void Panel_Arcade_Game::DisableHomeButton() {
    if (auto* home = _homeButton.Get()) home->SetActive(false);
}

void Panel_Arcade_Game::SetProtectText(bool /*value*/) {}

void Panel_Arcade_Game::ShowGameContent(bool isActive) {
    if (auto* content = _gameContent.Get()) content->SetActive(isActive);
}

void Panel_Arcade_Game::InitGameContent() {
    ShowGameContent(true);
    auto heights = _levelController->GetAllLevelHeight();
    if (!heights) return;
    for (auto& h : _levelProgressList) {
        auto* slider = h.Get();
        if (!slider) continue;
        slider->GetSceneObject().SetActive(false);
        // An earlier call may have moved the points under _pointContent; they go back to their own
        // sliders before the new layout.
        slider->SetPointParent(slider->GetTransform());
    }
    auto* content = _ProgressContent.Get();
    for (std::size_t i = 0; i < heights->size(); ++i) {
        // The list only grows. With 3 sliders kept and 5 heights, indices 3 and 4 are created
        // here; with 2 heights, the third slider stays hidden.
        if (i >= _levelProgressList.size()) {
            auto* original = _levelProgress.Get();
            if (!original || !content) break;
            _levelProgressList.emplace_back(Engine::Instantiate(*original, &content->GetTransform()));
        }
        auto* slider = _levelProgressList[i].Get();
        if (!slider) continue;
        if (auto* s = slider->Slider.Get()) {
            // The bar's range is twice the height without its sign, so a height of -12.5 gives a
            // maximum of 25. Update feeds the stage score into the same range.
            s->SetMaxValue(std::fabs(2.0f * (*heights)[i]));
            s->SetValue(0.0f);
        }
        slider->SetPoint(false);
        slider->SetSliderHandle(i == 0);
        slider->GetSceneObject().SetActive(true);
    }
    if (!content) return;
    // The layout is forced now so that the sliders have their final places before their points
    // move to another parent below.
    if (auto* rect = content->GetComponent<Engine::RectTransform>())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (auto* points = _pointContent.Get()) {
        for (auto& h : _levelProgressList)
            if (auto* slider = h.Get(); slider && slider->GetSceneObject().ActiveSelf())
                slider->SetPointParent(points->GetTransform());
        points->GetTransform().SetSiblingIndex(content->GetTransform().ChildCount());
    }
}

void Panel_Arcade_Game::OnLevelRunning() {
    // The passed stage's slider must be filled while Level() still names it. At level 2, slider 2
    // is filled, the handle moves to slider 3 if that one is active, and then the level becomes 3.
    // The addition stops at the largest int instead of overflowing.
    SetMaxLevelProgress(Level());
    SetLevel(Engine::Numbers::SaturatingAdd(Level(), 1));
}

void Panel_Arcade_Game::SetMaxLevelProgress(int level) {
    // Rejects the initial level of -1 and levels without a slider, as when InitGameContent found
    // no heights and the list is empty.
    if (level < 0 || level >= static_cast<int>(_levelProgressList.size())) return;
    auto* slider = _levelProgressList[level].Get();
    if (!slider) return;
    if (auto* s = slider->Slider.Get()) s->SetValue(s->MaxValue());
    slider->SetPoint(true);
    // Sliders kept from a longer level stay hidden; the handle never moves onto one of them.
    auto* next =
        level + 1 < static_cast<int>(_levelProgressList.size()) ? _levelProgressList[level + 1].Get() : nullptr;
    if (next && next->GetSceneObject().ActiveSelf()) {
        slider->SetSliderHandle(false);
        next->SetSliderHandle(true);
    }
}

void Panel_Arcade_Game::Update() {
    // Construct sets _links together with the controllers, so this check also covers the unchecked
    // _gameController in UpdateCharge.
    if (!_links) return;
    const int score = _links->Score_Score();
    SetScore(score);
    UpdateCharge(score);
    // Only the current stage's slider follows the score; passed ones keep the maximum given by
    // SetMaxLevelProgress.
    if (Level() >= 0 && Level() < static_cast<int>(_levelProgressList.size()))
        if (auto* slider = _levelProgressList[Level()].Get())
            if (auto* s = slider->Slider.Get()) s->SetValue(static_cast<float>(_links->Score_StageScore()));
}

void Panel_Arcade_Game::UpdateCharge(int score) {
    auto* charge = _rocketCharge.Get();
    if (!_gameController->IsCharge() || !charge || !charge->ActiveSelf()) return;
    // While the flag is false the start score follows the score, so the climb is counted from the
    // last frame before it turned true.
    if (!Controllers::IController_Level::IsCollider) {
        chargeStartScore = score;
        return;
    }
    const int climbed = score - chargeStartScore;
    // From a start of 100, a score of 115 fills 15 / 20 = 0.75 and 120 fills the gauge; anything
    // higher is held at 1. The cast avoids an integer division, which would give 0 until the end.
    const float fill = climbed > kChargePoints ? 1.0f : static_cast<float>(climbed) / kChargePoints;
    if (auto* gauge = _rocketSlider.Get()) gauge->SetFillAmount(fill);
    // startCharge stays set until Disable, so the charge fires at most once per run.
    if (fill >= 1.0f && !startCharge) {
        _links->Sound_PlaySfx("sfx_rocket", 1.0f);
        _links->Sound_PlayBGM("sfx_rocket_time", 1.0f, true);
        _gameController->StartCharge();
        charge->SetActive(false);
        startCharge = true;
    }
}

// The action is taken by value because it has to survive the three waits of one second and runs
// only after the last of them.
Engine::Task<> Panel_Arcade_Game::ShowRevive(std::function<void()> action) {
    auto token = cancellationTokenSource ? cancellationTokenSource->Token() : Engine::CancellationToken{};
    // The handle is copied and resolved again after each wait, since the label may be gone by
    // then.
    Engine::Handle<Engine::RichText> text = _reviveText;
    if (auto* t = text.Get()) t->GetSceneObject().SetActive(true);
    for (const char* count : {"3", "2", "1"}) {
        if (auto* t = text.Get()) t->SetText(count);
        if (_links) _links->Sound_PlaySfx("sfx_ticktok", 1.0f);
        // The token comes from the current run's source, which Disable and OnDestroy cancel.
        co_await Engine::Tasks::Delay(1.0, token);
    }
    if (auto* t = text.Get()) t->GetSceneObject().SetActive(false);
    if (action) action();
}

void Panel_Arcade_Game::OnHomeClick() {
    _uiManager->OnHomeClick(false);
    _levelController->StopProcessLevel();
}

}  // namespace Vorn::UI
