#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Arcade_Level.h"
#include "Project/Scripts/Configs/IArcadeController_Level.h"
#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "engine/reactive/IDisposable.h"

namespace Vorn::Controllers {
class IController_Game;
class IController_Level;
}  // namespace Vorn::Controllers

namespace Vorn::Configs {

class Provider_Arcade_Level_Configs;

/// Decides the arcade levels of each Normal game: levels with a fixed place in their order from
/// the last resume point, then the random pool in a weighted order; and moves each level's
/// adaptive progress as it is started, won and lost.
class Controller_Arcade_Levels : public IArcadeController_Level, public Engine::IDisposable {
public:
    using Interfaces = Engine::Interfaces<IArcadeController_Level, Engine::IDisposable>;
    using Dependencies = Engine::Dependencies<Provider_Arcade_Level_Configs&, Controllers::IController_Level&,
                                              Controllers::IController_Game&>;

    Controller_Arcade_Levels(Provider_Arcade_Level_Configs& provider, Controllers::IController_Level& levelController,
                             Controllers::IController_Game& gameController);
    ~Controller_Arcade_Levels() override;

    void CreateLevelsConfigsArray() override;
    std::shared_ptr<Config_Level> GetCurrentConfig() const override;
    void Dispose() override;

    /// The sequence of the current game, in play order.
    const std::vector<std::shared_ptr<Config_Arcade_Level>>& Sequence() const { return _sequence; }
    int CurrentIndex() const { return _currentIndex; }

    // the steps of a sequence, public so each rule can be checked on its own
    /// Unlocked and within its finish limits.
    static bool IsEligible(const Config_Arcade_Level& record, int arcadePlayedCount, int levelWinInArcadeCount);
    /// Corrects Progress into its range and sets ProgressValue.
    static void UpdateProgressValue(Config_Arcade_Level& record);
    /// The curve of the record's coefficients at its ProgressValue, corrected into its range.
    static void UpdateProbability(Config_Arcade_Level& record);
    /// Resume or first level, fixed places, the weighted random pool, then the places before the resume level.
    static std::vector<std::shared_ptr<Config_Arcade_Level>> RestoreConfigsSequence(
        const std::vector<std::shared_ptr<Config_Arcade_Level>>& eligible, const std::string& lastSavedLevelId);

private:
    void OnLevelStartHandler();
    void OnLevelFinishHandler(bool isWin);
    void OnGameEndHandler(bool isWin);
    /// The saved record of the runner's current level; null (logged) when it has none.
    std::shared_ptr<Config_Arcade_Level> FindSavedRecord(const char* handler) const;

    Provider_Arcade_Level_Configs& _provider;
    Controllers::IController_Level& _levelController;
    Controllers::IController_Game& _gameController;
    std::vector<std::shared_ptr<Config_Arcade_Level>> _sequence;
    int _currentIndex = 0;
    std::vector<std::string> _startedThisGame;
    std::vector<std::string> _wonThisGame;
    Engine::Subscription _levelStarted;
    Engine::Subscription _levelFinished;
    Engine::Subscription _gameEnd;
};

}  // namespace Vorn::Configs
