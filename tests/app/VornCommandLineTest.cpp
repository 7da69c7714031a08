/*
 * Launches the real executable and checks what its user can observe: exit codes, printed text and
 * the files left in the data folder. Most launches go through RunVorn, which returns only when the
 * process has ended, so the files can be read right after it. The test with two processes forks
 * its first game itself, because that one must still be running when the second starts. Input
 * scripts of timed touches or label taps steer a run, and ReadDisk shows what reached the
 * preference file.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "PrefsFile.h"
#include "RunVorn.h"
#include "engine/json/Json.h"

namespace {

/// A temporary folder of its own, removed at the end.
struct TempFolder {
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-app-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards; on failure path stays empty.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

/// True while some process holds the folder's lock.
bool IsLocked(const std::filesystem::path& folder) {
    // Without O_CREAT the probe leaves no lock file behind, and a file that is not there yet
    // counts as not locked.
    const int fd = open((folder / "vorn.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes flock fail at once instead of waiting while another holder has the lock. If
    // the probe gets the lock itself, the close below gives it back.
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return locked;
}

}  // namespace

TEST(VornCommandLineTest, HeadlessRunQuitsCleanlyAfterTheGivenGameTime) {
    auto dir = std::filesystem::temp_directory_path() / ("vorn-app-" + std::to_string(getpid()));
    RunResult run = RunVorn("--headless --seconds 2 --seed 3 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    // Two game seconds at 60 frames each make 120.
    EXPECT_NE(run.output.find("120 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("'Loading'"), std::string::npos) << run.output;
    // Loading takes 7 game seconds, so a run of 2 still stands on the loading screen with every
    // counter at zero.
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
    // The rows cover an unknown name, a missing value, a value of the wrong kind, options that
    // exclude or require each other, and a script or stage that cannot be used. Each message is
    // only a fragment to be found in the output.
    for (const Case& c :
         {Case{"--bogus", "unknown option '--bogus'"}, Case{"--seconds", "--seconds needs a value"},
          Case{"--seconds -1", "--seconds needs a number"}, Case{"--frames 1.5", "--frames needs a whole number"},
          Case{"--seed x", "--seed needs a whole number"}, Case{"--log-level loud", "--log-level needs"},
          Case{"--frames 3 --seconds 1", "cannot be used together"},
          Case{"--input /nonexistent/script.txt", "cannot read the input script"},
          Case{"--stage stage_06", "--scene StageTest and --stage ID go together"},
          Case{"--scene Game --stage stage_06", "--scene knows only StageTest"},
          Case{"--scene StageTest --stage ../Configs/ShopConfig", "a stage id of letters"},
          Case{"--headless --frames 1 --scene StageTest --stage no_such_stage", "cannot be played"}}) {
        RunResult run = RunVorn(c.args);
        EXPECT_NE(run.status, 0) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << " printed: " << run.output;
    }
    RunResult help = RunVorn("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* said :
         {"--data-dir", "~/.local/share/vorn", "bottom-left corner", "'T tap TEXT'", "--scene StageTest --stage ID"})
        EXPECT_NE(help.output.find(said), std::string::npos) << said << " missing from: " << help.output;
}

// Each tap needs the screen that the one before it opened: Endless on the menu at 7.5 s, Start in
// the prop picker at 8.5 s, Start on the level-ready popup at 9.5 s. The Shop tap at 10 s is meant
// to miss, and the run must still reach its end at 11 s with exit code 0.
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

TEST(VornCommandLineTest, ALevelDesignerPlaysOneStageByItselfDraggingTheProtector) {
    const auto dir = std::filesystem::temp_directory_path() / ("vorn-app-stage-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "drag.txt";
    // One finger goes down, drags to the right and lifts at 1.0 s; the run of 3 s leaves two more
    // seconds of play after the release.
    std::ofstream(script) << "0.5 down 270 480\n0.7 move 350 500\n0.9 move 400 500\n1.0 up 400 500\n";
    RunResult run = RunVorn("--headless --seconds 3 --scene StageTest --stage stage_06 --data-dir " +
                            (dir / "data").string() + " --input " + script.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("scene 'StageTest'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("runs played 0"), std::string::npos) << "no game was played: " << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

TEST(VornCommandLineTest, AnUnusableDataFolderEndsTheStartWithExitTwo) {
    TempFolder temp;
    const auto file = temp.path / "a-file";
    std::ofstream(file) << "not a folder";
    const auto prefsIsFolder = temp.path / "prefs-is-a-folder";
    // A folder takes the place of the database file, so the data folder itself is usable and the
    // start has to fail at opening the preferences.
    std::filesystem::create_directories(prefsIsFolder / "prefs.sqlite");
    struct Case {
        std::string args;
        std::string message;
    };
    // The path below a-file cannot be made because its parent is a plain file. In the last row the
    // data folder is fine and the input script is the fault, so the same exit code must cover
    // both.
    const Case cases[] = {
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--data-dir " + file.string(), "the data folder '" + file.string() + "' cannot be used"},
        {"--data-dir " + (file / "below").string(), "the data folder '" + (file / "below").string() + "'"},
        {"--data-dir " + prefsIsFolder.string(),
         "the preferences in the data folder '" + prefsIsFolder.string() + "' cannot be opened"},
        {"--input " + temp.path.string() + " --data-dir " + (temp.path / "d").string(), "it is a folder"},
    };
    for (const Case& c : cases) {
        RunResult run = RunVorn("--headless --frames 1 " + c.args);
        EXPECT_EQ(run.status, 2) << c.args << " printed: " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << " printed: " << run.output;
        EXPECT_EQ(run.output.find("frames,"), std::string::npos) << c.args << ": the game ran";
    }
}

TEST(VornCommandLineTest, ASecondVornOnTheSameDataFolderExitsAndTheFirstPlaysOn) {
    TempFolder temp;
    const auto folder = temp.path / "data";
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        unsetenv("DISPLAY");
        // execl replaces the child without a shell between, so first is the process id of the game
        // itself and the SIGTERM further down reaches it. The long game time keeps it running
        // while the second one is tried.
        execl(VORN_EXECUTABLE, VORN_EXECUTABLE, "--headless", "--seconds", "100000", "--data-dir", folder.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl failed. _exit skips the exit handlers and buffered output that
        // the child copied from the test program.
        _exit(127);
    }
    // Both waits below share this one limit, so together they take at most about 60 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!IsLocked(folder) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(IsLocked(folder)) << "the first vorn never claimed its folder";
    // Let the first one open its preferences, so that they are there to be left alone.
    while (!std::filesystem::exists(folder / "prefs.sqlite") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    RunResult second = RunVorn("--headless --frames 1 --data-dir " + folder.string());
    EXPECT_EQ(second.status, 2) << second.output;
    EXPECT_NE(second.output.find("the data folder '" + folder.string() + "' is in use by another vorn"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("frames,"), std::string::npos) << "the second one ran";

    kill(first, SIGTERM);
    int status = 0;
    // The wait comes before the lock is probed again, since the game holds it until it has quit.
    // An exit code of 0 also shows that SIGTERM led to an orderly quit: a process killed by the
    // signal would make WIFEXITED false.
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first one was disturbed: " << status;
    EXPECT_FALSE(IsLocked(folder));
    RunResult after = RunVorn("--headless --frames 1 --data-dir " + folder.string());
    EXPECT_EQ(after.status, 0) << "the folder is free again: " << after.output;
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
    // Ten game seconds outlast the 7 of loading, so the game scene starts and the old file gets
    // read.
    RunResult run = RunVorn("--headless --seconds 10 --seed 3 --data-dir " + dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "savefile.json")) << run.output;

    const AppTest::DiskState disk = AppTest::ReadDisk(dir);
    // A missing row gives an empty optional, which equals no text, so these checks also prove that
    // the rows exist.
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
    // 13 is the sum of the four played counts in the old file: 4 + 6 + 1 + 2.
    EXPECT_EQ(record["LevelCount"], 13);
    // The legacy skins became owned items; the selected one is worn.
    EXPECT_EQ(record["UsedBalloonId"], "balloon_2");
    EXPECT_EQ(record["Customizations"], Engine::Json::Parse("[]"));
    std::filesystem::remove_all(dir);
}
