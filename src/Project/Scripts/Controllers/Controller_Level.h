#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Level.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class SceneObject;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine
namespace Vorn::Analytics {
class Handler_Level_Analytics;
}
namespace Vorn::Configs {
class IArcadeController_Level;
class IProvider_Level_Configs;
class Parser_Configs;
}  // namespace Vorn::Configs
namespace Vorn::Game {
class Controller_Score;
}
namespace Vorn::UI {
class IPanel_Arcade_Game;
class SpriteGradientOptimized;
class UIManager;
}  // namespace Vorn::UI

namespace Vorn::Controllers {

class Controller_Camera;

/// The level runner: for the current mode it takes one level after another, spawns each level's
/// stages one at a time on top of each other, waits each frame until the climbing camera has passed
/// the current stage, raises the level and stage events, reports progress to the level analytics
/// and decides the end of a level and of the game. In Challenge it also sizes and colours the level
/// background and decorates a chapter's last level. One routine per game; main thread only.
class Controller_Level : public Engine::Clonable<Controller_Level>,
                         public IController_Level,
                         public Engine::IInjectable {
public:
    using Interfaces = Engine::Interfaces<IController_Level>;

    /// Height of a run's first stage, unless it is the short stage.
    static constexpr float StarPointY = 20.0f;
    static constexpr float kShortStageY = 10.0f;
    static constexpr const char* kShortStageId = "stage_short";
    /// Outside Challenge at most this many stages stay after a spawn.
    static constexpr int kMaxKeptStages = 3;
    // Challenge background: vertical scale = base + kBackgroundScalePerStage x stages.
    static constexpr float kBackgroundScalePerStage = 16.5f;
    static constexpr float kBackgroundBase = 20.0f;
    static constexpr float kBackgroundBaseLastLevel = 5.0f;

    Controller_Level() = default;

    void Construct(Configs::IProvider_Level_Configs& levelConfigs, Analytics::Handler_Level_Analytics& analytics,
                   Controller_Camera& cameraController, Configs::IArcadeController_Level& arcadeLevels,
                   UI::IPanel_Arcade_Game& arcadeGamePanel, Game::Controller_Score& scoreController,
                   Configs::Parser_Configs& parser, UI::UIManager& uiManager);
    void InjectDependencies(Engine::DiContainer& container) override;

    // IController_Level: events
    Engine::Event<>& OnLevelStarted() override { return _onLevelStarted; }
    Engine::Event<>& OnStageStarted() override { return _onStageStarted; }
    Engine::Event<bool>& OnStageFinished() override { return _onStageFinished; }
    Engine::Event<bool>& OnLevelFinished() override { return _onLevelFinished; }
    Engine::Event<>& OnLevelRunning() override { return _onLevelRunning; }
    Engine::Event<bool>& OnGameEnd() override { return _onGameEnd; }

    // IController_Level: state
    Stages::BaseStage* CurrentStage() const override { return _currentStage.Get(); }
    std::shared_ptr<Configs::Config_Level> CurrentConfig_Level() const override { return _currentConfig; }
    int ChallengeStageCount() const override { return _challengeStageCount; }
    bool IsStarted() const override { return _isStarted; }
    void SetIsStarted(bool isStarted) override { _isStarted = isStarted; }
    bool IsRunning() const override { return _isRunning; }
    bool IsChapterMaxLevel() const override { return _isChapterMaxLevel; }
    int CompletedStagesCount() const override { return _completedStagesCount; }
    int CompletedLevelsCount() const override { return _completedLevelsCount; }
    int CurrentLevelNumber() const override { return _levelNumber; }
    int CurrentStageInLevelIndex() const override { return _stageInLevel; }

    // IController_Level: operations
    void StartProcessLevel(Game::GameMode gameMode, bool startAfterClick, bool isRestart) override;
    void StopProcessLevel() override;
    void ResetValues() override;
    void ReloadLastStageForReward() override;
    int GetCurrentStageCompletionPercentage() const override;
    int GetCurrentStageIndexInLevel() const override { return _stageInLevel; }
    bool IsPlayerWinGame() const override;
    void DoTween_VornBgLight() override;
    void DoTween_SmileSkeleton() override;
    std::optional<std::vector<float>> GetAllLevelHeight() const override;
    void SetMaskActive(bool isActive) override;
    int GetStageCount() const override;

    // debug options
    void ForceFinishGame(bool isWin);
    void SetGameUI(bool isActive);
    bool CheckChapterAndLevel(int chapter, int level) const;
    bool IsPlayerWinLastLevel(Game::GameMode mode, int lastStageInLevelIndex) const;

    /// Stages on screen now, oldest first.
    std::vector<Stages::BaseStage*> SpawnedStages() const;

    // scene references
    Engine::Handle<Engine::SceneObject> _levelBackground;
    Engine::Handle<UI::SpriteGradientOptimized> _levelBackgroundGradient;
    Engine::Handle<Engine::SceneObject> _finalLevelBackground;
    Engine::Handle<Engine::SkeletonAnimation> _lightSkeleton;
    Engine::Handle<Engine::SkeletonAnimation> _smileSkeleton;
    std::vector<Engine::Handle<Engine::SceneObject>> _gameUI;
    Engine::Handle<Engine::SceneObject> _mask;
    Engine::Handle<UI::SpriteGradientOptimized> _maskGradient;
    Engine::Handle<Engine::SpriteRenderer> _bottomDecoration;

protected:
    void OnDestroy() override;

private:
    Engine::Routine LevelRoutine(Game::GameMode mode, bool startAfterClick, bool isRestart);
    void SetUpChallengeBackground();
    /// Spawns and places the stage of the current index; null when the level names none there.
    Stages::BaseStage* SpawnStage();
    void ShiftBackToOrigin(bool completed);
    void ProcessFinishGame();
    float CameraHeight() const;
    std::string LevelId() const;

    Configs::IProvider_Level_Configs* _levelConfigs = nullptr;
    Analytics::Handler_Level_Analytics* _analytics = nullptr;
    Controller_Camera* _cameraController = nullptr;
    Configs::IArcadeController_Level* _arcadeLevels = nullptr;
    UI::IPanel_Arcade_Game* _arcadeGamePanel = nullptr;
    Game::Controller_Score* _scoreController = nullptr;
    Configs::Parser_Configs* _parser = nullptr;
    UI::UIManager* _uiManager = nullptr;

    Engine::Event<> _onLevelStarted;
    Engine::Event<> _onStageStarted;
    Engine::Event<bool> _onStageFinished;
    Engine::Event<bool> _onLevelFinished;
    Engine::Event<> _onLevelRunning;
    Engine::Event<bool> _onGameEnd;

    Game::GameMode _mode = Game::GameMode::Normal;
    Engine::Handle<Stages::BaseStage> _currentStage;
    std::shared_ptr<Configs::Config_Level> _currentConfig;
    int _challengeStageCount = 0;
    bool _isStarted = false;
    bool _isRunning = false;
    int _completedStagesCount = 0;
    int _completedLevelsCount = 0;
    bool _isChapterMaxLevel = false;
    int _stageInLevel = 0;
    int _stageInGame = 0;
    int _levelNumber = 0;
    float _stageStartHeight = 0.0f;
    std::vector<Engine::Handle<Stages::BaseStage>> _spawnedStages;
    Configs::StageTemplates _randomStages;
    Engine::RoutineHandle _levelRoutine;

    VORN_SCENE_FIELDS(_levelBackground, _levelBackgroundGradient, _finalLevelBackground, _lightSkeleton, _smileSkeleton,
                      _gameUI, _mask, _maskGradient, _bottomDecoration)
};

}  // namespace Vorn::Controllers
