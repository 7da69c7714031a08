/*
 * Runs the player's league: it turns challenge runs into league points, builds a list of bots with
 * scores and finds the player's place among them. The bots depend on the saved league index, start
 * score and target, so ChangeLeague rebuilds them; the player is not in the list but is held as an
 * index into it. Points from a run or a rewarded video pass through ChangeLeaderboardScore, after
 * which the index is searched again and the save is written, with events logged along the way.
 * League progress lives in the save record, the index and the last run's score only here.
 */
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"

#include <algorithm>
#include <random>

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Leaderboards/Provider_Leaderboard_League_Configs.h"
#include "Project/Scripts/Leaderboards/Provider_Virtual_Players_Profiles.h"
#include "Project/Scripts/Utils/Constants_Ads_Placements.h"
#include "engine/core/Log.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Leaderboards {

namespace {

// Throws rather than giving back null, because the callers use the result unchecked.
Data::Manager_Save& Save() {
    auto* save = Data::Manager_Save::Instance();
    if (!save) throw std::runtime_error("Controller_Leaderboard: the save record is not available");
    return *save;
}

}  // namespace

Controller_Leaderboard::Controller_Leaderboard(Provider_Leaderboard_League_Configs& leagueConfigsProvider,
                                               Provider_Virtual_Players_Profiles& virtualPlayersProfiles,
                                               Controllers::IController_Game& gameController,
                                               Game::Controller_Score& scoreController, Configs::Parser_Configs& parser,
                                               Controllers::Controller_Items& itemsController,
                                               Advertising::Controller_Advertising& advertisingController)
    : _leagueConfigsProvider(leagueConfigsProvider),
      _virtualPlayersProfiles(virtualPlayersProfiles),
      _gameController(gameController),
      _scoreController(scoreController),
      _itemsController(itemsController),
      _advertisingController(advertisingController) {
    // Points into the save record itself, so changes made through it are part of what SaveUserData
    // stores.
    _data = &Save().UserData().Data_Leaderboard;
    // A settings error is logged and passed on, so no controller comes into being without parsed
    // settings.
    try {
        _remoteConfig = parser.ParseConfig_Leaderboard(PKWRemoteConfigManager::GetStringValue(SettingKey, ""));
    } catch (const Configs::Config_Error& e) {
        Engine::Log::Error(std::string("Controller_Leaderboard :: ") + e.what());
        throw;
    }
    // The saved index is only reported, not corrected; CurrentLeagueConfig clamps at each lookup.
    // With 4 leagues, a saved 6 shows entry 3.
    const int index = _data->CurrentLeagueIndex;
    if (index < 0 || index >= LeagueCount())
        Engine::Log::Error("[Leaderboard] The saved league " + std::to_string(index) + " is not one of the " +
                           std::to_string(LeagueCount()) + " leagues; the nearest one is shown");
    // The first league's target must be set before the bots are made, since their scores stretch
    // up to it.
    TryInitFirstLeague();
    CreateVirtualPlayersListForCurrentLeague();
}

// Reward callbacks check this token, so one that arrives after destruction leaves the object
// alone.
Controller_Leaderboard::~Controller_Leaderboard() { *_alive = false; }

int Controller_Leaderboard::LeagueCount() const {
    return static_cast<int>(_leagueConfigsProvider.Config_Leaderboard_Leagues().size());
}

const Config_Leaderboard_League& Controller_Leaderboard::CurrentLeagueConfig() const {
    const auto& leagues = _leagueConfigsProvider.Config_Leaderboard_Leagues();
    // The list must hold at least one league, otherwise the upper bound would be -1.
    const int index = std::clamp(_data->CurrentLeagueIndex, 0, static_cast<int>(leagues.size()) - 1);
    return *leagues[index];
}

// The level counts only within the same chapter: for chapter 1, level 5, both that position and
// chapter 2, level 0 are reached, but chapter 1, level 4 is not.
bool Controller_Leaderboard::IsPositionReached(int chapter, int level) {
    const int c = Data::Manager_Save_Load::getCurrentChallenge_Chapter();
    const int l = Data::Manager_Save_Load::getCurrentChallenge_Level();
    return c > chapter || (c == chapter && l >= level);
}

bool Controller_Leaderboard::IsLeaderboardActivated() const {
    return IsPositionReached(_remoteConfig.ActivationChapter, _remoteConfig.ActivationLevel);
}

void Controller_Leaderboard::SetCurrentLocalPlayerIndexInLeaderboard(int value) {
    if (value == _currentLocalPlayerIndex) return;
    Engine::Log::Info("[Leaderboard] Player index in players list changed! Old index " +
                      std::to_string(_currentLocalPlayerIndex) + ", new index " + std::to_string(value));
    _currentLocalPlayerIndex = value;
}

