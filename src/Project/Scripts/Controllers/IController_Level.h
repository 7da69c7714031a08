#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Project/Scripts/Game/GameMode.h"
#include "engine/core/Event.h"

namespace Vorn::Stages {
class BaseStage;
}
namespace Vorn::Configs {
class Config_Level;
}

namespace Vorn::Controllers {

/// The level runner as its listeners and callers see it: level and stage events, the running
/// state, counts and indexes of the game in progress. Implemented by the scene's level runner.
class IController_Level {
public:
    virtual ~IController_Level() = default;

    /// Set by an obstacle piece that has come down to the camera's height; cleared when a game
    /// starts; read by the head-up display. Reachable as Controller_Level::IsCollider too.
    static inline bool IsCollider = false;

    // events
    /// A level begins (also on a restart).
    virtual Engine::Event<>& OnLevelStarted() = 0;
    /// A stage has been spawned and placed.
    virtual Engine::Event<>& OnStageStarted() = 0;
    /// After each stage, with whether the camera passed it.
    virtual Engine::Event<bool>& OnStageFinished() = 0;
    /// A level ends, with whether it was won.
    virtual Engine::Event<bool>& OnLevelFinished() = 0;
    /// After each passed stage while the level still runs.
    virtual Engine::Event<>& OnLevelRunning() = 0;
    /// Once when the game ends, with the game's result.
    virtual Engine::Event<bool>& OnGameEnd() = 0;

    // state
    virtual Stages::BaseStage* CurrentStage() const = 0;
    virtual std::shared_ptr<Configs::Config_Level> CurrentConfig_Level() const = 0;
    virtual int ChallengeStageCount() const = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetIsStarted(bool isStarted) = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsChapterMaxLevel() const = 0;
    virtual int CompletedStagesCount() const = 0;
    virtual int CompletedLevelsCount() const = 0;

    // operations
    virtual void StartProcessLevel(Game::GameMode gameMode, bool startAfterClick, bool isRestart) = 0;
    virtual void StopProcessLevel() = 0;
    virtual void ResetValues() = 0;
    virtual void ReloadLastStageForReward() = 0;
    virtual int GetCurrentStageCompletionPercentage() const = 0;
    virtual int GetCurrentStageIndexInLevel() const = 0;
    virtual bool IsPlayerWinGame() const = 0;
    /// 1-based number of the level within this game.
    virtual int CurrentLevelNumber() const = 0;
    /// 0-based index of the current stage within its level.
    virtual int CurrentStageInLevelIndex() const = 0;
    virtual void DoTween_VornBgLight() = 0;
    virtual void DoTween_SmileSkeleton() = 0;
    /// Back heights of the random stages of the current Challenge level; none when there are none.
    virtual std::optional<std::vector<float>> GetAllLevelHeight() const = 0;
    virtual void SetMaskActive(bool isActive) = 0;
    virtual int GetStageCount() const = 0;
};

}  // namespace Vorn::Controllers
