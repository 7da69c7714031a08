#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "tests/game/play/PlayedSession.h"

namespace {

/// The pictures of docs/ (and the README): each is taken here, from a played session, so that
/// they show the game as it is.
const std::filesystem::path kDocs = std::filesystem::path(VORN_SOURCE_DIR) / "docs";

void Shoot(PlayedSession& s, const std::string& name) { ASSERT_TRUE(s.Screenshot(kDocs / (name + ".png"))) << name; }

/// A build whose balloon never dies: a Challenge level is played to its end by itself.
TEST(Screenshots, TheLoadingScreenShowsTheNameAndItsProgress) {
    PlayedSession s;
    s.Boot();
    s.RunSeconds(3.0);
    ASSERT_EQ(s.Screen(), "loading");
    Shoot(s, "loading");
}

TEST(Screenshots, TheMenuAndEachPanelOfIt) {
    // One line per panel: its picture's name and the buttons that open it from the menu.
    struct Panel {
        const char* picture;
        std::vector<std::string> taps;
        const char* screen;
    };
    const Panel panels[] = {
        {"menu", {}, "menu"},
        {"shop", {"Shop"}, "shop"},
        {"skins", {"Skins"}, "skins"},
        {"premium", {"Premium"}, "premium"},
        {"settings", {"Settings"}, "settings"},
        {"settings_zh", {"Settings", "Language", "简体中文", "关闭", "设置"}, "settings"},
        {"prop_picker", {"Endless"}, "prop picker"},
        {"level_ready", {"Endless", "Start"}, "level ready"},
    };
    for (const Panel& panel : panels) {
        PlayedSession s;
        // The settings show the player's id: a fixed one keeps the picture the same from run to run.
        s.Prepare([&s] { s.Record().UserId = "5e1f0c2a-7b3d-4c8e-9a61-2f4b8d0e6c17"; });
        ASSERT_TRUE(s.Launch());
        s.RunSeconds(1.0);  // the menu has faded in
        for (const std::string& tap : panel.taps) ASSERT_TRUE(s.Tap(tap, 1.0)) << panel.picture;
        EXPECT_EQ(s.Screen(), panel.screen) << panel.picture;
        Shoot(s, panel.picture);
    }
}

TEST(Screenshots, ARunWithObstaclesAndTheProtectorThenTheContinueOffer) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartNormalRun());
    s.Drag({270, 300}, {300, 420}, 0.4);
    s.RunSeconds(2.5);
    ASSERT_EQ(s.Screen(), "run");
    Shoot(s, "run");
    ASSERT_TRUE(s.WaitForScreen("continue offer", 60.0)) << s.Summary();
    s.RunSeconds(0.6);
    Shoot(s, "continue");
}

TEST(Screenshots, TheChallengeTutorialAfterTheFirstEndlessRun) {
    PlayedSession::Options options;
    options.challengeTutorialSeen = false;
    PlayedSession s(options);
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartNormalRun());
    ASSERT_TRUE(s.WaitForScreen("continue offer", 60.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("No, thanks"));
    ASSERT_TRUE(s.WaitForScreen("tutorial", 20.0)) << s.Summary();
    s.RunSeconds(1.6);  // the darkening has faded in
    Shoot(s, "tutorial");
}

TEST(Screenshots, AChallengeWinWithItsConfetti) {
    PlayedSession s(PlayedSession::Options::Immortal());
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartChallengeLevel()) << s.Summary();
    ASSERT_TRUE(s.RunUntilTheLevelEnds(120.0));
    s.RunSeconds(0.8);  // the confetti is up
    Shoot(s, "challenge_win");
    ASSERT_TRUE(s.WaitForScreen("reward panel", 5.0)) << s.Summary();
    s.RunSeconds(0.5);
    Shoot(s, "challenge_reward");
}

TEST(Screenshots, TheLeagueAfterAChallengeLevelThatMovesThePlayerUp) {
    PlayedSession s(PlayedSession::Options::Immortal());
    // Past the point from which the bundled league counts the runs.
    s.Prepare([] {
        Vorn::Data::Manager_Save_Load::SetCurrentChallenge_chapter(0);
        Vorn::Data::Manager_Save_Load::SetCurrentChallenge_Level(3);
    });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartChallengeLevel()) << s.Summary();
    ASSERT_TRUE(s.WaitForScreen("reward panel", 120.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("Close", 0.0));
    ASSERT_TRUE(s.WaitForScreen("league", 30.0)) << s.Summary();
    // The player's row has climbed and the offer that follows it is up.
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows("Double score"); }, 5.0)) << s.Summary();
    s.RunSeconds(0.5);
    Shoot(s, "league");
}

}  // namespace