void Controller_Leaderboard::TryAddLeaderboardScore() {
    if (_gameController.CurrentGameMode() != Game::GameMode::Challenge) return;
    if (!IsPositionReached(_remoteConfig.ActivationLevelChapter, _remoteConfig.ActivationLevelLevel)) return;
    const std::int32_t runScore = _scoreController.Score();
    // Remembered even when a "fixed" league ignores the run, because a later doubling adds it:
    // with a best of 500 and a run of 300 the score stays 500, and doubling makes it 800.
    _lastRunScore = runScore;
    if (_remoteConfig.ShowType == CumulativeShowType)
        ChangeLeaderboardScore(_data->PlayerLeaderboardScore + runScore, false);
    else if (_remoteConfig.ShowType == FixedShowType && _data->PlayerLeaderboardScore < runScore)
        ChangeLeaderboardScore(runScore, false);
    // Read before the setter overwrites it, so that "new_place" is logged only for a real move.
    const int oldIndex = _currentLocalPlayerIndex;
    SetCurrentLocalPlayerIndexInLeaderboard(FindLocalPlayerIndexInLeaderboard());
    if (oldIndex != _currentLocalPlayerIndex) LogLeaderboardAnalytics("new_place", "level_finish");
    Save().SaveUserData();
}

// Neither moves the player's index nor saves; the callers do both afterwards.
void Controller_Leaderboard::ChangeLeaderboardScore(std::int32_t newValue, bool isDoubleScore) {
    _data->PlayerLeaderboardScore = newValue;
    Engine::Log::Info("[Leaderboard] Leaderboard score changed! New score " + std::to_string(newValue));
    // The place is not recomputed first: the event carries the place from before the change.
    LogLeaderboardAnalytics("points", isDoubleScore ? "double_score" : "level_finish");
}

// A binary search that needs the bots in rising score order, which holds as long as the league's
// curve does not fall. For bots at 10, 20 and 30 and a player at 20, the middle bot moves lo to 2,
// the last one moves hi to 2, and the result is 2. With no bots it is 0.
int Controller_Leaderboard::FindLocalPlayerIndexInLeaderboard() const {
    const int size = static_cast<int>(_players.size());
    if (size <= 0) return 0;
    const std::int32_t score = _data->PlayerLeaderboardScore;
    // The first bot scoring more than the player: equal scores rank the player above the bot.
    int lo = 0, hi = size, mid = size / 2;
    while (true) {
        if (score >= _players[mid].Score) lo = mid + 1;
        else hi = mid;
        if (lo >= hi) return lo;
        mid = lo + (hi - lo) / 2;
    }
}

void Controller_Leaderboard::DoubleScoreHandler(std::function<void(int, int)> onAdSuccessComplete) {
    std::weak_ptr<bool> alive = _alive;
    _advertisingController.TryShowReward(
        Utils::Constants_Ads_Placements::DoubleScore,
        [this, alive, onAdSuccessComplete = std::move(onAdSuccessComplete)](bool completed) {
            auto token = alive.lock();
            // An unfinished video changes nothing, and the caller's function is not called.
            if (!token || !*token || !completed) return;
            // Added whatever the show type, also in a "fixed" league.
            ChangeLeaderboardScore(_data->PlayerLeaderboardScore + _lastRunScore, true);
            const int oldIndex = _currentLocalPlayerIndex;
            SetCurrentLocalPlayerIndexInLeaderboard(FindLocalPlayerIndexInLeaderboard());
            // A score paid for with a video is on disk at once, so a killed app keeps it.
            Save().SaveUserData();
            // Both values are indices counted from the lowest bot, so a larger one means a better
            // place.
            if (onAdSuccessComplete) onAdSuccessComplete(oldIndex, _currentLocalPlayerIndex);
            if (oldIndex != _currentLocalPlayerIndex) LogLeaderboardAnalytics("new_place", "double_score");
        },
        Utils::Constants_Ads_Placements::Leaderboard);
}

// Leagues past the end of the list reuse its last entry: with multipliers 2 and 3, league 5 gets
// 3. An empty list gives 0 and so a target of 0.
float Controller_Leaderboard::LeagueMultiplier(int k) const {
    const auto& multipliers = _remoteConfig.LeagueMultipliers;
    if (multipliers.empty()) return 0.0f;
    return multipliers[std::clamp(k, 0, static_cast<int>(multipliers.size()) - 1)];
}

