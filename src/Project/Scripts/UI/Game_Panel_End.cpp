/*
 * Fills and shows the panel at the end of a run and leads on from it. Enable picks the background
 * and texts from the game mode and the result and starts the ray rotation that Update carries on;
 * OnContinueClick closes the panel and opens the next screen. Construct must have run before that
 * click, which uses the injected pointers directly, while Enable also works without the links.
 */
#include "Project/Scripts/UI/Game_Panel_End.h"

#include <string>

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/IGiftScreen.h"
#include "Project/Scripts/UI/Links_Game_UI.h"
#include "Project/Scripts/UI/Model_Gift_Progress_View.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void Game_Panel_End::Construct(IGiftScreen& giftScreen, UIManager& uiManager, Links_Game_UI& links) {
    _giftScreen = &giftScreen;
    _uiManager = &uiManager;
    _links = &links;
}

void Game_Panel_End::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Game_Panel_End::Construct);
}

void Game_Panel_End::HideTexts() {
    for (auto* h : {&_completeLevelText, &_scoreText, &_gameOverText, &_hightScoreLabel, &_loseScoreLabel})
        if (auto* t = h->Get()) t->GetSceneObject().SetActive(false);
}

void Game_Panel_End::Enable(Game::GameMode mode, bool isWin) {
    _currentGameMode = mode;
    // All texts go off first, so a panel opened again shows none from the previous run.
    HideTexts();
    GetSceneObject().SetActive(true);
    auto show = [](const Engine::Handle<Engine::SceneObject>& o, bool v) {
        if (auto* p = o.Get()) p->SetActive(v);
    };
    auto showText = [](const Engine::Handle<Engine::RichText>& t) {
        if (auto* p = t.Get()) p->GetSceneObject().SetActive(true);
    };
    show(_winBackground, isWin);
    show(_loseBackground, !isWin);
    if (mode == Game::GameMode::Challenge) {
        if (isWin) {
            showText(_completeLevelText);
            // With the translation "Level" and a saved level of 7 this shows "Level 7"; without
            // the translation component only the space and the number remain.
            if (auto* t = _completeLevelText.Get())
                t->SetText((_levelTranslate ? _levelTranslate->Text() : std::string()) + " " +
                           std::to_string(Data::Manager_Save_Load::getCurrentChallenge_Level()));
        } else {
            showText(_gameOverText);
        }
    } else if (isWin) {
        showText(_hightScoreLabel);
        showText(_scoreText);
        // Without the links the score reads 0.
        if (auto* t = _scoreText.Get()) t->SetText(std::to_string(_links ? _links->Score_Score() : 0));
    } else {
        showText(_loseScoreLabel);
    }
    _winAnimationRunning = true;
    _isEnabled = true;
    if (_links) _links->RateUs_OnGameOver(isWin);
}

void Game_Panel_End::Update() {
    if (!_winAnimationRunning) return;
    if (auto* rays = _winAnimation.Get()) {
        auto angles = rays->GetTransform().LocalEulerAngles();
        // Scaling by the frame time keeps the turn independent of the frame rate: a speed of 3 and
        // a frame of 0.02 s add 0.06 to z.
        rays->GetTransform().SetLocalEulerAngles(
            {angles.x, angles.y, angles.z + _winAnimationSpeed * static_cast<float>(Engine::Time::DeltaTime())});
    }
}

void Game_Panel_End::OnContinueClick() {
    _isEnabled = false;
    Disable();
    if (_needShowGift) _giftScreen->Enable();
    else _uiManager->OnHomeClick(false);
}

void Game_Panel_End::Disable() {
    // The win background is left switched on. Enable sets both backgrounds again, so this does not
    // carry over into the next result.
    if (auto* win = _winBackground.Get()) win->SetActive(true);
    HideTexts();
    GetSceneObject().SetActive(false);
    _winAnimationRunning = false;
}

}  // namespace Vorn::UI
