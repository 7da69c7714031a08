#pragma once

#include <vector>

#include "Project/Scripts/Controllers/IController_Game.h"

namespace LevelsTest {

/// The game controller stand-in: only the mode matters to the levels and the league.
class FakeGame : public Vorn::Controllers::IController_Game {
public:
    Vorn::Game::GameMode CurrentGameMode() const override { return mode; }
    bool IsCharge() const override { return false; }
    void StartArcadeMode(const std::vector<Vorn::Data::CurrencyType>&) override {}
    void StartChallengeMode(const std::vector<Vorn::Data::CurrencyType>&) override {}
    void StartSeasonMode() override {}
    void StartSpaceMode() override {}
    void ResetGameForReward() override {}
    void ResetGame() override {}
    void StartCharge() override {}
    void ReviveGame() override {}

    Vorn::Game::GameMode mode = Vorn::Game::GameMode::Normal;
};

}  // namespace LevelsTest
