/*
 * Checks sign-in, leaderboard and sharing of the game service manager, then runs the whole app
 * twice as a separate program. The manager tests create the component in a scene, run frames until
 * its delayed sign-in has answered, and read what the game service and share sheet recorded. The
 * launch test works on the program's printed output instead, and its two runs share a data
 * directory so that the second finds what the first one saved.
 */
#include "Project/Scripts/GameCore/Manager_GPGS.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Utils/Services/Settings_Game_Services.h"
#include "ServicesFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/GameService.h"
#include "engine/outside/ShareSheet.h"

namespace {

using Vorn::GameCore::Manager_GPGS;

class ManagerGPGSTest : public ServicesFixture {
protected:
    // The scene object owns the component, so callers get only a reference. Settings that affect
    // sign-in, such as reachability or a forced failure, have to be in place before this call.
    Manager_GPGS& Make() {
        auto& gpgs = Engine::SceneObject::Create("Manager_GPGS").AddComponent<Manager_GPGS>();
        Frames(30);  // start, and the sign-in answers after 0.2 s
        return gpgs;
    }
};

TEST_F(ManagerGPGSTest, NewBestScoresReachTheLeaderboardOnlyWhenSignedIn) {
    Vorn::Data::Manager_Save_Load::setBest(10);
    EXPECT_TRUE(Outside::GameService::Test::ReportedScores().empty()) << "not signed in yet";

    Make();
    ASSERT_TRUE(Manager_GPGS::isConnected);
    EXPECT_EQ(Manager_GPGS::playerName, "Player");
    Vorn::Data::Manager_Save_Load::setBest(42);
    const auto scores = Outside::GameService::Test::ReportedScores();
    // Just one score: the 10 set before sign-in was dropped and is not sent afterwards, while 42
    // went out at once.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].Score, 42);
    EXPECT_EQ(scores[0].LeaderboardId, Vorn::Utils::Settings_Game_Services::Current().LeaderboardId);
    EXPECT_EQ(Vorn::Data::Manager_Save_Load::getBest(), 42);
}

// ShowLeaderboard doubles as a retry. Without network it changes nothing, with network but no
// sign-in it signs in, and once signed in it shows the board.
TEST_F(ManagerGPGSTest, WithoutNetworkAtStartTheLeaderboardSignsInLater) {
    Outside::DeviceFacts::SetReachability(Outside::NetworkReachability::NotReachable);
    auto& gpgs = Make();
    EXPECT_FALSE(Manager_GPGS::isConnected);
    gpgs.ShowLeaderboard();
    Frames(30);
    EXPECT_FALSE(Manager_GPGS::isConnected);

    Outside::DeviceFacts::SetReachability(Outside::NetworkReachability::ReachableViaLocalAreaNetwork);
    gpgs.ShowLeaderboard();
    Frames(30);
    EXPECT_TRUE(Manager_GPGS::isConnected);
    gpgs.ShowLeaderboard();
    EXPECT_EQ(Outside::GameService::Test::ShownLeaderboard(),
              Vorn::Utils::Settings_Game_Services::Current().LeaderboardId);
}

TEST_F(ManagerGPGSTest, SignInErrorsAreLoggedWithTheirBanners) {
    // Only one call fails, so the error is logged and the sign-in that follows can still succeed.
    Outside::GameService::Test::FailNextCall("platform down");
    Make();
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "*****************GPGS INIT ERROR**************"));
    EXPECT_TRUE(Manager_GPGS::isConnected) << "the local sign-in still ran";
}

TEST_F(ManagerGPGSTest, SharingWritesTheScreenshotAnewAndEndsTheTextWithTheStoreLink) {
    Vorn::Data::Manager_Save_Load::setBest(120);
    auto& gpgs = Make();
    const auto file = std::filesystem::path(Outside::DeviceFacts::TemporaryCachePath()) / "shared img.png";
    for (int i = 0; i < 2; ++i) {
        // Removing the file before each round proves that every share writes it again; a leftover
        // from the first round would otherwise satisfy the check.
        std::filesystem::remove(file);
        gpgs.Share();
        // The screenshot and the share result take several frames to arrive.
        Frames(40);
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    const std::string expected =
        "I have made 120 score can u pass me? \n" + Vorn::Utils::Settings_Game_Services::Current().GameUrl;
    EXPECT_EQ(gpgs.share_text, expected);
    const auto requests = Outside::ShareSheet::Test::Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Subject, "Vorn");
    EXPECT_EQ(requests[0].Text, expected);
    EXPECT_EQ(requests[0].Files, (std::vector<std::string>{file.string()}));
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Info,
                               "Share result: Shared, selected app: standin.share, test: I have made 120"));
    // One event log entry per share, so two after both rounds.
    EXPECT_EQ(EventLogEntries("share").size(), 2u);
}

// --- the whole start-up, as the app runs it

std::string RunVorn(const std::filesystem::path& dataDir) {
    // Error output is merged into standard output, so log lines on either stream are searched. The
    // path enters the shell command unquoted and therefore must not contain spaces.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(VORN_EXECUTABLE) +
                                " --headless --seconds 9 --data-dir " + dataDir.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // If the pipe could not be opened, the status of -1 does not count as a normal exit, so the
    // check below fails.
    const int status = pipe ? pclose(pipe) : -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    return output;
}

// The search resumes one character after each hit, so overlapping matches are counted as well:
// "aa" occurs twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(HeadlessLaunchTest, TechDataGoesOnceAndFirstStartIsOneOnlyOnTheFirstLaunch) {
    // The process id keeps test runs that happen at the same time out of each other's data.
    const auto dir = std::filesystem::temp_directory_path() / ("vorn-services-launch-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);

    const std::string first = RunVorn(dir);
    EXPECT_EQ(Occurrences(first, "[FirebaseHandler] Event name: tech_data \n"), 1u) << first;
    EXPECT_EQ(Occurrences(first, "\tstep_name : 01_initialize_purchases\n\tfirst_start : 1\n"), 1u) << first;
    // At least once rather than exactly once, because this step may be reported again during the
    // run.
    EXPECT_GE(Occurrences(first, "\tstep_name : 02_initialize_max_sdk\n\tfirst_start : 1\n"), 1u) << first;
    EXPECT_EQ(Occurrences(first, "first_start : 0"), 0u);
    EXPECT_EQ(Occurrences(first, "[打点TA] 事件:register,"), 1u);
    EXPECT_NE(first.find("\"is_daily_first_enter\":true"), std::string::npos);
    EXPECT_NE(first.find("scene 'Game'"), std::string::npos);

    // The same directory is passed again, so saved state makes this a second launch: no tech_data,
    // no register, and first_start is 0 everywhere.
    const std::string second = RunVorn(dir);
    EXPECT_EQ(Occurrences(second, "Event name: tech_data"), 0u) << second;
    EXPECT_EQ(Occurrences(second, "\tstep_name : 01_initialize_purchases\n\tfirst_start : 0\n"), 1u) << second;
    EXPECT_EQ(Occurrences(second, "first_start : 1"), 0u);
    EXPECT_EQ(Occurrences(second, "[打点TA] 事件:register,"), 0u);
    // This relies on both launches falling on the same calendar day.
    EXPECT_NE(second.find("\"is_daily_first_enter\":false"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
