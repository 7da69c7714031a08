/*
 * Plays whole runs through the composed game: arcade runs with and without props, challenge
 * levels, and season and space starts. A test picks a mode, presses start, steers the protector
 * aside when an obstacle has to get through, drops obstacles and steps frames until a condition
 * holds or a time limit passes. Results are read from the controllers, from the entries and
 * counters the UI object collects, and from the saved preferences. The order matters: the level
 * does not start before PressStart, and the cover ignores hits until then.
 */
#include <gtest/gtest.h>

#include "Plugins/KQ/Runtime/Expansion_Prefs.h"
#include "Project/Scripts/Controllers/Controller_Gift.h"
#include "RunFixture.h"
#include "engine/json/Json.h"

namespace {

using namespace RunTest;
using Vorn::Data::CurrencyType;
using Vorn::Data::Manager_Save_Load;

class RunEndToEnd : public RunFixture {};

TEST_F(RunEndToEnd, NormalRunFromTheFirstTouchToADeathByAnObstacle) {
    Compose();
    run.game->StartArcadeMode({});
    EXPECT_EQ(ui->enableArcade, 1);
    EXPECT_EQ(mainScenePanel.starts, 1);
    EXPECT_EQ(continueManager.resets, 1);
    // The camera waits for the level-ready popup's start button.
    Frames(30);
    // Half a second without a press: had the camera started by itself, it would have left 0 by
    // now.
    EXPECT_FLOAT_EQ(CameraY(), 0.0f);
    EXPECT_FALSE(run.level->IsStarted());
    PressStart();
    EXPECT_TRUE(run.level->IsStarted());
    EXPECT_EQ(ui->homeHidden, 1);
    Frames(2);
    EXPECT_NEAR(run.cameraController->RigidBody()->Velocity().y, Vorn::Controllers::Controller_Camera::kNormalSpeed,
                1e-6);
    // With the protector out of the way, the obstacle dropped below can reach the balloon and end
    // the run.
    DragProtectorAside();
    Frames(30);
    EXPECT_GT(run.touch->ProtectorView()->GetTransform().Position().x, 1.5f) << "the drag moved the protector aside";

    DropObstacle();
    ASSERT_TRUE(RunUntil([&] { return !ui->gameOver.empty(); }, 5.0));
    EXPECT_FALSE(run.level->IsRunning());
    const int score = run.score->Score();
    EXPECT_GT(score, 0);
    // The first run beats the best of 0: a won Normal run.
    EXPECT_TRUE(ui->gameOver[0].isWin);
    EXPECT_EQ(ui->gameOver[0].levelName, "1-1");
    EXPECT_EQ(Manager_Save_Load::getBest(), score);
    EXPECT_EQ(User().WinsInEndlessMode, 1);
    // Reads the win back from the stored JSON, so it must have been written out and not merely
    // changed in memory.
    const auto saved = Engine::Json::Parse(Engine::Prefs::GetString("data"));
    EXPECT_EQ(saved["WinsInEndlessMode"], 1);

    // Back to the menu: the attempt is counted.
    run.game->ResetGame();
    EXPECT_EQ(Manager_Save_Load::getAttempt(), 2);

    // A second run that dies at once does not beat the best.
    run.game->StartArcadeMode({});
    PressStart();
    Frames(2);
    DropObstacle(1.5f);
    // The list still holds the first run's entry, so the second result is the one at index 1.
    ASSERT_TRUE(RunUntil([&] { return ui->gameOver.size() == 2; }, 5.0));
    EXPECT_FALSE(ui->gameOver[1].isWin);
    EXPECT_EQ(Manager_Save_Load::getBest(), score);
    EXPECT_EQ(User().WinsInEndlessMode, 1);
    EXPECT_NEAR(run.cameraController->RigidBody()->Velocity().y, Vorn::Controllers::Controller_Camera::kSlowSpeed, 1e-6)
        << "a lost game slows the camera";
}

TEST_F(RunEndToEnd, TheCoverTakesOneHitAndTheRunGoesOn) {
    Compose();
    run.game->StartArcadeMode({CurrencyType::Cover});
    EXPECT_TRUE(run.cover->GetSceneObject().ActiveSelf());
    // Before the first touch the cover ignores obstacles.
    Frames(2);
    Engine::SceneObject& early = DropObstacle(2.0f);
    // The obstacle may be gone after the 40 frames. The handle can be tested for that, where a
    // plain reference would dangle.
    Engine::Handle<Engine::SceneObject> earlyHandle(&early);
    Frames(40);
    EXPECT_TRUE(run.cover->GetSceneObject().ActiveSelf());
    // A leftover obstacle must not hit the cover once the run has started, or the wait below would
    // end on the wrong hit.
    if (earlyHandle) Engine::Destroy(earlyHandle.Get());
    Frames(1);

    PressStart();
    DragProtectorAside();
    Frames(30);
    Engine::Handle<Engine::SceneObject> hit(&DropObstacle());
    // The cover switching off is the sign that it took the hit.
    ASSERT_TRUE(RunUntil([&] { return !run.cover->GetSceneObject().ActiveSelf(); }, 3.0));
    // The destroyed obstacle is looked up one frame later, once the removal has gone through.
    Frames(1);
    EXPECT_FALSE(hit.IsAlive()) << "the cover destroys what it took";
    EXPECT_TRUE(run.level->IsRunning());
    EXPECT_TRUE(ui->gameOver.empty());

    // The next hit is the balloon's.
    DropObstacle();
    // The same kind of drop now ends the run, which shows that the cover is good for one hit.
    ASSERT_TRUE(RunUntil([&] { return !ui->gameOver.empty(); }, 3.0));
}

TEST_F(RunEndToEnd, AReviveBlinksInRealTimeThenReloadsTheStage) {
    Compose();
    run.game->StartArcadeMode({CurrencyType::Revive});
    PressStart();
    DragProtectorAside();
    int levelStarts = 0;
    auto sub = run.level->OnLevelStarted().Subscribe([&] { ++levelStarts; });
    // Into the run's second stage, so that a reload has somewhere to come back from.
    ASSERT_TRUE(RunUntil([&] { return run.level->CompletedStagesCount() >= 1; }, 30.0));
    // Index and id are noted before the hit, to prove later that the same stage comes back and not
    // the first or a newly chosen one.
    const int stageIndex = run.level->GetCurrentStageIndexInLevel();
    const std::string stageId = run.level->CurrentStage()->Id();
    Frames(20);
    // The camera must have left the origin, or finding it at 0 after the revive would prove
    // nothing.
    ASSERT_GT(CameraY(), 0.5f);
    const int attempts = Manager_Save_Load::getAttempt();

    DropObstacle(1.2f);
    // A time scale of 0 marks the start of the blink, from which both clocks are measured.
    ASSERT_TRUE(RunUntil([&] { return Engine::Time::TimeScale() == 0.0; }, 2.0));
    EXPECT_TRUE(run.player->IsReviveUe);
    const double blinkStart = Engine::Time::UnscaledTime();
    const double gameTimeAtBlink = Engine::Time::GameTime();
    // The UI receives the revive callback when the blink ends. Scaled time stands still until
    // then, so the 1.2 s have to be counted in unscaled time.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui->revive); }, 3.0));
    EXPECT_NEAR(Engine::Time::UnscaledTime() - blinkStart, 1.2, 0.05);
    EXPECT_NEAR(Engine::Time::GameTime(), gameTimeAtBlink, 1e-9) << "game time stood still during the blink";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);

