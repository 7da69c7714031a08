/*
 * Closes a run: it quiets the game, then either shows the reward content or goes straight back to
 * the home screen. OnGameEnd stores the caller's callback and picks the path. A Challenge win
 * waits for Next or Close, which report true or false through that callback. The other ends go
 * through TryShowLeaderboardAnimation, which also handles the interstitial and the rate-us count.
 * The services come from Construct, and OnGameEnd checks for them before using any.
 */
#include "Project/Scripts/Game/Manager_End_Game.h"

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/UI/IController_Rate_Us.h"
#include "Project/Scripts/UI/IPanel_Arcade_Game.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Game {

namespace {

Controllers::Controller_Sound* Sound() { return Controllers::Controller_Sound::Instance(); }

}  // namespace

void Manager_End_Game::Construct(UI::UIManager& uiManager, UI::IController_Rate_Us& rateUs,
                                 Advertising::Controller_Advertising& advertising,
                                 Controllers::IController_Level& levelController,
                                 Controllers::Controller_Player& playerController,
                                 UI::IPanel_Arcade_Game& arcadeGamePanel) {
    _uiManager = &uiManager;
    _rateUs = &rateUs;
    _advertising = &advertising;
    _levelController = &levelController;
    _playerController = &playerController;
    _arcadeGamePanel = &arcadeGamePanel;
}

void Manager_End_Game::InjectDependencies(Engine::DiContainer& container) {
    // The interface composed without the run (its own tests) has none of the run's services: the
    // panel then stays unwired and nothing opens it.
    if (!container.HasBinding(typeid(Controllers::Controller_Player))) return;
    container.Call(*this, &Manager_End_Game::Construct);
}

// Read anew on each call, with 0 when the remote config has no value.
int Manager_End_Game::WinReward() { return PKWRemoteConfigManager::GetIntValue("win_reward", 0); }

void Manager_End_Game::ShowPanel(bool isActive) { GetSceneObject().SetActive(isActive); }

void Manager_End_Game::OnGameEnd(GameMode mode, bool isWin, const std::string& levelName,
                                 std::function<void(bool)> action, bool /*isMaxLevel*/) {
    // Construct sets the six service pointers together, so testing this one covers them all. The
    // callback still gets its answer, so the caller is not left waiting.
    if (!_uiManager) {
        Engine::Log::Error("Manager_End_Game: the panel was never wired to the run; the run's end goes on without it");
        if (action) action(false);
        return;
    }
    _action = std::move(action);
    if (auto* params = chapterParamsManager.Get()) params->SetParameterValue("0", levelName);
    _playerController->SetActive(true, false);
    _arcadeGamePanel->ShowGameContent(false);
    _levelController->SetMaskActive(true);
    if (auto* sound = Sound()) sound->StopBgm();
    _currentGameMode = mode;
    _isWinLastGame = isWin;
    ShowPanel(true);
    // Puts the panel back to bare dimming, since an earlier win may have left the content on and a
    // watched video the ad button off.
    if (auto* content = _content.Get()) content->SetActive(false);
    if (auto* ad = adBtn.Get()) ad->GetSceneObject().SetActive(true);
    if (auto* amount = rewardAmount.Get()) amount->SetText(std::to_string(WinReward()));
    // Runs started from the debug options skip the reward, the interstitial and the rate-us count.
    // The custom level flag is used up here, while the arcade simulation flag stays set for
    // further runs.
    if (SROptions::CustomLevelEnabled || SROptions::ArcadeSimulationEnabled) {
        _uiManager->OnHomeClick(false);
        ShowPanel(false);
        SROptions::CustomLevelEnabled = false;
        return;
    }
    // The panel stays open here, and the stored callback runs when the player presses Next or
    // Close.
    if (mode == GameMode::Challenge && isWin) {
        if (auto* content = _content.Get()) content->SetActive(true);
        return;
    }
    const bool showArcadeInfo = mode == GameMode::Normal;
    TryShowLeaderboardAnimation([this, showArcadeInfo] {
        _uiManager->OnHomeClick(showArcadeInfo);
        ShowPanel(false);
    });
}

void Manager_End_Game::TryShowLeaderboardAnimation(const std::function<void()>& onNextClick) {
    // Runs at once, before the ad request, so the home screen is already up and the panel hidden
    // when an interstitial is asked for.
    if (onNextClick) onNextClick();
    // The chapter's last level asks for no interstitial and sets the SDK's ignore flag instead.
    if (_levelController->IsChapterMaxLevel()) VESTRA::Core::VESTRA::IsIgnoreTemporary = true;
    else
        VESTRA::Core::VESTRAAds::Instance().TryShowInterstitial(_isWinLastGame ? "GameWin" : "GameLose", nullptr, false,
                                                                false);
    _rateUs->OnGameOver(_isWinLastGame);
}

void Manager_End_Game::OnClick_Next() {
    ShowPanel(false);
    if (auto* sound = Sound()) {
        sound->StopSfx();
        sound->PlayBGM("VornThemeSong", 1.0f, false);
    }
    // Called last, so the panel is hidden and the theme requested before the caller's next step
    // begins. OnClick_Close differs in passing false.
    if (_action) _action(true);
}

void Manager_End_Game::OnClick_Close() {
    if (auto* sound = Sound()) {
        sound->StopSfx();
        sound->PlayBGM("VornThemeSong", 1.0f, false);
    }
    ShowPanel(false);
    if (_action) _action(false);
}

void Manager_End_Game::OnClick_Ad() {
    if (auto* sound = Sound()) sound->StopAll();
    // The video can end after this component is gone, so the callback holds a handle and tests it
    // instead of capturing `this`.
    Engine::Handle<Manager_End_Game> self(this);
    // The win's gold was granted at game end; a watched video only doubles the shown figure.
    _advertising->TryShowReward(
        "Level_Win_Double_Ad",
        [self](bool completed) {
            if (!completed || !self) return;
            // Hiding the button allows one doubling per game end. With a win_reward of 50 the
            // figure goes from 50 to 100.
            if (auto* ad = self->adBtn.Get()) ad->GetSceneObject().SetActive(false);
            if (auto* amount = self->rewardAmount.Get()) amount->SetText(std::to_string(2 * WinReward()));
        },
        "Level_Win_Double_Ad");
}

}  // namespace Vorn::Game
