/*
 * Turns level and stage notifications into log entries, adding elapsed time, retry counts, skin
 * ids and scores. A start must come before its finish, because it stores the ticks from which the
 * finish measures time. The level handlers refresh the skin ids, and the stage finish reuses them.
 * Stage starts and stage wins also offer an interstitial once their entry is queued, while a level
 * finish reports to the SDK as well.
 */
#include "Project/Scripts/Analytics/Handler_Level_Analytics.h"

#include "Plugins/KQ/Runtime/DateTime.h"
#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"

namespace Vorn::Analytics {
namespace {

std::int64_t NowTicks() { return KQ::DateTime::UtcNow().Ticks(); }

// Drops the fraction, so 2.9 seconds counts as 2.
int WholeSecondsSince(std::int64_t ticks) {
    return static_cast<int>((NowTicks() - ticks) / KQ::TimeSpan::TicksPerSecond);
}

// Lets a source be left unset: the fallback then stands in, such as a score of 0 or Normal mode.
template <class T>
T Read(const std::function<T()>& source, T fallback) {
    return source ? source() : fallback;
}

}  // namespace

Handler_Level_Analytics::Handler_Level_Analytics(Sources_Level_Analytics sources) : _sources(std::move(sources)) {}

std::string Handler_Level_Analytics::ModeName(Game::GameMode mode) {
    switch (mode) {
        case Game::GameMode::Normal: return "Normal";
        case Game::GameMode::Challenge: return "Challenge";
        case Game::GameMode::Season: return "Season";
        case Game::GameMode::Space: return "Space";
    }
    // A mode without a name above is logged as its number, so a value of 7 gives "7".
    return std::to_string(static_cast<int>(mode));
}

Game::GameMode Handler_Level_Analytics::Mode() const { return Read(_sources.CurrentGameMode, Game::GameMode::Normal); }

Handler_Firebase_Analytics& Handler_Level_Analytics::Log() const {
    return _sources.EventLog ? _sources.EventLog() : EventLog_Game();
}

void Handler_Level_Analytics::Offer(const char* placement) const {
    if (_sources.TryShowInterstitial) _sources.TryShowInterstitial(placement);
    else VESTRA::Core::VESTRAAds::Instance().TryShowInterstitial(placement, nullptr, false, false);
}

// The record is looked up on first use and the pointer kept, so it must stay valid for as long as
// this handler is used. Passing false reads the current mode's count without asking for an
// increment.
int Handler_Level_Analytics::PlayedCount(bool increment) {
    if (!_userData) _userData = &Data::Manager_Save::Instance()->UserData();
    return _userData->GetPlayedLevelsCount(Mode(), increment);
}

void Handler_Level_Analytics::UpdateEnvIds() {
    if (!_userData) _userData = &Data::Manager_Save::Instance()->UserData();
    _balloonId = Read(_sources.CurrentBalloonSkinId, std::string());
    _protectorId = Read(_sources.CurrentProtectorSkinId, std::string());
}

void Handler_Level_Analytics::OnLevelStartHandler(const std::string& levelName, int levelNumber, bool isRestart) {
    // Counts restarts in a row: a fresh start gives 0, two restarts after it give 1 and then 2,
    // and the next fresh start returns to 0.
    _continueLevelCount = isRestart ? _continueLevelCount + 1 : 0;
    UpdateEnvIds();
    _ticksWhenLevelStart = NowTicks();
    // The first level of every game counts one more game of the mode.
    const int modeStartCount = PlayedCount(levelNumber == 1 && !isRestart);
    Log().LogLevelStartEvent(levelName, _balloonId, _protectorId, ModeName(Mode()), levelNumber, modeStartCount);
}

void Handler_Level_Analytics::OnLevelFinishHandler(const std::string& levelName, int completedStagesCount, bool isWin,
                                                   int levelNumber) {
    UpdateEnvIds();
    const int time = WholeSecondsSince(_ticksWhenLevelStart);
    const int points = Read(_sources.Score, 0);
    const int savedBest = Data::Manager_Save_Load::getBest();
    // A tie is not a new best: with 500 saved, 500 points log best 500 and is_best 0, while 800
    // points log 800 and 1.
    const bool isBest = points > savedBest;
    const Game::GameMode mode = Mode();
    // Outside Challenge mode the result is "end" for wins and losses alike.
    const std::string result = mode != Game::GameMode::Challenge ? "end" : (isWin ? "win" : "lose");
    Log().LogLevelFinishEvent(levelName, _balloonId, _protectorId, time, completedStagesCount, points,
                              _continueLevelCount, ModeName(mode), isBest ? points : savedBest, isBest ? 1 : 0, result,
                              levelNumber, PlayedCount(false));
    // Reset after the entry has used the count. A loss keeps it, so a restart goes on counting.
    if (isWin) _continueLevelCount = 0;
    VESTRA::Internal::Tracker_Conversion_Value::Instance().OnLevel(isWin ? VESTRA::Analytics::LevelStatus::Success
                                                                         : VESTRA::Analytics::LevelStatus::Fail);
    // The SDK's level hooks hear of challenge levels, numbered from 1: a win passes the level it
    // opens, a loss the level lost. The saved position moves on after this report.
    auto* root = VESTRA::Core::VESTRA::Instance();
    if (mode != Game::GameMode::Challenge || !root) return;
    // With a saved position of 4 the level played is 5: a win passes 6 and a loss passes 5.
    const int level = Data::Manager_Save_Load::getCurrentChallenge_Level() + 1;
    if (isWin) root->OnLevelWin(level + 1);
    else root->OnLevelLose(level);
}

void Handler_Level_Analytics::OnStageStartHandler(const std::string& levelName, const std::string& stageName,
                                                  int stageNumber, int levelNumber, bool isRestart) {
    // Stage restarts have their own counter, separate from the level's.
    _continueStageCount = isRestart ? _continueStageCount + 1 : 0;
    _stageStartTicks = NowTicks();
    Log().LogStageStartEvent(levelName, ModeName(Mode()), stageName, stageNumber, levelNumber, PlayedCount(false));
    Offer(PlacementStageStart);
}

void Handler_Level_Analytics::OnStageFinishHandler(int stageCompletionPercentage, const std::string& levelName,
                                                   const std::string& stageName, int stageNumber, int levelNumber) {
    const int time = WholeSecondsSince(_stageStartTicks);
    const int points = Read(_sources.StageScore, 0);
    // Just 100 counts as a win; 99 is logged as "lose".
    const bool won = stageCompletionPercentage == 100;
    Log().LogStageFinishEvent(levelName, _balloonId, _protectorId, time, stageCompletionPercentage, points,
                              _continueStageCount, ModeName(Mode()), stageName, won ? "win" : "lose", stageNumber,
                              levelNumber, PlayedCount(false));
    // A lost stage keeps its restart count and offers no interstitial.
    if (!won) return;
    _continueStageCount = 0;
    Offer(PlacementStageWin);
}

}  // namespace Vorn::Analytics