    // The stage is played again from the origin after a new first touch.
    EXPECT_TRUE(ui->gameOver.empty());
    EXPECT_FALSE(run.player->IsRevive);
    EXPECT_EQ(Manager_Save_Load::getAttempt(), attempts + 1);
    EXPECT_FLOAT_EQ(CameraY(), 0.0f);
    EXPECT_EQ(run.level->GetCurrentStageIndexInLevel(), stageIndex);
    EXPECT_TRUE(run.level->SpawnedStages().empty()) << "the old stages are gone until the run resumes";
    EXPECT_FALSE(run.level->IsStarted());
    EXPECT_TRUE(run.touch->IsReviveUe());
    // The callback is held but not yet called, which is the countdown phase, so this press must be
    // ignored.
    run.touch->OnDown();
    EXPECT_FALSE(run.level->IsStarted()) << "a press during the countdown does nothing";
    ui->revive();  // the countdown's end presses once by itself
    EXPECT_TRUE(run.level->IsStarted());
    Frames(1);
    EXPECT_EQ(levelStarts, 2) << "the level starts again, as a restart";
    EXPECT_EQ(run.level->GetCurrentStageIndexInLevel(), stageIndex);
    ASSERT_NE(run.level->CurrentStage(), nullptr);
    EXPECT_EQ(run.level->CurrentStage()->Id(), stageId);
    // The height depends on the stage alone: 10 for stage_short, 20 for another. A stage still
    // stacked on the ones passed before the hit would not be at this height.
    const float expectedY = stageId == "stage_short" ? 10.0f : 20.0f;
    EXPECT_FLOAT_EQ(run.level->CurrentStage()->GetTransform().Position().y, expectedY) << "placed as a first stage";
    Frames(30);
    EXPECT_GT(CameraY(), 0.5f);

