#pragma once

#include <vector>

#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/Game/GameMode.h"

namespace Vorn::Controllers {

/// The game flow as the interface and the gameplay services see it. Implemented by the scene's
/// game controller.
class IController_Game {
public:
    virtual ~IController_Game() = default;

    virtual Game::GameMode CurrentGameMode() const = 0;
    virtual bool IsCharge() const = 0;
    virtual void StartArcadeMode(const std::vector<Data::CurrencyType>& currencyTypes) = 0;
    virtual void StartChallengeMode(const std::vector<Data::CurrencyType>& currencyTypes) = 0;
    virtual void StartSeasonMode() = 0;
    virtual void StartSpaceMode() = 0;
    virtual void ResetGameForReward() = 0;
    virtual void ResetGame() = 0;
    virtual void StartCharge() = 0;
    virtual void ReviveGame() = 0;
};

}  // namespace Vorn::Controllers
