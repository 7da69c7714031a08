#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::Manager_Save;
using Vorn::Data::Manager_Save_Load;
using Vorn::Leaderboards::Controller_Leaderboard;

/// A challenge position past the point from which the bundled league is shown and counts the
/// runs: the first chapter's fourth level, which is not its last.
void PastTheLeaguesStart() {
    Manager_Save_Load::SetCurrentChallenge_chapter(0);
    Manager_Save_Load::SetCurrentChallenge_Level(3);
}

/// A build whose balloon never dies: a Challenge level is played to its end by itself.
/// A Challenge level started from the menu and won; the reward panel is closed. Returns the
/// screens seen until `until` came up.
std::set<std::string> WinAChallengeLevel(PlayedSession& s, const std::string& until) {
    EXPECT_TRUE(s.StartChallengeLevel()) << s.Summary();
    EXPECT_TRUE(s.WaitForScreen("reward panel", 120.0)) << s.Summary();
    EXPECT_TRUE(s.Tap("Close", 0.0));
    std::set<std::string> seen;
    EXPECT_TRUE(s.RunUntil(
        [&] {
            seen.insert(s.Screen());
            return s.Screen() == until;
        },
        30.0))
        << s.Summary();
    return seen;
}

int LeagueEvents(PlayedSession& s, const std::string& action) {
    int n = 0;
    for (const auto& line : s.Log().Lines())
        n += line.message.rfind("[FirebaseHandler] Event name: leaderboard_action \n", 0) == 0 &&
             line.message.find("\n\taction : " + action + "\n") != std::string::npos;
    return n;
}

TEST(League, AChallengeLevelThatChangesThePlaceShowsTheLeagueWithItsDoubleScoreThenTheMenu) {
    PlayedSession s(PlayedSession::Options::Immortal());
    s.Prepare(PastTheLeaguesStart);
    ASSERT_TRUE(s.Launch());
    EXPECT_TRUE(s.Shows("League")) << "the menu's league button";
    auto& league = s.Service<Controller_Leaderboard>();
    ASSERT_EQ(league.CurrentLocalPlayerIndexInLeaderboard(), 0);

    WinAChallengeLevel(s, "league");
    const int runScore = s.Record().Data_Leaderboard.PlayerLeaderboardScore;
    ASSERT_GT(runScore, 0) << "the run counted";
    EXPECT_EQ(s.SavedRecord().Data_Leaderboard.PlayerLeaderboardScore, runScore);
    const int place = league.CurrentLocalPlayerIndexInLeaderboard();
    EXPECT_GT(place, 0);
    EXPECT_EQ(LeagueEvents(s, "open"), 1);
    EXPECT_TRUE(s.Shows("Bronze league"));
    EXPECT_TRUE(s.Shows("You"));

    // The offer comes a second after the screen; the stand-in video plays and rewards.
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows("Double score"); }, 5.0));
    ASSERT_TRUE(s.Tap("Double score"));
    // The run's score, not what the clean-up of the run made of it.
    ASSERT_TRUE(s.RunUntil([&] { return s.Record().Data_Leaderboard.PlayerLeaderboardScore != runScore; }, 30.0));
    EXPECT_EQ(s.Record().Data_Leaderboard.PlayerLeaderboardScore, 2 * runScore);
    EXPECT_EQ(s.SavedRecord().Data_Leaderboard.PlayerLeaderboardScore, 2 * runScore) << "on disk at once";
    EXPECT_EQ(s.Screen(), "league");

    // A new place hides the offer (one a showing) behind "Next"; the same place leaves it open.
    const bool moved = league.CurrentLocalPlayerIndexInLeaderboard() != place;
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows(moved ? "Next" : "No, thanks"); }, 10.0)) << "moved " << moved;
    EXPECT_EQ(s.Shows("Double score"), !moved);
    ASSERT_TRUE(s.Tap(moved ? "Next" : "No, thanks"));
    ASSERT_TRUE(s.WaitForScreen("menu", 10.0)) << s.Summary();
    EXPECT_EQ(s.Log().Count(Engine::LogLevel::Exception), 0);
}

