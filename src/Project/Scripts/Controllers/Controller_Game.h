#pragma once

#include <string>
#include <vector>

#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/Game/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
}
namespace Vorn::Configs {
class IArcadeController_Level;
class IProvider_Level_Configs;
class IProvider_Npc;
}  // namespace Vorn::Configs
namespace Vorn::Game {
class Controller_Score;
class Handler_Best_Line;
}  // namespace Vorn::Game
namespace Vorn::UI {
class IMainScenePanel;
class IManager_Continue;
class UIManager;
}  // namespace Vorn::UI

namespace Vorn::Controllers {

class IController_Level;
class Controller_Camera;
class Controller_Gift;
class Controller_Player;
class Controller_Popup;
class Controller_Touch;

/// The game flow of the game scene: starts a run in each mode with the props chosen for it, runs
/// the charge, the revive and the continue, applies the results when the level runner reports the
/// end of the game (bests, attempts, challenge progress and reward, the next opponent, the gift
/// flag, saving) and hands the end of the run to the game-flow coordinator.
class Controller_Game : public Engine::Clonable<Controller_Game>, public IController_Game, public Engine::IInjectable {
public:
    using Interfaces = Engine::Interfaces<IController_Game>;

    /// Game seconds of the charge's quick climb.
    static constexpr double kChargeSeconds = 5.0;
    /// Game seconds of confetti after the last level of a chapter.
    static constexpr double kConfettiSeconds = 3.5;
    /// Game seconds between a won challenge level and the end-of-run flow (besides the confetti).
    static constexpr double kChallengeWinPause = 0.5;
    /// Seconds of the camera background's colour change.
    static constexpr float kBackgroundFadeSeconds = 0.5f;

    Controller_Game() = default;

    void Construct(IController_Level& levelController, UI::UIManager& uiManager, Controller_Gift& giftController,
                   Controller_Player& playerController, Controller_Camera& cameraController,
                   Configs::IProvider_Level_Configs& levelConfigs, UI::IManager_Continue& continueManager,
                   Game::Controller_Score& scoreController, Configs::IArcadeController_Level& arcadeLevels,
                   Game::Handler_Best_Line& bestLine, Controller_Touch& touchController,
                   Controller_Popup& popupController, Configs::IProvider_Npc& npcs,
                   UI::IMainScenePanel& mainScenePanel);
    void InjectDependencies(Engine::DiContainer& container) override;

    // IController_Game
    Game::GameMode CurrentGameMode() const override { return _currentGameMode; }
    bool IsCharge() const override { return _isCharge; }
    void StartArcadeMode(const std::vector<Data::CurrencyType>& currencyTypes) override;
    void StartChallengeMode(const std::vector<Data::CurrencyType>& currencyTypes) override;
    void StartSeasonMode() override;
    void StartSpaceMode() override;
    void ResetGameForReward() override;
    void ResetGame() override;
    void StartCharge() override;
    void ReviveGame() override;

    /// The camera background takes the colour of a stage of the current mode.
    void SetCameraColorToStageBackground(int stageIndex, bool isRestart);

    /// Runs started since the scene was composed (a continue or a revive is not a new run).
    int RunsStarted() const { return _runsStarted; }

protected:
    void OnDestroy() override;

private:
    void UseProp(const std::vector<Data::CurrencyType>& currencyTypes);
    void ClearProps();
    void StartGame(bool startAfterClick);
    void IncreaseAttempt();
    void OnLevelFinished(bool isWin);
    void OnGameEnd(bool isWin);
    void OnGameReset(Game::GameMode mode, bool isWin);
    void ChangeOpponent();
    Engine::Routine ChargeRoutine();
    Engine::Routine GameEndRoutine(bool isWin);
    Engine::Routine Confetti();

    Game::GameMode _currentGameMode = Game::GameMode::Normal;
    bool _isCharge = false;
    int _runsStarted = 0;

    IController_Level* _levelController = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Controller_Gift* _giftController = nullptr;
    Controller_Player* _playerController = nullptr;
    Controller_Camera* _cameraController = nullptr;
    Configs::IProvider_Level_Configs* _levelConfigs = nullptr;
    UI::IManager_Continue* _continueManager = nullptr;
    Game::Controller_Score* _scoreController = nullptr;
    Configs::IArcadeController_Level* _arcadeLevels = nullptr;
    Game::Handler_Best_Line* _bestLine = nullptr;
    Controller_Touch* _touchController = nullptr;
    Controller_Popup* _popupController = nullptr;
    Configs::IProvider_Npc* _npcs = nullptr;
    UI::IMainScenePanel* _mainScenePanel = nullptr;

    Engine::RoutineHandle _chargeRoutine;
    Engine::Subscription _levelFinished;
    Engine::Subscription _gameEnd;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::Controllers