    // The prop is spent: the next hit ends the run.
    DropObstacle(1.5f);
    ASSERT_TRUE(RunUntil([&] { return !ui->gameOver.empty(); }, 3.0));
}

TEST_F(RunEndToEnd, AChargeClimbsFastWithoutDyingForFiveSecondsOfGameTime) {
    Compose();
    run.game->StartArcadeMode({CurrencyType::Charge});
    EXPECT_TRUE(run.game->IsCharge());
    PressStart();
    DragProtectorAside();
    Frames(20);
    // Taken right before the charge begins, since the 5 s are counted in game time from
    // StartCharge.
    const double start = Engine::Time::GameTime();
    run.game->StartCharge();
    EXPECT_TRUE(run.player->IsStartCharge);
    EXPECT_TRUE(run.player->Charge->ActiveSelf());
    Frames(2);
    EXPECT_NEAR(run.cameraController->RigidBody()->Velocity().y, Vorn::Controllers::Controller_Camera::kQuickSpeed,
                1e-5);
    DropObstacle(1.5f);
    // One second, well inside the charge, so a hit in this time must not end the run.
    Frames(60);
    EXPECT_TRUE(ui->gameOver.empty()) << "an obstacle cannot end a charge";
    // About 4 s of the charge remain here, so the 6 s limit leaves a margin.
    ASSERT_TRUE(RunUntil([&] { return !run.player->IsStartCharge; }, 6.0));
    EXPECT_NEAR(Engine::Time::GameTime() - start, 5.0, 0.05);
    EXPECT_FALSE(run.player->Charge->ActiveSelf());
    // No extra frame runs after the flag drops: the speed has to be normal again by the time the
    // charge counts as over.
    EXPECT_NEAR(run.cameraController->RigidBody()->Velocity().y, Vorn::Controllers::Controller_Camera::kNormalSpeed,
                1e-5);
}

TEST_F(RunEndToEnd, ScoreIsTwiceTheHeightClimbedInTheStageTruncated) {
    Compose();
    run.game->StartArcadeMode({});
    float stageStart = 0.0f;
    int completedBefore = 0;
    // At each stage start, notes the camera height and the points from passed stages, which the
    // checks below use as their base.
    auto sub = run.level->OnStageStarted().Subscribe([&] {
        stageStart = CameraY();
        completedBefore = run.score->Score() - run.score->StageScore();
    });
    // Obstacles must not end the run, as three full stages have to be passed.
    SROptions::IsImmune = true;
    PressStart();
    int checked = 0;
    // Three stages: the stage score follows the camera, and passed stages add up.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The checks sit inside the wait condition, so they run each time it is polled. A
            // camera 3.7 units above the stage start gives 7.4, cut to 7.
            EXPECT_EQ(run.score->StageScore(), static_cast<int>((CameraY() - stageStart) * 2.0f))
                << "at y " << CameraY();
            EXPECT_EQ(run.score->Score(), completedBefore + run.score->StageScore());
            ++checked;
            return run.level->CompletedStagesCount() >= 3;
        },
        60.0));
    // Guards against a wait that ended after a few polls and so compared almost nothing.
    EXPECT_GT(checked, 300);
    EXPECT_GT(run.score->Score(), 0);
}

// Selects the challenge level to win; the last level of a chapter also moves the player to the
// next chapter.
struct ChallengeCase {
    const char* name;
    bool lastLevelOfChapter;
};

class ChallengeWin : public RunFixture, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengeWin, GrantsTheRewardCountsTheLevelAndAdvancesThePosition) {
    // The settings are in place before Compose builds the objects that may read them. The reward
    // of 75 is the amount checked against the gold below.
    Settings({{"win_reward", "75"}, {"pallets_pattern_show", "false"}});
    Compose();
    const int levelsInChapter = static_cast<int>(levels->GetChallengeConfig_Chapter(0).Levels.size());
    // Levels are counted from 0 and shown from 1: in a chapter of 5 the last one has index 4 and
    // is named 1-5.
    const int level = GetParam().lastLevelOfChapter ? levelsInChapter - 1 : 0;
    Manager_Save_Load::SetCurrentChallenge_Level(level);
    const int npc = Manager_Save_Load::getCurrentChallenge_Npc();
    // Gold and opponent are noted before the run, so the checks compare changes and need no fixed
    // starting values.
    const int gold = Vorn::Data::Manager_Save::Instance()->GetCurrency(CurrencyType::Gold);
    SROptions::IsImmune = true;  // the debug immunity: nothing but the climb decides

