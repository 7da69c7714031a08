/*
 * Checks the static accessors of Manager_Save_Load against the preferences behind them. The
 * fixture gives a runtime on an empty folder, so the first test sees the defaults for missing
 * keys. The second compares what the setters store under the raw keys, and the third steps the
 * challenge progress through its carry from level to chapter. The accessors share their state
 * through Engine::Prefs.
 */
#include "Project/Scripts/Data/Manager_Save_Load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"

namespace {

using Vorn::Data::Manager_Save_Load;

class ManagerSaveLoadTest : public ::testing::Test {
protected:
    // The folder is named after the running test and so is the same from run to run; whatever an
    // aborted run left there is removed before the runtime starts.
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("vorn_save_load_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_dir);
        Engine::RuntimeOptions options;
        options.dataDirectory = _dir;
        _runtime = std::make_unique<Engine::Runtime>(std::move(options));
    }
    void TearDown() override {
        _runtime.reset();
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path _dir;
    std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_F(ManagerSaveLoadTest, FreshInstallReadsEveryDefault) {
    struct Case {
        const char* name;
        std::function<double()> read;
        double expected;
    };
    const Case cases[] = {
        {"attempt", [] { return Manager_Save_Load::getAttempt(); }, 1},
        {"best", [] { return Manager_Save_Load::getBest(); }, 0},
        {"bestHeight - 3", [] { return Manager_Save_Load::getBestHeight(); }, -4},
        {"SeasonAttempt", [] { return Manager_Save_Load::getSeasonAttempt(); }, 0},
        {"SpaceAttempt", [] { return Manager_Save_Load::getSpaceAttempt(); }, 0},
        {"SeasonBest", [] { return Manager_Save_Load::getSeasonBest(); }, 0},
        {"SpaceBest", [] { return Manager_Save_Load::getSpaceBest(); }, 0},
        {"crntChallange_Chapter", [] { return Manager_Save_Load::getCurrentChallenge_Chapter(); }, 0},
        {"crntChallange_Level", [] { return Manager_Save_Load::getCurrentChallenge_Level(); }, 0},
        {"crntChallange_Npc", [] { return Manager_Save_Load::getCurrentChallenge_Npc(); }, 0},
        {"PlayedWithTotal", [] { return Manager_Save_Load::getPlayedWithBallsCount(); }, 1},
        {"RewImpCount", [] { return Manager_Save_Load::getRewardedCount(); }, 0},
        {"first_start", [] { return Manager_Save_Load::GetIsFirstStart() ? 1 : 0; }, 1},
        {"heart", [] { return Manager_Save_Load::getHeart(); }, 2},
        {"GlobalSuccess", [] { return Manager_Save_Load::getGlobalSucces(); }, 1},
        {"remainingAdsBalloon0", [] { return Manager_Save_Load::getRemainingAdsForBalloon(0); }, 3},
        {"spacelevel", [] { return Manager_Save_Load::getSpaceLevel(); }, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.name;
}

// Reads back through Engine::Prefs and not the getters, so a renamed key fails here even if setter
// and getter agree on it.
TEST_F(ManagerSaveLoadTest, WritesLandUnderTheirStoredKeys) {
    Manager_Save_Load::increaseAttempt();
    Manager_Save_Load::setBest(120);
    Manager_Save_Load::setSeasonBest(40);
    Manager_Save_Load::increaseSpaceAttempt();
    Manager_Save_Load::SetCurrentChallenge_Npc(4);
    Manager_Save_Load::IncreaseRewardedCount();
    Manager_Save_Load::increasePlayedBallsCount(0);
    // A missing attempt counts as 1, so the first increase stores 2, while the space attempt
    // starts from 0 and stores 1.
    EXPECT_EQ(Engine::Prefs::GetInt("attempt"), 2);
    EXPECT_EQ(Engine::Prefs::GetInt("best"), 120);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("bestHeight"), 120.0f) << "the best height follows the best";
    EXPECT_EQ(Engine::Prefs::GetInt("SeasonBest"), 40);
    EXPECT_EQ(Engine::Prefs::GetInt("SpaceAttempt"), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("crntChallange_Npc"), 4);
    EXPECT_EQ(Engine::Prefs::GetInt("RewImpCount"), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("PlayedBubble"), 1);
    EXPECT_FALSE(Engine::Prefs::HasKey("PlayedBubble0")) << "type 0 marks no balloon";
    // Asks for the key itself, because the getter gives 1 for a missing one.
    EXPECT_FALSE(Engine::Prefs::HasKey("PlayedWithTotal"));
}

TEST_F(ManagerSaveLoadTest, IncCurrentChallengeAdvancesLevelsThenChapters) {
    struct Case {
        int chapter, level;
        int expectedChapter, expectedLevel, expectedAllComplete;
        bool cleared;
    };
    // With 3 chapters of 5 levels, counted from 0, level 3 goes to 4. Level 4 is the last, so the
    // call returns true and goes to level 0 of the next chapter. From chapter 2 that is 3, one
    // past the last, and the all-complete flag becomes 1.
    const Case cases[] = {
        {0, 3, 0, 4, 0, false},
        {0, 4, 1, 0, 0, true},
        {2, 4, 3, 0, 1, true},
    };
    // The rows share one set of preferences. The row that sets the flag comes last, so the rows
    // before it can expect 0.
    for (const auto& c : cases) {
        Manager_Save_Load::SetCurrentChallenge_chapter(c.chapter);
        Manager_Save_Load::SetCurrentChallenge_Level(c.level);
        EXPECT_EQ(Manager_Save_Load::incCurrentChallenge(3, 5), c.cleared) << c.chapter << "/" << c.level;
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Chapter(), c.expectedChapter);
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Level(), c.expectedLevel);
        // The default -1 tells a stored 0 from a missing key.
        EXPECT_EQ(Engine::Prefs::GetInt("isCompleteAllChapter", -1), c.expectedAllComplete);
    }
}

}  // namespace
