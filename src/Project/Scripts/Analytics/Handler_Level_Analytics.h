#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Project/Scripts/Game/GameMode.h"

namespace Vorn::Data {
class UserData;
}

namespace Vorn::Analytics {

class Handler_Firebase_Analytics;

/// What the level analytics read of the run and where they offer their placements: the game
/// controller's mode, the score keeper's scores, the skins controller's equipped skins and the
/// ad facade's interstitial gate. The composition root fills it; an empty entry reads as 0, "" or
/// Normal, and the placements go to the SDK's ad facade.
struct Sources_Level_Analytics {
    std::function<Game::GameMode()> CurrentGameMode;
    std::function<int()> Score;
    std::function<int()> StageScore;
    std::function<std::string()> CurrentBalloonSkinId;
    std::function<std::string()> CurrentProtectorSkinId;
    /// The gate's TryShowInterstitial for the placement: no completion, not forced, not app-open.
    /// Empty: the SDK's ad facade.
    std::function<void(const std::string& placement)> TryShowInterstitial;
    /// The event log written to; the SDK analytics component's when empty.
    std::function<Handler_Firebase_Analytics&()> EventLog;
};

/// Turns the level runner's level and stage starts and finishes into game event-log entries and
/// offers the interstitial placements "StageStart" and "StageWin". One per game scene; main thread.
class Handler_Level_Analytics {
public:
    static constexpr const char* PlacementStageStart = "StageStart";
    static constexpr const char* PlacementStageWin = "StageWin";

    explicit Handler_Level_Analytics(Sources_Level_Analytics sources);

    void OnLevelStartHandler(const std::string& levelName, int levelNumber, bool isRestart);
    void OnLevelFinishHandler(const std::string& levelName, int completedStagesCount, bool isWin, int levelNumber);
    void OnStageStartHandler(const std::string& levelName, const std::string& stageName, int stageNumber,
                             int levelNumber, bool isRestart);
    void OnStageFinishHandler(int stageCompletionPercentage, const std::string& levelName, const std::string& stageName,
                              int stageNumber, int levelNumber);
    /// Notes the ids of the equipped balloon and protector skins.
    void UpdateEnvIds();

    /// The mode's name as analytics send it.
    static std::string ModeName(Game::GameMode mode);

private:
    Game::GameMode Mode() const;
    Handler_Firebase_Analytics& Log() const;
    void Offer(const char* placement) const;
    int PlayedCount(bool increment);

    Sources_Level_Analytics _sources;
    Data::UserData* _userData = nullptr;
    std::string _balloonId;
    std::string _protectorId;
    std::int64_t _stageStartTicks = 0;
    std::int64_t _ticksWhenLevelStart = 0;
    int _continueLevelCount = 0;
    int _continueStageCount = 0;
};

}  // namespace Vorn::Analytics
