/*
 * Checks the league rules on a real controller: where the player stands among the bots, how a run
 * changes the score, what a league change sets, and what survives a relaunch. Most tests put the
 * setting and the saved record in place, call Make, which builds the bots from them, then play
 * runs and compare the score, index, saves and events. Events() hands out only what was logged
 * since its last call, so its calls mark where one step ends and the next begins. The last two
 * tests need no league and call static functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Error.h"
#include "tests/game/league/LeagueFixture.h"

namespace {

using LeagueTest::LeagueFixture;
using Vorn::Game::GameMode;
using Vorn::Leaderboards::Controller_Leaderboard;
using Lines = std::vector<std::string>;

using ControllerLeaderboard = LeagueFixture;

TEST_F(ControllerLeaderboard, ThePlayerRanksAboveEveryBotItHasReachedAndThePlaceCountsFromTheTop) {
    Make();  // five bots on a straight line from one above the start (0) to the target (101)
    // Five bots divide the way from 1 to 101 into four steps of 25.
    ASSERT_EQ(BotScores(), (std::vector<int>{1, 26, 51, 76, 101}));
    // The index is the number of bots whose score the player has reached, and the place is bots -
    // index + 1. A score of 26 reaches the bots at 1 and 26, so the index is 2 and the place 5 - 2
    // + 1 = 4. An equal score counts as reached, and past the last bot the place stays 1.
    const struct {
        int score, index, place;
    } cases[] = {{0, 0, 6}, {1, 1, 5}, {25, 1, 5}, {26, 2, 4}, {75, 3, 3}, {100, 4, 2}, {101, 5, 1}, {5000, 5, 1}};
    for (const auto& c : cases) {
        Saved().PlayerLeaderboardScore = c.score;
        // The score was written straight into the save, so the index must be found and stored
        // again before the event is logged.
        league->SetCurrentLocalPlayerIndexInLeaderboard(league->FindLocalPlayerIndexInLeaderboard());
        EXPECT_EQ(league->CurrentLocalPlayerIndexInLeaderboard(), c.index) << "score " << c.score;
        league->LogLeaderboardAnalytics("open", "show");
        EXPECT_EQ(Events(), (Lines{"open " + std::to_string(c.place) + " " + std::to_string(c.score) + " bronze show"}))
            << "score " << c.score;
    }
}

TEST_F(ControllerLeaderboard, TheBotsAreTheFirstNamesSpreadAlongTheCurveAndAsManyAsThereAreNames) {
    const std::vector<std::string> ten = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    // Bots are sampled at even steps along the curve, and a value v becomes 1 + 100 * v. With
    // three names the samples are 0, 0.5 and 1, giving 1, 51 and 101. The line from -0.5 to 1.5
    // gives -0.5, 0, 0.5, 1 and 1.5, which clamp to 0, 0, 0.5, 1 and 1.
    const struct {
        const char* what;
        int bots;
        std::vector<std::string> names;  // empty: the resource is missing
        float from, to;
        std::vector<int> scores;
    } cases[] = {
        {"five of ten names", 5, ten, 0.0f, 1.0f, {1, 26, 51, 76, 101}},
        {"fewer names than bots", 5, {"A", "B", "C"}, 0.0f, 1.0f, {1, 51, 101}},
        {"one bot sits at the curve's end", 1, ten, 0.0f, 1.0f, {101}},
        {"the curve is clamped to 0 and 1", 5, ten, -0.5f, 1.5f, {1, 1, 51, 101, 101}},
        {"no bots", 0, ten, 0.0f, 1.0f, {}},
        {"no names", 5, {}, 0.0f, 1.0f, {}},
    };
    for (const auto& c : cases) {
        if (c.names.empty()) {
            // An empty list means no file at all; writing an empty file would give one empty name
            // instead.
            std::filesystem::remove(root / "assets" / "Resources" / "VirtualPlayersNames.txt");
        } else {
            Names(c.names);
        }
        Make(Leagues({c.bots}, c.from, c.to));
        EXPECT_EQ(BotScores(), c.scores) << c.what;
        const auto bots = BotNames();
        // Compared as sets, because the names are shuffled among the bots. The size of the score
        // list tells how many names from the front of the file must appear.
        const std::set<std::string> got(bots.begin(), bots.end());
        const std::set<std::string> first(c.names.begin(), c.names.begin() + static_cast<long>(c.scores.size()));
        EXPECT_EQ(got, first) << c.what << ": the first names of the file";
        // With no bot the player has reached them all: the league counts as completed.
        if (c.scores.empty()) {
            // With no bots the index 0 equals the bot count, the same relation as for a player
            // above the last bot.
            EXPECT_EQ(league->CurrentLocalPlayerIndexInLeaderboard(), 0) << c.what;
        }
    }
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "VirtualPlayersNames")) << "the missing resource is named";
}

TEST_F(ControllerLeaderboard, ALeaguesBotsAreTheSameEveryTimeAndAnotherLeagueShufflesThemOtherwise) {
    Names({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    // As many bots as names, so both leagues use the whole list and can differ only in order.
    Make(Leagues({10, 10}));
    const auto order = BotNames();
    const auto scores = BotScores();
    // Building the list a second time must not move the order on, so the shuffle depends on the
    // league and not on how many random numbers were drawn before.
    league->CreateVirtualPlayersListForCurrentLeague();
    EXPECT_EQ(BotNames(), order);
    EXPECT_EQ(BotScores(), scores);
    Make(Leagues({10, 10}));
    EXPECT_EQ(BotNames(), order) << "a new launch draws the same order";

    // Sets only the league index, leaving score and target alone, so the index by itself must
    // change the order.
    Saved().CurrentLeagueIndex = 1;
    league->CreateVirtualPlayersListForCurrentLeague();
    auto other = BotNames();
    EXPECT_NE(other, order);
    std::sort(other.begin(), other.end());
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(other, sorted) << "the same names in another order";
}

// A script of runs in one league setting: each row is one run (or a league change) and what the
// league holds and logs after it.
TEST_F(ControllerLeaderboard, ChallengeRunsPastTheActivationPointAddUpAndLeagueChangesFollowTheMultipliers) {
    // Three leagues for the multipliers 1, 1.5 and 2.
    Make(Leagues({5, 5, 5}));
    // The rows build on each other: score, league and target carry over, so moving a row changes
    // those after it. A "points" event shows the place before the run and "new_place" the one
    // after it: 30 points lead from place 6 to 4, and a run of 0 logs no new place. A league
    // change sets the target to the score times the multiplier, with the fraction dropped: 101 *
    // 1.5 = 151.5 becomes 151, and 113 * 2 = 226. The score itself stays and becomes the new
    // start.
    const struct {
        const char* what;
        GameMode mode;
        int chapter, level, points;  // points < 0: a league change instead of a run
        int score, index, start, target, saves;
        Lines events;
    } steps[] = {
        {"Normal counts nothing", GameMode::Normal, 0, 5, 50, 0, 0, 0, 101, 0, {}},
        {"Season counts nothing", GameMode::Season, 0, 5, 50, 0, 0, 0, 101, 0, {}},
        {"before the activation level", GameMode::Challenge, 0, 1, 50, 0, 0, 0, 101, 0, {}},
        {"at the activation level",
         GameMode::Challenge,
         0,
         2,
         30,
         30,
         2,
         0,
         101,
         1,
         {"points 6 30 bronze level_finish", "new_place 4 30 bronze level_finish"}},
        {"a run of 0 still counts",
         GameMode::Challenge,
         0,
         3,
         0,
         30,
         2,
         0,
         101,
         1,
         {"points 4 30 bronze level_finish"}},
        {"to the top",
         GameMode::Challenge,
         1,
         0,
         71,
         101,
         5,
         0,
         101,
         1,
         {"points 4 101 bronze level_finish", "new_place 1 101 bronze level_finish"}},
        {"league 1: 1.5 times the score", GameMode::Challenge, 1, 0, -1, 101, 0, 101, 151, 0, {}},
        {"in league 1",
         GameMode::Challenge,
         1,
         1,
         12,
         113,
         1,
         101,
         151,
         1,
         {"points 6 113 silver level_finish", "new_place 5 113 silver level_finish"}},
        {"league 2: 2 times", GameMode::Challenge, 1, 1, -1, 113, 0, 113, 226, 0, {}},
        {"past the multipliers: the last one", GameMode::Challenge, 1, 1, -1, 113, 0, 113, 226, 0, {}},
    };
    for (const auto& s : steps) {
        Position(s.chapter, s.level);
        // Counted as a difference, because the log keeps the saves of earlier rows.
        const int savesBefore = Saves();
        if (s.points < 0) {
            league->ChangeLeague();
        } else {
            RunEnds(s.mode, s.points);
        }
        EXPECT_EQ(Saved().PlayerLeaderboardScore, s.score) << s.what;
        EXPECT_EQ(league->CurrentLocalPlayerIndexInLeaderboard(), s.index) << s.what;
        EXPECT_EQ(Saved().ScoreWhenPlayerStartCurrentLeague, s.start) << s.what;
        EXPECT_EQ(Saved().ScoreToCompleteCurrentLeague, s.target) << s.what;
        EXPECT_EQ(Saves() - savesBefore, s.saves) << s.what;
        EXPECT_EQ(Events(), s.events) << s.what;
        if (s.points < 0) {
            // The first bot starts just above the player, so a new league begins at index 0.
            EXPECT_EQ(league->Player_Leaderboards().front().Score, s.score + 1) << "one above the player";
        }
    }
    // Three changes lead to index 3 although only three leagues are configured: the index goes on
    // counting past the last one.
    EXPECT_EQ(Saved().CurrentLeagueIndex, 3);
    EXPECT_EQ(Controller_Leaderboard::LeagueName(3), "diamond");
}

TEST_F(ControllerLeaderboard, AFixedLeagueKeepsTheBestRunAndAnotherShowTypeAddsNothing) {
    Position(0, 4);
    // In a fixed league a run replaces the score only if it is better: of 40, 30, 40 and 60 the
    // first and last count, giving two events and a score of 60. A cumulative league adds 40 + 30
    // = 70. An unknown show type adds nothing and logs no points, yet the run is still saved.
    const struct {
        const char* showType;
        std::vector<int> runs;
        int score;
        int pointsEvents;
    } cases[] = {
        {"fixed", {40, 30, 40, 60}, 60, 2},
        {"cumulative", {40, 30}, 70, 2},
        {"Cumulative", {40, 30}, 0, 0},  // the names are compared exactly
        {"", {40}, 0, 0},
    };
    for (const auto& c : cases) {
        Setting(Config(c.showType));
        // Cleared before Make, so the controller starts the league afresh instead of going on with
        // the last row's score.
        Saved() = {};
        Make();
        const int savesBefore = Saves();
        int points = 0;
        for (int run : c.runs) {
            RunEnds(GameMode::Challenge, run);
            // Read after every run; the prefix leaves out the "new_place" entries.
            for (const auto& e : Events()) points += e.rfind("points ", 0) == 0;
        }
        EXPECT_EQ(Saved().PlayerLeaderboardScore, c.score) << c.showType;
        EXPECT_EQ(points, c.pointsEvents) << c.showType;
        EXPECT_EQ(Saves() - savesBefore, static_cast<int>(c.runs.size())) << c.showType << ": saved after every run";
    }
    // A score the league did not add to is still placed afresh.
    Saved().PlayerLeaderboardScore = 30;
    // The empty show type from the last row is still in force, so the 40 points are not added. The
    // 30 in the save reaches the bots at 1 and 26, which gives index 2 and place 4.
    RunEnds(GameMode::Challenge, 40);
    EXPECT_EQ(league->CurrentLocalPlayerIndexInLeaderboard(), 2);
    EXPECT_EQ(Events(), (Lines{"new_place 4 30 bronze level_finish"}));
}

TEST_F(ControllerLeaderboard, ALeaguesGiftIsGivenOnceAndTheNextLeagueHasItsOwn) {
    Make();
    EXPECT_FALSE(league->IsPlayerContainsGift());
    // The first gift goes into the player's items; the second call finds it there, logs an error
    // and adds no duplicate.
    league->GivePlayerGift();
    EXPECT_TRUE(league->IsPlayerContainsGift());
    league->GivePlayerGift();
    EXPECT_EQ(std::count(User().ItemsIds.begin(), User().ItemsIds.end(), "league_balloon_0"), 1);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1) << "the second gift is reported and ignored";
    league->ChangeLeague();
    // The gift belongs to the league's config, so after the change the check looks for another
    // balloon, which the player does not have yet.
    EXPECT_EQ(league->CurrentLeagueConfig().GiftToComplete()->Id(), "league_balloon_1");
    EXPECT_FALSE(league->IsPlayerContainsGift());
}

TEST_F(ControllerLeaderboard, TheLeagueIsInTheSavedRecordAfterARelaunch) {
    Make();
    Position(0, 2);
    RunEnds(GameMode::Challenge, 60);  // saved by the run
    const auto bots = BotNames();
    const int index = league->CurrentLocalPlayerIndexInLeaderboard();
    // 60 reaches the bots at 1, 26 and 51.
    ASSERT_EQ(index, 3);

    // First league: a changed setting changes its target; the progress stays.
    StartRuntime();
    // Must follow StartRuntime, which puts the default setting back, and come before Make, which
    // reads it. A target of 201 puts the bots at 1, 51, 101, 151 and 201, so the same 60 points
    // now reach only two.
    Setting(Config("cumulative", 201));
    Make();
    EXPECT_EQ(Saved().PlayerLeaderboardScore, 60);
    EXPECT_EQ(Saved().ScoreWhenPlayerStartCurrentLeague, 0);
    EXPECT_EQ(Saved().ScoreToCompleteCurrentLeague, 201);
    EXPECT_EQ(BotNames(), bots);
    EXPECT_EQ(league->CurrentLocalPlayerIndexInLeaderboard(), 2) << "against the new target's bots";

    // A later league keeps the target it was given.
    league->ChangeLeague();
    // A league change does not save by itself, so the record is written here before the relaunch.
    Vorn::Data::Manager_Save::Instance()->SaveUserData();
    StartRuntime();
    Setting(Config("cumulative", 999));
    Make();
    EXPECT_EQ(Saved().CurrentLeagueIndex, 1);
    EXPECT_EQ(Saved().ScoreWhenPlayerStartCurrentLeague, 60);
    // The target is 60 * 1.5 = 90 from the moment the league began; the new base score of 999 has
    // no effect on it.
    EXPECT_EQ(Saved().ScoreToCompleteCurrentLeague, 90);
    EXPECT_EQ(Saved().PlayerLeaderboardScore, 60);
    EXPECT_EQ(league->CurrentLocalPlayerIndexInLeaderboard(), 0);
}

TEST_F(ControllerLeaderboard, TheLeagueIsShownFromItsActivationPoint) {
    Make();
    // Showing starts at chapter 0, level 3, one level after runs begin to count at level 2. A
    // later chapter is past the point whatever its level, as 1-0 shows.
    const struct {
        int chapter, level;
        bool shown;
    } cases[] = {{0, 0, false}, {0, 2, false}, {0, 3, true}, {0, 4, true}, {1, 0, true}};
    for (const auto& c : cases) {
        Position(c.chapter, c.level);
        EXPECT_EQ(league->IsLeaderboardActivated(), c.shown) << c.chapter << "-" << c.level;
    }
}

TEST_F(ControllerLeaderboard, TheDoubleScoreWithoutAVideoChangesNothing) {
    Make();
    Position(0, 4);
    RunEnds(GameMode::Challenge, 30);
    // Takes the run's own entries out, so the last check sees only what the double score logs.
    Events();
    const int saves = Saves();
    bool called = false;
    league->DoubleScoreHandler([&](int, int) { called = true; });
    // Gives a delayed callback some frames to arrive before it is ruled out.
    runtime->RunFrames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(Saved().PlayerLeaderboardScore, 30);
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(Events(), Lines{});
}

TEST_F(ControllerLeaderboard, AnEmptyOrUnreadableSettingIsALoadErrorNamingIt) {
    // Blank text, text that is not JSON, JSON that is not an object, a show type of the wrong
    // kind, and multipliers that are missing or empty. An empty list is refused because the last
    // multiplier also serves the leagues beyond it.
    const char* cases[] = {"",
                           "   ",
                           "not json",
                           "[1, 2]",
                           R"({"show_type": 5, "league_multipliers": [1]})",
                           R"({"show_type": "fixed"})",
                           R"({"show_type": "fixed", "league_multipliers": []})"};
    for (const char* text : cases) {
        try {
            Vorn::Configs::Parser_Configs::ParseConfig_Leaderboard(text);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "read: " << text;
        } catch (const Vorn::Configs::Config_Error& e) {
            EXPECT_NE(std::string(e.what()).find("ranking_leaderboard"), std::string::npos) << e.what();
        }
    }
    Setting("");
    // The same error has to come through the building of the league, and also be logged with the
    // setting's name.
    EXPECT_THROW(Make(), Vorn::Configs::Config_Error);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "ranking_leaderboard"));
}

TEST(LeagueNames, TheFirstFourLeaguesHaveNamesAndTheRestNone) {
    const char* expected[] = {"bronze", "silver", "gold", "diamond", "", ""};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Controller_Leaderboard::LeagueName(i), expected[i]) << i;
    // An index outside the names, negative ones included, gives an empty text instead of failing.
    EXPECT_EQ(Controller_Leaderboard::LeagueName(-1), "");
}

TEST(VirtualPlayersNames, TheTextSplitsAtEveryLineFeedKeepingEmptyPiecesAndCarriageReturns) {
    using Vorn::Leaderboards::Provider_Virtual_Players_Profiles;
    // A line feed at the end yields one more, empty name, and even an empty text yields one. A
    // resource with Windows line ends keeps the carriage return in its names.
    const struct {
        const char* text;
        Lines names;
    } cases[] = {
        {"Ann\nBo", {"Ann", "Bo"}},
        {"Ann\n\nBo", {"Ann", "", "Bo"}},
        {"Ann\r\nBo", {"Ann\r", "Bo"}},
        {"Ann\n", {"Ann", ""}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Provider_Virtual_Players_Profiles::SplitLines(c.text), c.names);
}

}  // namespace
