#include <gtest/gtest.h>

#include "RunVorn.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "PrefsFile.h"
#include "engine/json/Json.h"

TEST(VornCommandLineTest, HeadlessRunQuitsCleanlyAfterTheGivenGameTime) {
    auto dir = std::filesystem::temp_directory_path() / ("vorn-app-" + std::to_string(getpid()));
    RunResult run = RunVorn("--headless --seconds 2 --seed 3 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("120 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("'Loading'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("screen loading; score 0, best 0; gold 0; runs played 0"), std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}

TEST(VornCommandLineTest, BadOptionsFailWithAClearMessage) {
    struct Case {
        const char* args;
        const char* message;
    };
    for (const Case& c :
         {Case{"--bogus", "unknown option '--bogus'"}, Case{"--seconds", "--seconds needs a value"},
          Case{"--seconds -1", "--seconds needs a number"}, Case{"--frames 1.5", "--frames needs a whole number"},
          Case{"--seed x", "--seed needs a whole number"}, Case{"--log-level loud", "--log-level needs"},
          Case{"--frames 3 --seconds 1", "cannot be used together"},
          Case{"--input /nonexistent/script.txt", "cannot read the input script"}}) {
        RunResult run = RunVorn(c.args);
        EXPECT_NE(run.status, 0) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << " printed: " << run.output;
    }
    RunResult help = RunVorn("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* said : {"--data-dir", "~/.local/share/vorn", "bottom-left corner", "'T tap TEXT'"})
        EXPECT_NE(help.output.find(said), std::string::npos) << said << " missing from: " << help.output;
}

TEST(VornCommandLineTest, ATesterTapsThroughToARunByTheButtonsLabels) {
    const auto dir = std::filesystem::temp_directory_path() / ("vorn-app-taps-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "taps.txt";
    // The menu is up once the 7 s of loading are over.
    std::ofstream(script) << "7.5 tap Endless\n8.5 tap Start\n9.5 tap Start\n10 tap Shop\n";
    RunResult run =
        RunVorn("--headless --seconds 11 --data-dir " + (dir / "data").string() + " --input " + script.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("scene 'Game'; screen run;"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("runs played 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("no button \"Shop\" to tap"), std::string::npos)
        << "the tab bar is hidden during a run: " << run.output;
    std::filesystem::remove_all(dir);
}

// An older version's save file in the data folder is read at the game scene's start, lands in the
// record and the saved values, and is gone after quit.
TEST(VornCommandLineTest, AHeadlessLaunchMigratesACraftedLegacySaveFile) {
    auto dir = std::filesystem::temp_directory_path() / ("vorn-legacy-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "savefile.json") << R"({"player_data": {
        "best_score": 345, "attempt_count": 21, "current_challenge": 3, "challenge_played_count": 4,
        "arcade_played_count": 6, "season_played_count": 1, "space_played_count": 2, "wins_in_endless_mode": 5,
        "customizations": [{"ItemsType": 0, "SelectedObject": 2, "OpenItemIndexes": [0, 2]}]}})";
    RunResult run = RunVorn("--headless --seconds 10 --seed 3 --data-dir " + dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "savefile.json")) << run.output;

    const AppTest::DiskState disk = AppTest::ReadDisk(dir);
    EXPECT_EQ(disk.Value("best"), "345");
    EXPECT_EQ(disk.Value("attempt"), "21");
    EXPECT_EQ(disk.Value("crntChallange"), "3");
    ASSERT_TRUE(disk.record);
    const auto record = Engine::Json::Parse(*disk.record);
    EXPECT_EQ(record["ChallengePlayedCount"], 4);
    EXPECT_EQ(record["ArcadePlayedCount"], 6);
    EXPECT_EQ(record["SeasonPlayedCount"], 1);
    EXPECT_EQ(record["SpacePlayedCount"], 2);
    EXPECT_EQ(record["WinsInEndlessMode"], 5);
    EXPECT_EQ(record["LevelCount"], 13);
    // The legacy skins became owned items; the selected one is worn.
    EXPECT_EQ(record["UsedBalloonId"], "balloon_2");
    EXPECT_EQ(record["Customizations"], Engine::Json::Parse("[]"));
    std::filesystem::remove_all(dir);
}