    run.game->StartChallengeMode({});
    EXPECT_EQ(VESTRA::Core::VESTRA::IsIgnoreTemporary, GetParam().lastLevelOfChapter);
    PressStart();
    double gameEnd = -1;
    // Notes when the level ended, so that the delay until the game-over screen can be measured in
    // game time.
    auto sub = run.level->OnGameEnd().Subscribe([&](bool) { gameEnd = Engine::Time::GameTime(); });
    ASSERT_TRUE(RunUntil([&] { return !ui->gameOver.empty(); }, 120.0));
    EXPECT_EQ(panel.initGameContent, 1);
    EXPECT_TRUE(ui->gameOver[0].isWin);
    EXPECT_EQ(ui->gameOver[0].levelName, "1-" + std::to_string(level + 1)) << "named before the position moves";
    EXPECT_EQ(Vorn::Data::Manager_Save::Instance()->GetCurrency(CurrencyType::Gold), gold + 75);
    EXPECT_EQ(KQ::Expansion::PrefGet<int>("LevelCount", 0), 1);
    const auto* gift = container->TryResolve<Vorn::Controllers::Controller_Gift>();
    // TryResolve can return null, and the pointer is used in both branches below.
    ASSERT_NE(gift, nullptr);
    if (GetParam().lastLevelOfChapter) {
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Chapter(), 1);
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Level(), 0);
        EXPECT_NE(Manager_Save_Load::getCurrentChallenge_Npc(), npc) << "a cleared chapter brings a new opponent";
        // The beaten opponent is the sole entry in the stored list.
        EXPECT_EQ(KQ::Expansion::PreListfGet<int>("Npcs"), std::vector<int>{npc});
        EXPECT_TRUE(gift->IsClearChapter());
        // 0.5 s, then 3.5 s of confetti.
        EXPECT_NEAR(ui->gameOver[0].gameTime - gameEnd, 4.0, 0.05);
    } else {
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Chapter(), 0);
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Level(), 1);
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Npc(), npc);
        EXPECT_FALSE(gift->IsClearChapter());
        // Within a chapter there is no confetti, so just the first 0.5 s passes. The tolerance of
        // 0.05 s is three frames.
        EXPECT_NEAR(ui->gameOver[0].gameTime - gameEnd, 0.5, 0.05);
    }
    const auto saved = Engine::Json::Parse(Engine::Prefs::GetString("data"));
    EXPECT_EQ(saved["CurrencyDictionary"]["Gold"], gold + 75) << "the record was saved";
}

// Runs the test once per case and uses the name field as its suffix, so it must be unique and a
// valid test name.
INSTANTIATE_TEST_SUITE_P(Levels, ChallengeWin,
                         ::testing::Values(ChallengeCase{"FirstLevel", false},
                                           ChallengeCase{"LastLevelOfChapter", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(RunEndToEnd, SeasonAndSpaceRunsDoNotKeepThePreviousRunsProps) {
    Compose();
    run.game->StartArcadeMode({CurrencyType::Cover, CurrencyType::Revive, CurrencyType::Charge});
    EXPECT_TRUE(run.cover->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(run.player->IsRevive);
    EXPECT_TRUE(run.game->IsCharge());
    // Stops the level without ResetGame, so clearing the props is left to the start of the next
    // mode.
    run.level->StopProcessLevel();
    run.game->StartSeasonMode();
    EXPECT_EQ(ui->enableSeason, 1);
    EXPECT_FALSE(run.cover->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(run.player->IsRevive);
    EXPECT_FALSE(run.game->IsCharge());
    run.level->StopProcessLevel();
    // The season start has already switched the cover off. It is put on again here, or the check
    // after StartSpaceMode would pass without testing anything.
    run.game->StartArcadeMode({CurrencyType::Cover});
    run.level->StopProcessLevel();
    run.game->StartSpaceMode();
    EXPECT_FALSE(run.cover->GetSceneObject().ActiveSelf());
}

}  // namespace
