/*
 * Decides after a run whether to offer a continue, and carries out the player's choice.
 * EnablePanel either shows the panel or declines at once; a payment or a watched video ends in
 * Completed, which resumes the run, and a refusal ends in NoThanks, which calls the stored decline
 * callback. _variantSelected lets one choice through per offer, while the continue count and the
 * two static flags last until ResetCounter.
 */
#include "Project/Scripts/UI/Manager_Continue.h"

#include <string>

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/UI/IPanel_Arcade_Game.h"
#include "Project/Scripts/UI/Links_Game_UI.h"
#include "Project/Scripts/UI/Text_Challenge_Position.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Core/Bridge_Game_Ads.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::UI {

void Manager_Continue::Construct(Controllers::IController_Game& gameController, Links_Game_UI& links,
                                 Advertising::Controller_Advertising& advertisingController, UIManager& uiManager,
                                 IPanel_Arcade_Game& panelArcadeGame, Controllers::IController_Level& controllerLevel) {
    _gameController = &gameController;
    _links = &links;
    _advertisingController = &advertisingController;
    _uiManager = &uiManager;
    _panelArcadeGame = &panelArcadeGame;
    _controllerLevel = &controllerLevel;
    // The interstitial gate holds back the end-of-run interstitial after a continue.
    auto& bridge = VESTRA::Core::Bridge_Game_Ads::Current();
    // Both functions are static, so the bridge needs no pointer to this component.
    bridge.IsContinueUsed = &Manager_Continue::IsContinueUsed;
    bridge.IsPayUsed = &Manager_Continue::IsPayUsed;
}

void Manager_Continue::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Manager_Continue::Construct);
}

void Manager_Continue::EnablePanel(bool canContinue, std::function<void()> onDecline) {
    const bool isWin = canContinue;
    _onDecline = std::move(onDecline);
    // Has to be cleared before the early exit below, because NoThanks does nothing while a choice
    // is marked as made.
    _variantSelected = false;
    if (auto* params = chapterParamsManager.Get()) params->SetParameterValue("0", ChallengePositionText());
    _links->Player_SetActive(true, false);
    _panelArcadeGame->ShowGameContent(false);
    _controllerLevel->SetMaskActive(true);
    _links->Sound_PlaySfx(isWin ? "sfx_success" : "sfx_fail", 1.0f);
    _links->Sound_StopBgm();

    // A won Challenge run has nothing to continue, and a used-up limit leaves nothing to offer.
    // Both take the decline path without the panel being activated here, so the caller's callback
    // still runs.
    if ((isWin && _gameController->CurrentGameMode() == Game::GameMode::Challenge) || !CanContinue()) {
        NoThanks();
        return;
    }
    if (auto* label = payText.Get())
        label->SetText(std::to_string(PKWRemoteConfigManager::GetIntValue(LoseCostKey, 0)));
    if (auto* pay = _payButton.Get()) pay->SetActive(!_payUsed);
    // The video button needs an unused video continue and a video that is ready now; pay needs
    // only its own flag.
    if (auto* ad = _adButton.Get())
        ad->SetActive(!_continueUsed && VESTRA::Core::VESTRAAds::Instance().CanShowRewardVideo());
    GetSceneObject().SetActive(true);
}

bool Manager_Continue::CanContinue() {
    if (SROptions::CustomLevelEnabled) return false;
    // With a limit of 2 and a video ready, counts 0 and 1 pass and 2 fails. Without a video the
    // limit drops to 1, so only the first continue is open and can only be paid for.
    const int limit = PKWRemoteConfigManager::GetIntValue(MaxContinueCountKey, kDefaultMaxContinueCount) -
                      (VESTRA::Core::VESTRAAds::Instance().CanShowRewardVideo() ? 0 : 1);
    return _continueCount < limit;
}

void Manager_Continue::OnPayClick() {
    if (_payUsed || _variantSelected) return;
    // Both flags go up before the charge, so another click arriving during ReduceCurrency returns
    // at the guard above.
    _payUsed = true;
    _variantSelected = true;
    const int cost = PKWRemoteConfigManager::GetIntValue(LoseCostKey, 0);
    if (_uiManager->ReduceCurrency(cost, "level_replay")) {
        Completed();
        return;
    }
    // Not enough gold: the shop has opened; the offer stays with the pay button usable again.
    _payUsed = false;
    _variantSelected = false;
}

void Manager_Continue::OnContinueClick() {
    if (_continueUsed || _variantSelected) return;
    _continueUsed = true;
    _variantSelected = true;
    // The ad can finish after this component is gone. The callback therefore holds a handle, not
    // the raw pointer, and stops if it no longer resolves.
    Engine::Handle<Manager_Continue> self(this);
    _advertisingController->TryShowReward(
        "level_replay",
        [self](bool complete) {
            auto* manager = self.Get();
            if (!manager) return;
            if (complete) {
                manager->Completed();
                return;
            }
            // An unfinished video counts as a refusal. The choice is cleared first, or NoThanks
            // would return at its guard and the decline callback would not run; the video continue
            // is also given back.
            manager->_variantSelected = false;
            _continueUsed = false;
            manager->NoThanks();
        },
        "continue");
    SendPopUpEvent(true);
}

// Shared end of both kinds of continue. It counts the continue, then undoes what EnablePanel set
// up: the panel closes, the game content returns, the mask is lifted and the music plays again.
void Manager_Continue::Completed() {
    ++_continueCount;
    DisablePanel();
    Data::Manager_Save_Load::IncreaseRewardedCount();
    _gameController->ResetGameForReward();
    _links->Player_SetActive(true, true);
    _panelArcadeGame->ShowGameContent(true);
    _controllerLevel->SetMaskActive(false);
    _links->Sound_PlayBGM("PlaySong", 1.0f, false);
}

void Manager_Continue::NoThanks() {
    if (_variantSelected) return;
    // Marked before the callback runs, so a second decline or a late click on pay or video has no
    // effect on this offer.
    _variantSelected = true;
    _advertisingController->ForceDisableUp_Check_Connection_Pop();
    if (_onDecline) _onDecline();
    SendPopUpEvent(false);
    _links->Sound_PlayBGM("VornThemeSong", 1.0f, false);
}

void Manager_Continue::SendPopUpEvent(bool result) {
    Analytics::EventLog_Game().LogPopUpEvent("continue", "game_over", result ? "accept" : "reject");
}

void Manager_Continue::DisablePanel() { GetSceneObject().SetActive(false); }

// Needed before each new run. EnablePanel keeps these values so that limits hold across several
// offers in one run, and the static flags would even outlive this component.
void Manager_Continue::ResetCounter() {
    _continueCount = 0;
    _continueUsed = false;
    _payUsed = false;
}

}  // namespace Vorn::UI