TEST(League, AChallengeLevelThatKeepsThePlaceGoesStraightBackToTheMenu) {
    PlayedSession::Options options = PlayedSession::Options::Immortal();
    // A league whose bots stand far apart: no run reaches the next one.
    options.settings["ranking_leaderboard"] =
        R"({"show_type":"cumulative","activation_chapter":0,"activation_level":3,"activation_level_chapter":0,)"
        R"("activation_level_level":2,"league_base_score":1000000,"league_multipliers":[1,1.5,1.5,1.6,1.8],)"
        R"("doublescore_limitation":1})";
    PlayedSession s(options);
    s.Prepare([] {
        PastTheLeaguesStart();
        Manager_Save::Instance()->UserData().Data_Leaderboard.PlayerLeaderboardScore = 1;  // level with the lowest bot
    });
    ASSERT_TRUE(s.Launch());
    auto& league = s.Service<Controller_Leaderboard>();
    const int place = league.CurrentLocalPlayerIndexInLeaderboard();
    ASSERT_EQ(place, 1);

    const auto seen = WinAChallengeLevel(s, "menu");
    EXPECT_GT(s.Record().Data_Leaderboard.PlayerLeaderboardScore, 1) << "the run counted";
    EXPECT_EQ(league.CurrentLocalPlayerIndexInLeaderboard(), place);
    EXPECT_EQ(seen.count("league"), 0u) << "no league screen on the way";
    EXPECT_EQ(LeagueEvents(s, "open"), 0);
}

TEST(League, TheMenusLeagueButtonShowsTheListAndBackLeavesIt) {
    PlayedSession s;
    s.Prepare(PastTheLeaguesStart);
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("League"));
    ASSERT_TRUE(s.WaitForScreen("league")) << s.Summary();
    s.RunSeconds(1.6);  // the cover lifts
    EXPECT_TRUE(s.Shows("You"));
    EXPECT_TRUE(s.Shows("13")) << "the last of twelve bots and the player";
    EXPECT_FALSE(s.Shows("Double score"));
    ASSERT_TRUE(s.Tap("Back"));
    ASSERT_TRUE(s.WaitForScreen("menu")) << s.Summary();
    EXPECT_EQ(LeagueEvents(s, "open"), 1);
}

TEST(League, AGameStartedAtTheTopOfALeagueHandsOutItsBalloonAndMovesOn) {
    PlayedSession s;
    s.Prepare([] { Manager_Save::Instance()->UserData().Data_Leaderboard.PlayerLeaderboardScore = 10000; });
    ASSERT_TRUE(s.Launch("league"));
    ASSERT_TRUE(s.WaitForScreen("league gift", 10.0)) << s.Summary();
    EXPECT_EQ(s.SavedRecord().Data_Leaderboard.CurrentLeagueIndex, 1) << "the next league, saved";
    const auto& owned = s.Record().ItemsIds;
    EXPECT_NE(std::find(owned.begin(), owned.end(), "league_balloon_0"), owned.end());
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows("Collect"); }, 5.0));
    ASSERT_TRUE(s.Tap("Collect"));
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows("Wear it now"); }, 5.0));
    ASSERT_TRUE(s.Tap("Wear it now"));
    EXPECT_EQ(s.Service<Vorn::Controllers::Controller_Skins>().CurrentBalloonSkin()->Id(), "league_balloon_0");
    ASSERT_EQ(s.Screen(), "new league");
    EXPECT_TRUE(s.Shows("Silver league"));
    ASSERT_TRUE(s.Tap("Next"));
    ASSERT_EQ(s.Screen(), "leagues");
    ASSERT_TRUE(s.Tap("Next", 1.0));
    ASSERT_TRUE(s.WaitForScreen("menu")) << s.Summary();

    ASSERT_TRUE(s.Restart());
    s.RunSeconds(3.0);
    EXPECT_EQ(s.Screen(), "menu") << "the gift is not handed out twice";
    EXPECT_EQ(s.Record().UsedBalloonId.value_or(""), "league_balloon_0");
}

}  // namespace
