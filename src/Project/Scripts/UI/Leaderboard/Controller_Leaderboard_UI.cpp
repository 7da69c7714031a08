/*
 * Leads the player from a finished run through the player list, the double-score offer, the gift
 * and the next league, then back to the menu. _currentPlayerIndex is the place last shown, and a
 * difference from the leaderboard controller's place is what opens the list after a run. An index
 * equal to BotCount() completes the league, which gives the gift, changes the league unless it is
 * the last, and saves. The steps are chained through callbacks, and those that use this object
 * check _alive first.
 */
#include "Project/Scripts/UI/Leaderboard/Controller_Leaderboard_UI.h"

#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/Leaderboards/Provider_Leaderboard_League_Configs.h"
#include "Project/Scripts/UI/Leaderboard/Cover_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/List_Leaderboard_Players.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League.h"
#include "Project/Scripts/Utils/Dispatcher_Simple.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tasks.h"

namespace Vorn::UI::Leaderboard {

Controller_Leaderboard_UI::Controller_Leaderboard_UI(
    Screen_Leaderboard_Main& leaderboardMainScreen, Gift_Screen_Leaderboard& leaderboardGiftScreen,
    Screen_Leaderboard_New_League& leaderboardNewLeagueScreen, Screen_Leaderboard_Leagues& leaderboardLeaguesScreen,
    Animation_Leaderboard_Clouds& leaderboardAnimation_Clouds,
    Leaderboards::Controller_Leaderboard& leaderboardController, Controllers::Controller_Skins& skinsController,
    Leaderboards::Provider_Leaderboard_League_Configs& leaderboardLeagueConfigsProvider,
    Controllers::Controller_Popup& controllerPopup)
    : _leaderboardMainScreen(leaderboardMainScreen),
      _leaderboardGiftScreen(leaderboardGiftScreen),
      _leaderboardNewLeagueScreen(leaderboardNewLeagueScreen),
      _leaderboardLeaguesScreen(leaderboardLeaguesScreen),
      _leaderboardAnimation_Clouds(leaderboardAnimation_Clouds),
      _leaderboardController(leaderboardController),
      _skinsController(skinsController),
      _leaderboardLeagueConfigsProvider(leaderboardLeagueConfigsProvider),
      _controllerPopup(controllerPopup) {
    _leaderboardMainScreen.SetLeaderboardUIController(*this);
    _leaderboardLeaguesScreen.SetLeaderboardUIController(*this);
    // The baseline for TryShowLeaderboardScreens: a place gained after this point counts as new.
    _currentPlayerIndex = _leaderboardController.CurrentLocalPlayerIndexInLeaderboard();
    // Callbacks capture `this`, which may be gone when they run. They hold this weak flag beside
    // it and give up when it has expired or reads false.
    std::weak_ptr<bool> alive = _alive;
    _doubleScoreClicked = _leaderboardMainScreen.OnDoubleScoreClicked().Subscribe([this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        // The reward arrives through a second callback, possibly much later than the click, so the
        // flag is tested again inside it.
        _leaderboardController.DoubleScoreHandler([this, alive](int oldIndex, int newIndex) {
            if (auto a = alive.lock(); a && *a) OnDoubleScoreRewardCompleted(oldIndex, newIndex);
        });
    });
    // Queued so that the check, which may open screens, does not run in the middle of
    // construction.
    Utils::Dispatcher_Simple::Instance().Enqueue([this, alive] {
        if (auto a = alive.lock(); a && *a) CheckPlayerIndexInStart();
    });
}

// Set to false as well as released, so a callback that holds a locked copy of the flag still sees
// that the controller is gone.
Controller_Leaderboard_UI::~Controller_Leaderboard_UI() { *_alive = false; }

// Also the index that marks a completed league: with 20 entries they hold 0 to 19, and a player at
// 20 has passed them all.
int Controller_Leaderboard_UI::BotCount() const {
    return static_cast<int>(_leaderboardController.Player_Leaderboards().size());
}

void Controller_Leaderboard_UI::HideGiftScreen() { _leaderboardGiftScreen.GetSceneObject().SetActive(false); }

// Keeps the action until SetAction_OnBackMain runs it; a newer one replaces it.
void Controller_Leaderboard_UI::GetAction_OnBackMain(std::function<void()> action) { _onBackMain = std::move(action); }

// Runs the stored action at most once. It is taken out of the member before the call, so the
// action may itself store a new one without losing it.
void Controller_Leaderboard_UI::SetAction_OnBackMain() {
    if (auto back = std::exchange(_onBackMain, nullptr)) back();
}

// ---- after a run ----

void Controller_Leaderboard_UI::TryShowLeaderboardScreens(std::function<void()> onCloudsOut) {
    auto* list = _leaderboardMainScreen.List_Leaderboard_Players();
    // With the leaderboard off, the place unchanged or no list, there is nothing to show. The
    // caller still waits for both actions, so they run at once.
    if (!_leaderboardController.IsLeaderboardActivated() ||
        _currentPlayerIndex == _leaderboardController.CurrentLocalPlayerIndexInLeaderboard() || !list) {
        if (onCloudsOut) onCloudsOut();
        SetAction_OnBackMain();
        return;
    }
    list->ResetAll();
    _leaderboardController.LogLeaderboardAnalytics("open", "show");
    // Both values belong to one showing and would otherwise carry over from the previous run.
    _isLeagueChanged = false;
    _doubleScoreClickedCount = 0;
    const int newIndex = _leaderboardController.CurrentLocalPlayerIndexInLeaderboard();
    const bool isLeagueCompleted = newIndex == BotCount();
    // Copied because _currentPlayerIndex is overwritten at the end of this method, while the list
    // still has to start from the old place.
    const int oldIndex = _currentPlayerIndex;
    HideGiftScreen();
    Engine::Handle<List_Leaderboard_Players> listHandle(list);
    std::weak_ptr<bool> alive = _alive;
    _leaderboardMainScreen.ShowScreenAfterGame(
        [listHandle, oldIndex] {
            if (auto* l = listHandle.Get()) l->PrepareScreen(oldIndex);
        },
        [this, alive, listHandle, newIndex, isLeagueCompleted, onCloudsOut = std::move(onCloudsOut)] {
            // Runs ahead of the check on the controller because it belongs to the caller, who
            // needs it even if this object is gone.
            if (onCloudsOut) onCloudsOut();
            if (auto a = alive.lock(); !a || !*a) return;
            if (auto* l = listHandle.Get())
                l->StartAnimationAfterGame(newIndex, [this, alive, isLeagueCompleted] {
                    if (auto a = alive.lock(); !a || !*a) return;
                    _leaderboardMainScreen.TryEnableNoThanksButton();
                    TryGetGiftAndChangeLeague(isLeagueCompleted);
                });
            // Decided when the list starts to move, not when it stops; the gift waits for the end
            // of the animation.
            TryActivateDoubleScoreButton(isLeagueCompleted);
        });
    // A second call without a further change of place now takes the early exit above.
    _currentPlayerIndex = newIndex;
}

// Counts offers, not rewards. With a limit of 2, the run's end makes the first offer (0 to 1) and
// the first reward the second (1 to 2); after the second reward the count equals the limit and the
// button goes away. A limit below 1 makes no offer.
void Controller_Leaderboard_UI::TryActivateDoubleScoreButton(bool isLeagueCompleted) {
    const int limit = _leaderboardController.RemoteConfig_Leaderboard().DoubleScoreLimitation;
    if (isLeagueCompleted || limit < 1 || _doubleScoreClickedCount == limit) {
        std::weak_ptr<bool> alive = _alive;
        _leaderboardMainScreen.DisableDoubleScoreButton([this, alive, isLeagueCompleted] {
            if (auto a = alive.lock(); !a || !*a) return;
            // After a completed league the way on is the gift screen, so the back button stays
            // off.
            if (!isLeagueCompleted) _leaderboardMainScreen.EnableBackButtonAfterGame();
        });
        return;
    }
    ++_doubleScoreClickedCount;
    EnableDoubleScoreButtonLater().Forget();
}

Engine::Task<> Controller_Leaderboard_UI::EnableDoubleScoreButtonLater() {
    std::weak_ptr<bool> alive = _alive;
    // A wait in real time on the frame loop: it follows the game's clock, also a test's virtual one.
    co_await Engine::Tasks::DelayUnscaled(DoubleScoreDelaySeconds,
                                          _leaderboardMainScreen.GetCancellationTokenOnDestroy());
    // The wait is tied to the main screen's lifetime, not to this controller's, so the controller
    // may have gone in the meantime.
    if (auto a = alive.lock(); !a || !*a) co_return;
    // Queued work runs later still, hence one more check inside it.
    Utils::Dispatcher_Simple::Instance().Enqueue([this, alive] {
        if (auto a = alive.lock(); a && *a) _leaderboardMainScreen.EnableDoubleScoreButton();
    });
}

void Controller_Leaderboard_UI::OnDoubleScoreRewardCompleted(int oldPlayerIndex, int newPlayerIndex) {
    // The place did not move, so there is nothing to animate and no further offer is made.
    if (oldPlayerIndex == newPlayerIndex) {
        Engine::Log::Info("[Leaderboard] Double score handled, but old index == new " + std::to_string(newPlayerIndex));
        return;
    }
    Engine::Log::Info("[Leaderboard] Start handle double score ui logic!");
    const bool isLeagueCompleted = newPlayerIndex == BotCount();
    // Locked until the list has finished moving, so a click cannot start another reward during the
    // animation.
    _leaderboardMainScreen.SetDoubleScoreButtonsInteractable(false);
    if (auto* list = _leaderboardMainScreen.List_Leaderboard_Players()) {
        list->ResetAll();
        // The list is put back at the old place first, so that the animation runs from there to
        // the new one.
        list->PrepareScreen(oldPlayerIndex);
        std::weak_ptr<bool> alive = _alive;
        list->StartAnimationAfterGame(newPlayerIndex, [this, alive, isLeagueCompleted] {
            if (auto a = alive.lock(); !a || !*a) return;
            _leaderboardMainScreen.TryEnableNoThanksButton();
            _leaderboardMainScreen.SetDoubleScoreButtonsInteractable(true);
            TryGetGiftAndChangeLeague(isLeagueCompleted);
        });
    }
    TryActivateDoubleScoreButton(isLeagueCompleted);
    // Brings the baseline up to date, so the places gained by the reward do not open the list
    // again after the next run.
    _currentPlayerIndex = _leaderboardController.CurrentLocalPlayerIndexInLeaderboard();
}

// ---- a completed league ----

void Controller_Leaderboard_UI::TryGetGiftAndChangeLeague(bool isLeagueCompleted) {
    if (!isLeagueCompleted) return;
    _leaderboardController.GivePlayerGift();
    std::weak_ptr<bool> alive = _alive;
    // Only registers what follows the gift; ShowNewLeagueScreen runs when the gift screen calls
    // back with the player's choice about equipping.
    _leaderboardGiftScreen.EnableScreen([this, alive](bool needEquipItem) {
        if (auto a = alive.lock(); a && *a) ShowNewLeagueScreen(needEquipItem);
    });
    Engine::Handle<Gift_Screen_Leaderboard> gift(&_leaderboardGiftScreen);
    // The gift's animations are started from the exit callback, so they do not play behind the
    // main screen.
    _leaderboardMainScreen.StartExitAnimation([gift] {
        if (auto* g = gift.Get()) g->EnableAnimations();
    });
    const int leagues = static_cast<int>(_leaderboardLeagueConfigsProvider.Config_Leaderboard_Leagues().size());
    // The last league has no successor: with 5 leagues, index 4 gives 4 + 1 == 5 and the league
    // stays as it is.
    if (leagues != _leaderboardController.Data_Leaderboard().CurrentLeagueIndex + 1) {
        _isLeagueChanged = true;
        _leaderboardController.ChangeLeague();
    }
    // Read again after the possible league change, since the old index belongs to the league just
    // left.
    _currentPlayerIndex = _leaderboardController.CurrentLocalPlayerIndexInLeaderboard();
    // Comes last so that one save covers both the gift and the new league.
    if (auto* save = Data::Manager_Save::Instance()) save->SaveUserData();
}

void Controller_Leaderboard_UI::ShowNewLeagueScreen(bool needEquipNewItem) {
    if (needEquipNewItem) {
        const auto& leagues = _leaderboardLeagueConfigsProvider.Config_Leaderboard_Leagues();
        // The gift belongs to the completed league, which is one behind once the league has
        // changed: after moving from 2 to 3, index 2 is used. In the last league the index is
        // taken as it is.
        const int index = _leaderboardController.Data_Leaderboard().CurrentLeagueIndex - (_isLeagueChanged ? 1 : 0);
        if (index >= 0 && index < static_cast<int>(leagues.size()) && leagues[index]->GiftToComplete())
            _skinsController.EquipSkin(leagues[index]->GiftToComplete());
    }
    if (_isLeagueChanged) {
        HideGiftScreen();
        _leaderboardMainScreen.GetSceneObject().SetActive(false);
        std::weak_ptr<bool> alive = _alive;
        // The leagues screen opens from this callback, so the new-league screen controls when the
        // player moves on.
        _leaderboardNewLeagueScreen.EnableScreen([this, alive] {
            if (auto a = alive.lock(); a && *a) StartScreen_Leaderboard_Leagues();
        });
        _leaderboardNewLeagueScreen.EnableObjects();
        return;
    }
    // The last league: nothing follows the gift.
    std::weak_ptr<bool> alive = _alive;
    // The screens are switched off and the stored back action is run from the cover's callback,
    // not here.
    Cover_Leaderboard::Show(&_controllerPopup, nullptr, [this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        HideGiftScreen();
        _leaderboardMainScreen.GetSceneObject().SetActive(false);
        SetAction_OnBackMain();
    });
}

void Controller_Leaderboard_UI::StartScreen_Leaderboard_Leagues() {
    _leaderboardNewLeagueScreen.DisableScreen();
    // The state is set before the screen is enabled, so that it opens showing the current league.
    _leaderboardLeaguesScreen.SetScreenState();
    _leaderboardLeaguesScreen.EnableScreen();
}

// ---- from the menu, and at start ----

void Controller_Leaderboard_UI::ShowMainScreen(std::function<void()> onCloudsOut) {
    // Clears what an earlier showing left in the list, which this path shares with the one after a
    // run.
    if (auto* list = _leaderboardMainScreen.List_Leaderboard_Players()) list->ResetAll();
    HideGiftScreen();
    _leaderboardMainScreen.ShowScreenInMainMenu(std::move(onCloudsOut));
    _leaderboardController.LogLeaderboardAnalytics("open", "click");
}

void Controller_Leaderboard_UI::CheckPlayerIndexInStart() {
    // An index at BotCount() without the gift means the reward steps did not finish; in other
    // cases the start goes on undisturbed.
    if (_currentPlayerIndex != BotCount() || _leaderboardController.IsPlayerContainsGift()) return;
    auto* list = _leaderboardMainScreen.List_Leaderboard_Players();
    if (!list) return;
    // A league completed but not rewarded when the game last stopped: its gift now.
    HideGiftScreen();
    Engine::Handle<List_Leaderboard_Players> listHandle(list);
    // Serves as both start and end of the animation. No place changes, but the list's completion
    // callback is what leads on to the gift.
    const int index = _currentPlayerIndex;
    std::weak_ptr<bool> alive = _alive;
    _leaderboardMainScreen.ShowScreenAfterGame(
        [listHandle, index] {
            if (auto* l = listHandle.Get()) l->PrepareScreen(index);
        },
        [this, alive, listHandle, index] {
            if (auto a = alive.lock(); !a || !*a) return;
            if (auto* l = listHandle.Get())
                l->StartAnimationAfterGame(index, [this, alive] {
                    if (auto a = alive.lock(); a && *a) TryGetGiftAndChangeLeague(true);
                });
        });
}

}  // namespace Vorn::UI::Leaderboard
