#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Leaderboards/Config_Leaderboard.h"
#include "Project/Scripts/Leaderboards/Config_Leaderboard_League.h"
#include "Project/Scripts/Leaderboards/Data_Leaderboard.h"
#include "Project/Scripts/Leaderboards/Player_Leaderboard.h"
#include "engine/di/Inject.h"

namespace Vorn::Advertising {
class Controller_Advertising;
}
namespace Vorn::Configs {
class Parser_Configs;
}
namespace Vorn::Controllers {
class Controller_Items;
class IController_Game;
}  // namespace Vorn::Controllers
namespace Vorn::Game {
class Controller_Score;
}

namespace Vorn::Leaderboards {

class Provider_Leaderboard_League_Configs;
class Provider_Virtual_Players_Profiles;

/// The simulated league: the player against a fixed set of bots whose scores rise, by the
/// league's curve, from just above the player's score when the league started up to its target.
/// Challenge runs past the activation point add to the player's league score; the place follows
/// from how many bots that score has reached; reaching them all completes the league. Its state is
/// the save record's Data_Leaderboard itself. Main thread only.
class Controller_Leaderboard {
public:
    using Dependencies =
        Engine::Dependencies<Provider_Leaderboard_League_Configs&, Provider_Virtual_Players_Profiles&,
                             Controllers::IController_Game&, Game::Controller_Score&, Configs::Parser_Configs&,
                             Controllers::Controller_Items&, Advertising::Controller_Advertising&>;

    static constexpr const char* CumulativeShowType = "cumulative";
    static constexpr const char* FixedShowType = "fixed";
    /// The game setting holding Config_Leaderboard.
    static constexpr const char* SettingKey = "ranking_leaderboard";

    /// Parses the setting (Configs::Config_Error naming it when it is empty or unreadable), sets the
    /// first league's target while the player is in it, and makes the bots from the names there.
    Controller_Leaderboard(Provider_Leaderboard_League_Configs& leagueConfigsProvider,
                           Provider_Virtual_Players_Profiles& virtualPlayersProfiles,
                           Controllers::IController_Game& gameController, Game::Controller_Score& scoreController,
                           Configs::Parser_Configs& parser, Controllers::Controller_Items& itemsController,
                           Advertising::Controller_Advertising& advertisingController);
    ~Controller_Leaderboard();
    Controller_Leaderboard(const Controller_Leaderboard&) = delete;
    Controller_Leaderboard& operator=(const Controller_Leaderboard&) = delete;

    const Config_Leaderboard& RemoteConfig_Leaderboard() const { return _remoteConfig; }
    Leaderboards::Data_Leaderboard& Data_Leaderboard() const { return *_data; }
    /// The bots in ascending score order.
    const std::vector<Player_Leaderboard>& Player_Leaderboards() const { return _players; }
    /// The current league; past the authored leagues (a save from a build with more), the last.
    const Config_Leaderboard_League& CurrentLeagueConfig() const;
    int LeagueCount() const;

    /// The saved challenge position has reached the point from which the league is shown.
    bool IsLeaderboardActivated() const;
    /// How many bots the player's score has reached (0 to the bot count).
    int CurrentLocalPlayerIndexInLeaderboard() const { return _currentLocalPlayerIndex; }
    /// A different value is logged and stored; the same value changes nothing.
    void SetCurrentLocalPlayerIndexInLeaderboard(int value);

    /// Adds the run that has just ended (Challenge, past the activation point) and saves.
    void TryAddLeaderboardScore();
    void ChangeLeaderboardScore(std::int32_t newValue, bool isDoubleScore);
    /// The number of bots whose score is at most the player's.
    int FindLocalPlayerIndexInLeaderboard() const;
    /// A rewarded video adds the last counted run's score once more (as TryAddLeaderboardScore read
    /// it: the run's clean-up adds its last stage to the score again); `onAdSuccessComplete(old
    /// index, new index)` follows a completed video. Saved at once.
    void DoubleScoreHandler(std::function<void(int, int)> onAdSuccessComplete);
    /// To the next league: its target is its multiplier times the player's score now. Not saved.
    void ChangeLeague();
    void CreateVirtualPlayersListForCurrentLeague();
    bool IsPlayerContainsGift() const;
    void GivePlayerGift();
    void TryInitFirstLeague();
    void PrepareCurrentLeague();
    /// One "leaderboard_action" event with the place, the points and the league's name.
    void LogLeaderboardAnalytics(const std::string& action, const std::string& reason) const;

    /// "bronze", "silver", "gold", "diamond" for leagues 0 to 3; empty for any other.
    static std::string LeagueName(int leagueIndex);
    /// The multiplier of league `k`: past the list, its last entry.
    float LeagueMultiplier(int k) const;

private:
    /// The challenge position reaches (chapter, level).
    static bool IsPositionReached(int chapter, int level);

    Provider_Leaderboard_League_Configs& _leagueConfigsProvider;
    Provider_Virtual_Players_Profiles& _virtualPlayersProfiles;
    Controllers::IController_Game& _gameController;
    Game::Controller_Score& _scoreController;
    Controllers::Controller_Items& _itemsController;
    Advertising::Controller_Advertising& _advertisingController;

    Config_Leaderboard _remoteConfig;
    Leaderboards::Data_Leaderboard* _data = nullptr;
    std::vector<Player_Leaderboard> _players;
    int _currentLocalPlayerIndex = 0;
    /// The score of the run TryAddLeaderboardScore last counted.
    std::int32_t _lastRunScore = 0;
    /// Cleared when the league goes, so a late video answer does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Vorn::Leaderboards
