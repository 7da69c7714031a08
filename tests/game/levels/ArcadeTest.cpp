/*
 * Covers the arcade level rules in two layers. ArcadeRulesTest calls the controller's static
 * functions on hand-made records: progress is corrected first, a curve turns it into a
 * probability, and that weight decides where pool levels land in the sequence.
 * ArcadeControllerTest starts from a JSON table instead: the provider replaces the user's saved
 * records with it, the controller builds its sequence from them, and events of a fake level then
 * move progress and counters. User data that should influence the result has to be set before
 * Build, and tests that measure draws seed the shared random generator first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "LevelsFixture.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Configs/Controller_Arcade_Levels.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Npc.h"
#include "StageCatalogueStub.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using namespace LevelsTest;
using Vorn::Configs::Config_Arcade_Level;
using Vorn::Configs::Controller_Arcade_Levels;
using Record = std::shared_ptr<Config_Arcade_Level>;

// Index 0 puts a record in the weighted pool, a positive index gives it a fixed position. All 34
// coefficients are zero, so a test fills in only the values it is about. Probability is written
// directly, which lets the ordering tests weight a record without running the curve.
Record MakeRecord(const std::string& id, int index, float probability = 0.0f) {
    auto r =
        std::make_shared<Config_Arcade_Level>(id, index, false, -1, -1, -1, -1, 0, 0, 0, 0, 0, 1, 0, 0, 10, 11, 0, 0, 0,
                                              100, 0, 0, std::vector<float>(34, 0.0f), std::nullopt, 1, 0, 0);
    r->Probability = probability;
    return r;
}

std::vector<std::string> Ids(const std::vector<Record>& records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(r->Id());
    return out;
}

class ArcadeRulesTest : public LevelsFixture {};

// With a range of 0 to 1 and a custom value of 0.25, progress 1.5 becomes the nearest bound under
// rule 4, the minimum under rule 2, the maximum under rule 3 and the custom value under rule 1. An
// unknown rule such as 7 leaves it at 1.5. The bounds belong to the range, so 1.0 under rule 2
// stays 1.0 and does not fall to 0.
TEST_F(ArcadeRulesTest, ProgressOutsideItsRangeIsCorrectedByItsRule) {
    const struct {
        float progress;
        int rule;
        float expected;
    } cases[] = {{1.5f, 4, 1.0f}, {1.5f, 2, 0.0f},  {1.5f, 3, 1.0f}, {1.5f, 1, 0.25f},
                 {1.5f, 7, 1.5f}, {-0.2f, 4, 0.0f}, {0.5f, 2, 0.5f}, {1.0f, 2, 1.0f}};
    for (const auto& c : cases) {
        auto r = MakeRecord("x", 1);
        r->ProgressMinimum = 0;
        r->ProgressMaximum = 1;
        r->ProgressCustom = 0.25f;
        r->ProgressReverseRule = c.rule;
        r->Progress = c.progress;
        Controller_Arcade_Levels::UpdateProgressValue(*r);
        EXPECT_FLOAT_EQ(r->Progress, c.expected) << c.progress << " rule " << c.rule;
        EXPECT_FLOAT_EQ(r->ProgressValue, c.expected);
    }
}

// Here the range from 0.4 to 0.6 is a gap that the value must leave, the reverse of the test
// above. Under rule 4 the nearer edge wins, so 0.45 gives 0.4 and 0.55 gives 0.6, while the exact
// middle 0.5 takes the custom 9.0. Rules 1, 2 and 3 give custom, lower and upper edge, and rule 0
// changes nothing.
TEST_F(ArcadeRulesTest, ValueInsideItsRangeIsPushedToItsBounds) {
    const struct {
        float progress;
        int rule;
        float expected;
    } cases[] = {{0.45f, 4, 0.4f}, {0.55f, 4, 0.6f}, {0.5f, 4, 9.0f},  {0.7f, 4, 0.7f},
                 {0.45f, 1, 9.0f}, {0.45f, 2, 0.4f}, {0.45f, 3, 0.6f}, {0.45f, 0, 0.45f}};
    for (const auto& c : cases) {
        auto r = MakeRecord("x", 1);
        r->ProgressMinimum = 0;
        r->ProgressMaximum = 1;
        r->ProgressValueMinimum = 0.4f;
        r->ProgressValueMaximum = 0.6f;
        r->ProgressValueCustom = 9.0f;
        r->ProgressValueReverseRule = c.rule;
        r->Progress = c.progress;
        Controller_Arcade_Levels::UpdateProgressValue(*r);
        EXPECT_FLOAT_EQ(r->ProgressValue, c.expected) << c.progress << " rule " << c.rule;
        // Only ProgressValue is pushed out of the gap; the stored Progress keeps its own value, so
        // the next change starts from the real one.
        EXPECT_FLOAT_EQ(r->Progress, c.progress);
    }
}

TEST_F(ArcadeRulesTest, TheThresholdPicksOneOfThreeBlocks) {
    // Each block adds its own offset (c[k+10]) to a zero curve, so P tells which block was read.
    auto r = MakeRecord("x", 1);
    r->ProbabilityCoefficient = std::vector<float>(34, 0.0f);
    // Index 0 is the threshold and three blocks of 11 follow, starting at 1, 12 and 23, which
    // makes 1 + 3 * 11 = 34. Progress equal to the threshold reads the first block, above it the
    // second, below it the third.
    r->ProbabilityCoefficient[0] = 0.5f;
    r->ProbabilityCoefficient[1 + 10] = 11.0f;
    r->ProbabilityCoefficient[12 + 10] = 22.0f;
    r->ProbabilityCoefficient[23 + 10] = 33.0f;
    const struct {
        float progress;
        float p;
    } cases[] = {{0.5f, 11.0f}, {0.5001f, 22.0f}, {0.4999f, 33.0f}};
    for (const auto& c : cases) {
        // Both fields are set by hand because UpdateProbability is called without
        // UpdateProgressValue, which would otherwise derive the second from the first.
        r->Progress = r->ProgressValue = c.progress;
        Controller_Arcade_Levels::UpdateProbability(*r);
        EXPECT_FLOAT_EQ(r->Probability, c.p) << c.progress;
    }
}

TEST_F(ArcadeRulesTest, TheCurveAndItsProbabilityCorrections) {
    // P = o + c * (a * b^(r * (s + v)) + d * (e * (f + v))^g)^h in the block for progress equal to c[0].
    auto r = MakeRecord("x", 1);
    // After the threshold the order within a block is c, a, b, r, s, d, e, f, g, h, o in the
    // letters of the formula.
    r->ProbabilityCoefficient = {0, 2, 3, 2, 1, 1, 4, 1, 0, 2, 1, 5};
    r->ProbabilityCoefficient.resize(34, 0.0f);
    // Progress picks the block and ProgressValue goes into the curve as v. If the value 1 were
    // compared with the threshold 0 instead, the second, all-zero block would be read and the
    // result would be 0, not 37.
    r->Progress = 0;
    r->ProgressValue = 1;
    r->ProbabilityMinimum = 0;
    r->ProbabilityMaximum = 1000;
    Controller_Arcade_Levels::UpdateProbability(*r);
    // 5 + 2 * (3 * 2^(1 * (1 + 1)) + 4 * (1 * (0 + 1))^2)^1 = 5 + 2 * (12 + 4) = 37
    EXPECT_FLOAT_EQ(r->Probability, 37.0f);

    // The same rule numbers as for progress, applied to 150 in a range of 0 to 100: rules 3 and 4
    // give 100, rule 1 the custom 42, rule 2 the minimum 0, and the unknown rule 9 leaves 150
    // standing.
    const struct {
        int rule;
        float expected;
    } cases[] = {{3, 100.0f}, {1, 42.0f}, {2, 0.0f}, {4, 100.0f}, {9, 150.0f}};
    for (const auto& c : cases) {
        auto q = MakeRecord("q", 1);
        q->ProbabilityCoefficient[11] = 150.0f;  // P = 150 at the threshold
        q->ProbabilityMinimum = 0;
        q->ProbabilityMaximum = 100;
        q->ProbabilityCustom = 42;
        q->ProbabilityReverseRule = c.rule;
        Controller_Arcade_Levels::UpdateProbability(*q);
        EXPECT_FLOAT_EQ(q->Probability, c.expected) << "rule " << c.rule;
    }
}

// The player has 3 sessions and 5 wins, and -1 switches a condition off. Unlocks and limits are
// inclusive: 3 required sessions pass and 4 do not, 2 starts pass a limit of 2 and 3 do not. With
// both repeat limits set, staying within either one is enough, so 3 starts against 2 still pass
// while finishes are at 1 of 1. A limit that is off does not rescue the other, as 3 starts against
// 2 alone fail.
TEST_F(ArcadeRulesTest, EligibilityByUnlocksAndFinishLimits) {
    const struct {
        int sessions, wins, startsLimit, finishesLimit, starts, finishes;
        bool eligible;
    } cases[] = {
        {-1, -1, -1, -1, 9, 9, true}, {3, -1, -1, -1, 0, 0, true},  {4, -1, -1, -1, 0, 0, false},
        {-1, 5, -1, -1, 0, 0, true},  {-1, 6, -1, -1, 0, 0, false}, {-1, -1, 2, -1, 2, 9, true},
        {-1, -1, 2, -1, 3, 0, false}, {-1, -1, -1, 1, 9, 1, true},  {-1, -1, -1, 1, 0, 2, false},
        {-1, -1, 2, 1, 3, 1, true},   {-1, -1, 2, 1, 2, 5, true},   {-1, -1, 2, 1, 3, 2, false},
    };
    for (const auto& c : cases) {
        auto r = MakeRecord("x", 1);
        r->UnlockSessionsCount = c.sessions;
        r->UnlockLevelFinishesCount = c.wins;
        r->FinishRepeatedStartsCount = c.startsLimit;
        r->FinishRepeatedFinishesCount = c.finishesLimit;
        r->LevelStartsCount = c.starts;
        r->LevelFinishCount = c.finishes;
        EXPECT_EQ(Controller_Arcade_Levels::IsEligible(*r, 3, 5), c.eligible)
            << c.sessions << " " << c.wins << " " << c.startsLimit << " " << c.finishesLimit;
    }
}

// Resuming at "two" gives the remaining fixed levels, then the pool, then the fixed levels before
// the resume point. The records are listed out of order to show that Index and not the position in
// the list decides. A pool record with zero probability is left out, hence 5 results from 6
// records.
TEST_F(ArcadeRulesTest, OrderFromTheResumePoint) {
    auto one = MakeRecord("one", 1), two = MakeRecord("two", 2), three = MakeRecord("three", 3);
    auto a = MakeRecord("A", 0, 10.0f), b = MakeRecord("B", 0, 30.0f), never = MakeRecord("zero", 0, 0.0f);
    const std::vector<Record> records{three, a, one, never, two, b};

    auto resumed = Ids(Controller_Arcade_Levels::RestoreConfigsSequence(records, "two"));
    ASSERT_EQ(resumed.size(), 5u);
    EXPECT_EQ(resumed[0], "two");
    EXPECT_EQ(resumed[1], "three");
    // The draw decides the order within the pool, so both orders are accepted.
    EXPECT_TRUE((resumed[2] == "A" && resumed[3] == "B") || (resumed[2] == "B" && resumed[3] == "A"));
    EXPECT_EQ(resumed[4], "one");

    auto fresh = Ids(Controller_Arcade_Levels::RestoreConfigsSequence(records, ""));
    ASSERT_EQ(fresh.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(fresh.begin(), fresh.begin() + 3),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), "zero"), 0);

    // A resume level from the pool: every fixed level follows, and the draw may place it again.
    auto fromPool = Ids(Controller_Arcade_Levels::RestoreConfigsSequence(records, "A"));
    ASSERT_EQ(fromPool.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(fromPool.begin(), fromPool.begin() + 4),
              (std::vector<std::string>{"A", "one", "two", "three"}));
    EXPECT_EQ(std::count(fromPool.begin(), fromPool.end(), "A"), 2);
}

TEST_F(ArcadeRulesTest, ThePoolIsDrawnByWeightWithTheSeededGenerator) {
    auto light = MakeRecord("light", 0, 1.0f), heavy = MakeRecord("heavy", 0, 9.0f);
    std::map<std::string, int> firsts;
    // Seeding makes the 2000 draws repeatable. The expected share is 9 / (1 + 9) = 0.9, and the
    // tolerance of 0.03 is more than four standard deviations of such a sample.
    Engine::Random::InitState(7);
    for (int i = 0; i < 2000; ++i)
        firsts[Controller_Arcade_Levels::RestoreConfigsSequence({light, heavy}, "").front()->Id()]++;
    EXPECT_NEAR(firsts["heavy"] / 2000.0, 0.9, 0.03);
    // The same seed gives the same order.
    Engine::Random::InitState(99);
    auto first = Ids(Controller_Arcade_Levels::RestoreConfigsSequence({light, heavy, MakeRecord("m", 0, 5.0f)}, ""));
    // The generator has moved on during the first call, so it is seeded again before the second.
    Engine::Random::InitState(99);
    auto second = Ids(Controller_Arcade_Levels::RestoreConfigsSequence({light, heavy, MakeRecord("m", 0, 5.0f)}, ""));
    EXPECT_EQ(first, second);
}

// Members are destroyed in reverse order of declaration, so the controller goes before the
// provider, the fakes and the parser it was built on. New members it needs belong above it.
class ArcadeControllerTest : public LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        stages = std::make_unique<StageCatalogueStub>(std::vector<std::string>{"a"});
        parser = std::make_unique<Vorn::Configs::Parser_Configs>(*stages, npcs);
    }
    // The provider reads the setting and syncs the saved records in its constructor, so the
    // setting goes in first, and the controller comes last because it orders those records.
    void Build(const std::string& rows) {
        Settings({{"level_config_arcade", "{\"data\":[" + rows + "]}"}});
        provider = std::make_unique<Vorn::Configs::Provider_Arcade_Level_Configs>(*parser);
        controller = std::make_unique<Controller_Arcade_Levels>(*provider, level, game);
    }
    // Builds one always-eligible row: the four limits are -1. Progress starts at 0.25, gains 1 on
    // a win and loses 2 on a defeat. The value gap from 20 to 21 lies outside the progress range
    // of -10 to 10, so it never interferes.
    static std::string Row(const std::string& id, int index, bool save, float changeStart = 0,
                           const std::string& extra = "") {
        std::string c = "0";
        // Appends entries 1 to 33 after the leading zero, 34 in all, with 50 at index 11, the
        // offset of the first block.
        for (int i = 1; i < 34; ++i) c += i == 11 ? ",50" : ",0";
        return "{\"Id\":\"" + id + "\",\"Stages\":\"a\",\"Index\":" + std::to_string(index) +
               ",\"SaveProgress\":" + (save ? "true" : "false") +
               ",\"FinishRepeatedStartsCount\":-1,\"FinishRepeatedFinishesCount\":-1," +
               "\"UnlockSessionsCount\":-1,\"UnlockLevelFinishesCount\":-1,\"ProgressStart\":0.25," +
               "\"ProgressChangeStart\":" + std::to_string(changeStart) +
               ",\"ProgressChangeWin\":1,\"ProgressChangeLose\":-2," +
               "\"ProgressMinimum\":-10,\"ProgressMaximum\":10,\"ProgressValueMinimum\":20,\"ProgressValueMaximum\":"
               "21," +
               "\"ProbabilityMinimum\":0,\"ProbabilityMaximum\":100" + extra + ",\"ProbabilityCoefficient\":\"" + c +
               "\"}";
    }
    std::unique_ptr<StageCatalogueStub> stages;
    Vorn::Configs::Provider_Npc npcs;
    std::unique_ptr<Vorn::Configs::Parser_Configs> parser;
    FakeLevel level;
    FakeGame game;
    std::unique_ptr<Vorn::Configs::Provider_Arcade_Level_Configs> provider;
    std::unique_ptr<Controller_Arcade_Levels> controller;
};

// The saved record "old" is not in the table and disappears, while the last saved level id
// survives and makes the sequence start at "b". Stages are not part of the saved form, so a record
// read back from JSON has none.
TEST_F(ArcadeControllerTest, SyncReplacesTheSavedRecordsWithTheTable) {
    User().Config_Arcade_Levels = {Engine::Json::Parse("{\"Id\":\"old\",\"Progress\":7}")};
    User().LastSavedLevelId = "b";
    Build(Row("a", 1, true) + "," + Row("b", 2, true));
    ASSERT_EQ(User().Config_Arcade_Levels.size(), 2u);
    EXPECT_EQ(User().Config_Arcade_Levels[0]["Id"], "a");
    EXPECT_FLOAT_EQ(User().Config_Arcade_Levels[0]["Progress"].get<float>(), 0.25f);
    EXPECT_EQ(User().Config_Arcade_Levels[1]["ProbabilityCoefficient"].size(), 34u);
    EXPECT_EQ(Ids(controller->Sequence()), (std::vector<std::string>{"b", "a"}));
    auto back = Config_Arcade_Level::FromJson(User().Config_Arcade_Levels[1]);
    EXPECT_EQ(back.Id(), "b");
    EXPECT_EQ(back.Index, 2);
    EXPECT_FALSE(back.Stages.has_value());
}

TEST_F(ArcadeControllerTest, StartsAndWinsCountOncePerGameAndMoveProgress) {
    Build(Row("a", 1, true, 0.5f) + "," + Row("b", 2, false));
    // The handlers take the level from the fake, so it has to be set before the events are raised.
    level.currentLevel = controller->GetCurrentConfig();
    ASSERT_EQ(level.currentLevel->Id(), "a");
    level.levelStarted.Invoke();
    level.levelStarted.Invoke();  // a revive restarts the level
    auto a = provider->SavedConfig_Arcade_Levels()[0];
    // Both starts add their 0.5, 0.25 + 0.5 + 0.5 = 1.25, although the starts counter moves only
    // once per game. The win below adds 1 and gives 2.25.
    EXPECT_FLOAT_EQ(a->Progress, 1.25f);
    EXPECT_EQ(a->LevelStartsCount, 1);
    EXPECT_EQ(User().LastSavedLevelId.value_or(""), "a");
    level.levelFinished.Invoke(true);
    EXPECT_EQ(a->LevelFinishCount, 1);
    EXPECT_FLOAT_EQ(a->Progress, 2.25f);
    EXPECT_EQ(User().LevelWinInArcadeCount, 1);
    EXPECT_EQ(controller->GetCurrentConfig()->Id(), "b");
    level.currentLevel = controller->GetCurrentConfig();
    level.levelStarted.Invoke();
    level.levelFinished.Invoke(false);
    auto b = provider->SavedConfig_Arcade_Levels()[1];
    // This row has no change at the start, so the defeat gives 0.25 - 2 = -1.75.
    EXPECT_FLOAT_EQ(b->Progress, -1.75f);
    EXPECT_EQ(User().LastSavedLevelId.value_or(""), "a");  // b does not save progress
    // The flag that b lacks governs only the resume point; its changed progress still reaches the
    // user data.
    EXPECT_FLOAT_EQ(User().Config_Arcade_Levels[1]["Progress"].get<float>(), -1.75f);
    level.gameEnd.Invoke(false);
    level.currentLevel = a;
    level.levelStarted.Invoke();
    EXPECT_EQ(a->LevelStartsCount, 2);  // a new game counts again
}

TEST_F(ArcadeControllerTest, OtherModesAndForeignLevelsLeaveTheRecordsAlone) {
    Build(Row("a", 1, true, 0.5f));
    auto a = provider->SavedConfig_Arcade_Levels()[0];
    game.mode = Vorn::Game::GameMode::Challenge;
    level.currentLevel = a;
    level.levelStarted.Invoke();
    EXPECT_EQ(a->LevelStartsCount, 0);
    // Back to a mode the controller handles, so that the errors below come from the level itself
    // and not from the mode being ignored.
    game.mode = Vorn::Game::GameMode::Normal;
    level.currentLevel = std::make_shared<Vorn::Configs::Config_Level>("plain", std::nullopt, false, 1, 0, 0);
    Engine::LogCapture log;
    level.levelStarted.Invoke();
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Error,
        "Controller_Arcade_Levels :: OnLevelStartHandler - can't parse level config to arcade level config!"));
    // An arcade record of the right type that is not in the table, which gets past the type check
    // and fails in the lookup of the saved record.
    level.currentLevel = MakeRecord("ghost", 1);
    level.levelFinished.Invoke(false);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error,
                     "Controller_Arcade_Levels :: OnLevelFinishHandler - can't find saved arcade level config!"));
    // The mode and the level are both valid again after this, so a count that stays 0 can only
    // mean that the controller no longer listens.
    controller->Dispose();
    level.currentLevel = a;
    level.levelStarted.Invoke();
    EXPECT_EQ(a->LevelStartsCount, 0);
}

// A lone pool row is refused even with all its limits off, while a lone row with a fixed index is
// accepted.
TEST_F(ArcadeControllerTest, ATableThatCanNeverPlayFailsAtSync) {
    const std::string locked = Row("a", 1, true, 0, "");
    Settings({{"level_config_arcade", "{\"data\":[" + Row("pool", 0, false) + "]}"}});
    Engine::LogCapture log;
    try {
        Vorn::Configs::Provider_Arcade_Level_Configs p(*parser);
        // Reached only if the constructor did not throw. The exception is caught by hand because
        // its text must name the table.
        ADD_FAILURE();
    } catch (const Vorn::Configs::Config_Error& e) {
        EXPECT_NE(std::string(e.what()).find("level_config_arcade"), std::string::npos);
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "level_config_arcade"));
    Build(locked);  // one always-eligible record is enough
    EXPECT_EQ(controller->Sequence().size(), 1u);
}

}  // namespace
