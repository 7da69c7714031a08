/*
 * Checks the text entries of the event log and the two level handlers that report on play. The
 * event log queues its entries and writes them at the next frame, so tests run a frame before they
 * read the log. The level handler pulls mode, score and skins through functions supplied by the
 * fixture, which lets a test change them between calls. The milestone handler instead listens to a
 * level-finished event and edits the saved list directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/Analytics/Handler_Complete_Level_Analytics.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Analytics/Handler_Level_Analytics.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "ServicesFixture.h"
#include "engine/core/Prefs.h"
#include "engine/outside/SocialNetwork.h"
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"

namespace {

using Vorn::Analytics::Handler_Firebase_Analytics;
using Vorn::Analytics::Handler_Level_Analytics;
using Vorn::Game::GameMode;

// An entry puts each parameter on its own line after a tab. Matching the line break before the
// name and the line break or end after the value makes the match exact: "levels : 4" is not found
// in "levels : 40".
bool Has(const std::string& entry, const std::string& name, const std::string& value) {
    return entry.find("\n\t" + name + " : " + value + "\n") != std::string::npos ||
           entry.ends_with("\n\t" + name + " : " + value);
}

class EventLogTest : public ServicesFixture {
protected:
    Handler_Firebase_Analytics _eventLog;
};

// One call takes two routes: the social network hears of it immediately, while the log entries
// wait for a frame.
TEST_F(EventLogTest, APaidImpressionWritesTwoEntriesAtTheNextFrameAndTellsTheSocialNetworkAtOnce) {
    _eventLog.LogRevenuePurchaseEvent("unit-1", "USD", "StandInNetwork", 0.004, "US", "interstitial");
    EXPECT_TRUE(LinesStartingWith("[FirebaseHandler]").empty()) << "queued until the dispatcher drains";
    const auto social = Outside::SocialNetwork::Test::AppEvents();
    ASSERT_EQ(social.size(), 1u);
    EXPECT_EQ(social[0].Name, "fb_mobile_purchase");
    // The social network gets 0.01 for a revenue of 0.004, while the log entries below keep the
    // exact 0.004.
    EXPECT_DOUBLE_EQ(*social[0].ValueToSum, 0.01);
    EXPECT_EQ(social[0].Parameters.Find("fb_content_type")->AsString(), "interstitial");

    Frames(1);
    const auto entries = LinesStartingWith("[FirebaseHandler] Event name: ");
    ASSERT_EQ(entries.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the
    // entry starts with this text.
    EXPECT_EQ(entries[0].rfind("[FirebaseHandler] Event name: purchase \nParameters:\n\tadUnitIdentifier : unit-1", 0),
              0u);
    EXPECT_EQ(entries[1].rfind("[FirebaseHandler] Event name: ad_impression \n", 0), 0u);
    // Every entry ends with the player's four global parameters.
    for (const auto& entry : entries) {
        EXPECT_TRUE(Has(entry, "value", "0.004")) << entry;
        // Checked as one string, so the order of the global parameters counts too. The playtime
        // value is left open because it depends on the clock.
        EXPECT_NE(entry.find("\n\tlocation : US\n\tpayer : 0\n\tlevel_count : 0\n\tplaytime : "), std::string::npos)
            << entry;
        EXPECT_TRUE(entry.ends_with("\n\tab_group : default")) << entry;
    }

    // The count stays at 1, the report of the first impression.
    _eventLog.LogRevenuePurchaseEvent("unit-1", "USD", "StandInNetwork", -1.0, "US", "banner");
    EXPECT_EQ(Outside::SocialNetwork::Test::AppEvents().size(), 1u) << "a negative revenue is not sent";
    // The same handler picks up the new group for its next entry, so the value is not fixed when
    // the handler is made.
    Engine::Prefs::SetString("ab_group", "b");
    _eventLog.LogTechnicalEvent("01_initialize_purchases", 1);
    Frames(1);
    const auto technical = EventLogEntries("technical");
    ASSERT_EQ(technical.size(), 1u);
    EXPECT_TRUE(Has(technical[0], "first_start", "1"));
    EXPECT_TRUE(technical[0].ends_with("\n\tab_group : b"));
}

class LevelAnalyticsTest : public ServicesFixture {
protected:
    // Builds a handler whose sources read the fixture's fields when called, so a test may change
    // _mode or _score after this returns. The lambdas capture this, so the handler must not
    // outlive the fixture.
    Handler_Level_Analytics Make() {
        Vorn::Analytics::Sources_Level_Analytics sources;
        sources.CurrentGameMode = [this] { return _mode; };
        sources.Score = [this] { return _score; };
        sources.StageScore = [] { return 7; };
        sources.CurrentBalloonSkinId = [] { return std::string("balloon_red"); };
        sources.CurrentProtectorSkinId = [] { return std::string("dot_blue"); };
        sources.TryShowInterstitial = [this](const std::string& placement) { _offered.push_back(placement); };
        // The explicit reference type matters: without it the lambda would return a copy, and
        // entries would not go through the fixture's own event log.
        sources.EventLog = [this]() -> Handler_Firebase_Analytics& { return _eventLog; };
        return Handler_Level_Analytics(sources);
    }
    // Runs one frame first because entries are written only then. Returns an empty string when no
    // entry has that name, which makes the Has checks fail instead of reading past the list.
    std::string LastEntry(const std::string& name) {
        Frames(1);
        const auto entries = EventLogEntries(name);
        return entries.empty() ? "" : entries.back();
    }

    Handler_Firebase_Analytics _eventLog;
    GameMode _mode = GameMode::Normal;
    int _score = 0;
    // Placements in the order in which the handler offered them.
    std::vector<std::string> _offered;
};

// The win flag shows up in the result only in challenge mode; the other modes tested report "end"
// for either outcome.
TEST_F(LevelAnalyticsTest, LevelResultIsEndOutsideChallengeAndWinOrLoseInIt) {
    struct Case {
        GameMode mode;
        bool isWin;
        const char* result;
    };
    for (const Case& c : {Case{GameMode::Normal, true, "end"}, Case{GameMode::Normal, false, "end"},
                          Case{GameMode::Challenge, true, "win"}, Case{GameMode::Challenge, false, "lose"},
                          Case{GameMode::Space, false, "end"}}) {
        _mode = c.mode;
        auto handler = Make();
        handler.OnLevelFinishHandler("level_3", 4, c.isWin, 3);
        const std::string entry = LastEntry("level_finish");
        EXPECT_TRUE(Has(entry, "result", c.result)) << entry;
        EXPECT_TRUE(Has(entry, "levels", "4")) << entry;
        EXPECT_TRUE(Has(entry, "game_mode", Handler_Level_Analytics::ModeName(c.mode))) << entry;
    }
}

// Two finishes, of which one is a win, must leave the stored values at 2 and 1.
TEST_F(LevelAnalyticsTest, EveryFinishedLevelCountsForTheConversionTracker) {
    VESTRA::Internal::Tracker_Conversion_Value::Instance().Init();
    auto handler = Make();
    handler.OnLevelFinishHandler("level_1", 2, true, 1);
    handler.OnLevelFinishHandler("level_2", 1, false, 2);
    EXPECT_EQ(Engine::Prefs::GetInt("VESTRA.CVT.Lvl"), 2);
    EXPECT_EQ(Engine::Prefs::GetInt("VESTRA.CVT.SLvl"), 1);
}

// The game count goes up at level 1 and stays at 1 when level 2 starts, since that continues the
// same game.
TEST_F(LevelAnalyticsTest, TheFirstLevelOfAGameCountsAGameAndANewBestIsMarked) {
    Vorn::Data::Manager_Save_Load::setBest(50);
    auto handler = Make();
    handler.OnLevelStartHandler("level_1", 1, false);
    std::string entry = LastEntry("level_start");
    EXPECT_TRUE(Has(entry, "mode_start_count", "1")) << entry;
    EXPECT_TRUE(Has(entry, "balloon_id", "balloon_red")) << entry;
    EXPECT_TRUE(Has(entry, "dot_id", "dot_blue")) << entry;
    handler.OnLevelStartHandler("level_2", 2, false);
    EXPECT_TRUE(Has(LastEntry("level_start"), "mode_start_count", "1"));

    _score = 80;
    handler.OnLevelFinishHandler("level_2", 1, false, 2);
    entry = LastEntry("level_finish");
    // A score of 80 beats the saved 50, so the entry itself reports 80 as the best.
    EXPECT_TRUE(Has(entry, "best", "80") && Has(entry, "is_best", "1")) << entry;
    _score = 20;
    handler.OnLevelFinishHandler("level_2", 1, false, 2);
    entry = LastEntry("level_finish");
    // The best is 50 again: reporting 80 above did not save it. Storing a new best is left to
    // other code.
    EXPECT_TRUE(Has(entry, "best", "50") && Has(entry, "is_best", "0")) << entry;
}

// The last argument of the start call marks a restart. Two restarts give "continue" 2, a loss
// keeps that count, and the win still reports 2 before clearing it, so the next finish reports 0.
TEST_F(LevelAnalyticsTest, RestartsCountAsContinuesUntilAWin) {
    auto handler = Make();
    handler.OnLevelStartHandler("level_1", 1, false);
    handler.OnLevelStartHandler("level_1", 1, true);
    handler.OnLevelStartHandler("level_1", 1, true);
    handler.OnLevelFinishHandler("level_1", 2, false, 1);
    EXPECT_TRUE(Has(LastEntry("level_finish"), "continue", "2"));
    handler.OnLevelFinishHandler("level_1", 2, true, 1);
    EXPECT_TRUE(Has(LastEntry("level_finish"), "continue", "2"));
    handler.OnLevelFinishHandler("level_1", 2, false, 1);
    EXPECT_TRUE(Has(LastEntry("level_finish"), "continue", "0")) << "a win resets the count";
}

TEST_F(LevelAnalyticsTest, StagesOfferTheirPlacementsAndOnlyAFullStageWins) {
    auto handler = Make();
    handler.OnStageStartHandler("level_1", "stage_a", 1, 1, false);
    EXPECT_TRUE(Has(LastEntry("stage_start"), "stage_preset", "stage_a"));
    // The first argument is the progress. 99 counts as a loss even though it is one short of full,
    // and a loss offers no placement.
    handler.OnStageFinishHandler(99, "level_1", "stage_a", 1, 1);
    std::string entry = LastEntry("stage_finish");
    EXPECT_TRUE(Has(entry, "result", "lose") && Has(entry, "progress", "99") && Has(entry, "points", "7")) << entry;
    EXPECT_EQ(_offered, (std::vector<std::string>{"StageStart"}));
    // Only 100 gives a win, and only then is the StageWin placement added to the list.
    handler.OnStageFinishHandler(100, "level_1", "stage_a", 1, 1);
    EXPECT_TRUE(Has(LastEntry("stage_finish"), "result", "win"));
    EXPECT_EQ(_offered, (std::vector<std::string>{"StageStart", "StageWin"}));
}

TEST_F(LevelAnalyticsTest, ANormalWinRemovesItsMilestoneAndSavesTheRecord) {
    auto* save = Vorn::Data::Manager_Save::Instance();
    // A reference to the live save data, so removals made by the handler show up here without
    // reading the save again.
    auto& milestones = save->UserData().CompletedLevelEventsNumbers;
    milestones = {1, 4, 9};
    Engine::Event<bool> finished;
    int level = 5;
    GameMode mode = GameMode::Normal;
    // Level and mode are captured by reference, so the values set for each case are the ones the
    // handler sees when the event fires.
    Vorn::Analytics::Handler_Complete_Level_Analytics handler({&finished, [&] { return level; }, [&] { return mode; }});
    struct Case {
        GameMode mode;
        bool isWin;
        int level;
        std::vector<std::int32_t> left;
    };
    // The list carries over from case to case. A normal win removes the number one below the
    // current level: level 5 removes 4 and level 10 removes 9, while level 3 looks for 2 and finds
    // nothing. A loss or a challenge win leaves the list alone.
    for (const Case& c : {Case{GameMode::Normal, false, 5, {1, 4, 9}}, Case{GameMode::Challenge, true, 5, {1, 4, 9}},
                          Case{GameMode::Normal, true, 3, {1, 4, 9}}, Case{GameMode::Normal, true, 5, {1, 9}},
                          Case{GameMode::Normal, true, 10, {1}}}) {
        mode = c.mode;
        level = c.level;
        finished.Invoke(c.isWin);
        EXPECT_EQ(milestones, c.left) << c.level;
    }
    // The removal must also reach the stored record. The text is matched with its indentation, so
    // a change in the JSON layout breaks this check.
    EXPECT_NE(Engine::Prefs::GetString("data").find("\"CompletedLevelEventsNumbers\": [\n    1\n  ]"),
              std::string::npos)
        << Engine::Prefs::GetString("data");
    handler.Dispose();
    // Level 2 would remove the remaining 1 if the handler were still listening.
    level = 2;
    finished.Invoke(true);
    EXPECT_EQ(milestones, (std::vector<std::int32_t>{1})) << "no longer subscribed";
}

}  // namespace
