#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/di/Inject.h"

namespace Vorn::Controllers {
class Controller_Popup;
class Controller_Skins;
}  // namespace Vorn::Controllers
namespace Vorn::Leaderboards {
class Controller_Leaderboard;
class Provider_Leaderboard_League_Configs;
}  // namespace Vorn::Leaderboards

namespace Vorn::UI::Leaderboard {

class Animation_Leaderboard_Clouds;
class Gift_Screen_Leaderboard;
class Screen_Leaderboard_Leagues;
class Screen_Leaderboard_Main;
class Screen_Leaderboard_New_League;

/// The order of the league screens: after a run whose place changed, the main screen with the
/// player's row moving to its new place and the double-score offer; a completed league's gift,
/// then the new league and the overview of all leagues; the way back to the menu at the end. Also
/// the main screen opened from the menu, and a gift left unclaimed when the game last stopped.
class Controller_Leaderboard_UI {
public:
    using Dependencies =
        Engine::Dependencies<Screen_Leaderboard_Main&, Gift_Screen_Leaderboard&, Screen_Leaderboard_New_League&,
                             Screen_Leaderboard_Leagues&, Animation_Leaderboard_Clouds&,
                             Leaderboards::Controller_Leaderboard&, Controllers::Controller_Skins&,
                             Leaderboards::Provider_Leaderboard_League_Configs&, Controllers::Controller_Popup&>;

    /// The wait before the double-score offer shows, in real seconds.
    static constexpr double DoubleScoreDelaySeconds = 1.0;

    /// Takes the player's place as last shown and checks for an unclaimed gift at the next frame.
    Controller_Leaderboard_UI(Screen_Leaderboard_Main& leaderboardMainScreen,
                              Gift_Screen_Leaderboard& leaderboardGiftScreen,
                              Screen_Leaderboard_New_League& leaderboardNewLeagueScreen,
                              Screen_Leaderboard_Leagues& leaderboardLeaguesScreen,
                              Animation_Leaderboard_Clouds& leaderboardAnimation_Clouds,
                              Leaderboards::Controller_Leaderboard& leaderboardController,
                              Controllers::Controller_Skins& skinsController,
                              Leaderboards::Provider_Leaderboard_League_Configs& leaderboardLeagueConfigsProvider,
                              Controllers::Controller_Popup& controllerPopup);
    ~Controller_Leaderboard_UI();
    Controller_Leaderboard_UI(const Controller_Leaderboard_UI&) = delete;
    Controller_Leaderboard_UI& operator=(const Controller_Leaderboard_UI&) = delete;

    /// The caller's way back to the menu, run once at the end of the next showing.
    void GetAction_OnBackMain(std::function<void()> action);
    /// After a run: the screens when the league is shown and the place changed; otherwise
    /// `onCloudsOut`, then the way back, at once.
    void TryShowLeaderboardScreens(std::function<void()> onCloudsOut);
    /// From the main menu: the list at the player's place, without animation.
    void ShowMainScreen(std::function<void()> onCloudsOut);
    /// Runs the way back once.
    void SetAction_OnBackMain();

    void CheckPlayerIndexInStart();
    void OnDoubleScoreRewardCompleted(int oldPlayerIndex, int newPlayerIndex);
    void TryActivateDoubleScoreButton(bool isLeagueCompleted);
    void TryGetGiftAndChangeLeague(bool isLeagueCompleted);
    void ShowNewLeagueScreen(bool needEquipNewItem);
    void StartScreen_Leaderboard_Leagues();

    /// The player's index as the screens last showed it.
    int CurrentPlayerIndex() const { return _currentPlayerIndex; }
    int DoubleScoreClickedCount() const { return _doubleScoreClickedCount; }

private:
    int BotCount() const;
    /// The double-score button, shown through the dispatcher once the wait is over.
    Engine::Task<> EnableDoubleScoreButtonLater();
    void HideGiftScreen();

    Screen_Leaderboard_Main& _leaderboardMainScreen;
    Gift_Screen_Leaderboard& _leaderboardGiftScreen;
    Screen_Leaderboard_New_League& _leaderboardNewLeagueScreen;
    Screen_Leaderboard_Leagues& _leaderboardLeaguesScreen;
    Animation_Leaderboard_Clouds& _leaderboardAnimation_Clouds;
    Leaderboards::Controller_Leaderboard& _leaderboardController;
    Controllers::Controller_Skins& _skinsController;
    Leaderboards::Provider_Leaderboard_League_Configs& _leaderboardLeagueConfigsProvider;
    Controllers::Controller_Popup& _controllerPopup;

    int _currentPlayerIndex = 0;
    int _doubleScoreClickedCount = 0;
    bool _isLeagueChanged = false;
    std::function<void()> _onBackMain;
    Engine::Subscription _doubleScoreClicked;
    /// Cleared when the flow goes, so queued and delayed work does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Vorn::UI::Leaderboard