// The score carries over into the new league. With 1000 points and a multiplier of 1.5 the start
// score is 1000 and the target 1500, fractions being cut off. The new values are not saved here.
void Controller_Leaderboard::ChangeLeague() {
    const std::int32_t s = _data->PlayerLeaderboardScore;
    const int k = _data->CurrentLeagueIndex + 1;
    _data->CurrentLeagueIndex = k;
    _data->ScoreWhenPlayerStartCurrentLeague = s;
    _data->ScoreToCompleteCurrentLeague = static_cast<std::int32_t>(LeagueMultiplier(k) * static_cast<float>(s));
    Engine::Log::Info("[Leaderboard] League changed! To pass this league you need to score " +
                      std::to_string(_data->ScoreToCompleteCurrentLeague) + " points");
    CreateVirtualPlayersListForCurrentLeague();
}

void Controller_Leaderboard::CreateVirtualPlayersListForCurrentLeague() {
    _players.clear();
    const auto& all = _virtualPlayersProfiles.VirtualPlayersNames();
    const auto& league = CurrentLeagueConfig();
    // The names are the first ones of the profile list, limited by its size; a negative bot count
    // gives none. The random keys change only their order.
    const size_t count = std::min(all.size(), static_cast<size_t>(std::max(0, league.BotsCountInLeague())));
    // The same league always gets the same order: a stable sort by keys drawn from its index.
    std::mt19937 random(static_cast<std::uint32_t>(_data->CurrentLeagueIndex));
    std::vector<std::pair<std::uint32_t, std::string>> keyed;
    for (size_t i = 0; i < count; ++i) keyed.emplace_back(random() & 0x7fffffffu, all[i]);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

    const int n = static_cast<int>(keyed.size());
    // Bots start one point above the player's start score, so a player entering a league with a
    // higher target ranks below all of them. With start 0 and target 1000, curve values 0, 0.5 and
    // 1 give 1, 500 and 1000.
    const float a = static_cast<float>(_data->ScoreWhenPlayerStartCurrentLeague + 1);
    const float b = static_cast<float>(_data->ScoreToCompleteCurrentLeague);
    for (int i = 0; i < n; ++i) {
        // One bot alone sits at the curve's end: i / (n - 1) would be 0 / 0.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        const float f = std::clamp(league.BotsScoreCurve().Evaluate(t), 0.0f, 1.0f);
        _players.push_back({keyed[i].second, static_cast<std::int32_t>(f * (b - a) + a)});
    }
    SetCurrentLocalPlayerIndexInLeaderboard(FindLocalPlayerIndexInLeaderboard());
}

bool Controller_Leaderboard::IsPlayerContainsGift() const {
    const auto& gift = CurrentLeagueConfig().GiftToComplete();
    return gift && _itemsController.IsPlayerContainsItem(gift->Id());
}

// A league without a gift gives nothing, and IsPlayerContainsGift then answers false.
void Controller_Leaderboard::GivePlayerGift() {
    if (const auto& gift = CurrentLeagueConfig().GiftToComplete()) _itemsController.GiveItem(gift->Id());
}

// Later leagues keep the target that ChangeLeague stored. The first one is worked out again each
// time, so a new base score or multiplier in the settings takes effect: 1000 times 1.5 gives 1500.
void Controller_Leaderboard::TryInitFirstLeague() {
    if (_data->CurrentLeagueIndex > 0) return;
    _data->ScoreToCompleteCurrentLeague =
        static_cast<std::int32_t>(LeagueMultiplier(0) * static_cast<float>(_remoteConfig.LeagueBaseScore));
}

// Repeats the constructor's last two steps in the same order; the league index and the score stay
// as they are.
void Controller_Leaderboard::PrepareCurrentLeague() {
    TryInitFirstLeague();
    CreateVirtualPlayersListForCurrentLeague();
}

// An index outside the four names gives an empty string, which then goes into the event.
std::string Controller_Leaderboard::LeagueName(int leagueIndex) {
    switch (leagueIndex) {
        case 0: return "bronze";
        case 1: return "silver";
        case 2: return "gold";
        case 3: return "diamond";
        default: return "";
    }
}

void Controller_Leaderboard::LogLeaderboardAnalytics(const std::string& action, const std::string& reason) const {
    // Turns the index, which rises with the score, into a place counted from the top: with 10
    // bots, index 10 is place 1 and index 0 is place 11.
    const int place = static_cast<int>(_players.size()) - _currentLocalPlayerIndex + 1;
    Analytics::EventLog_Game().LogLeaderboardAction(action, place, _data->PlayerLeaderboardScore,
                                                    LeagueName(_data->CurrentLeagueIndex), reason);
}

}  // namespace Vorn::Leaderboards
