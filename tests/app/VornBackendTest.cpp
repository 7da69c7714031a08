// The game launched headless against a test backend on 127.0.0.1, played through the --input
// path: start a run, let the balloon be hit, and see whether the continue offer comes up.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "RunVorn.h"
#include "tests/support/backend/Server_Game_Config_Test.h"

namespace {

using BackendTest::Server_Game_Config_Test;

// Main menu "Endless", the prop picker's "Start", the level-ready "Start" (the run's first touch),
// then the finger pulls the protector into the bottom-left corner and stays there: a little after
// 30 s of the run an obstacle hits the balloon. A headless run plays game seconds in a fraction of
// a millisecond while the backend answers in real time, so the run starts after 5000 s in the menu (about half a
// second), well after the configuration has come in.
constexpr const char* kStartARun =
    "5011.5 down 110 210\n5011.6 up 110 210\n"
    "5012.5 down 270 300\n5012.6 up 270 300\n"
    "5014.5 down 270 360\n5014.6 up 270 360\n"
    "5015.0 down 270 480\n5015.3 move 150 700\n5015.6 move 30 930\n";
constexpr const char* kSeconds = "5038";

// The stage the balloon was hit in, as the game event log writes it.
constexpr const char* kHit = "\tresult : lose\n";

// The decline of the continue offer, as the game event log writes it.
constexpr const char* kDeclined =
    "Event name: pop_up \nParameters:\n\tpop_up_id : continue\n\tshow_reason : game_over\n\tresult : reject";

class VornBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir =
            std::filesystem::temp_directory_path() / ("vorn-backend-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        std::ofstream(_dir / "input.txt") << kStartARun;
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    /// The game against `server`, on a data folder of its own.
    RunResult Play(const Server_Game_Config_Test& server, const std::string& name) {
        return RunVorn(std::string("--headless --seconds ") + kSeconds + " --seed 3 --backend " + server.Address() +
                       " --data-dir " + (_dir / name).string() + " --input " + (_dir / "input.txt").string());
    }

    static Pkw::Io::GameConfig::Proto::Config::V6::Resources::Config WithContinueCount(
        std::optional<std::string> count) {
        Pkw::Io::GameConfig::Proto::Config::V6::Resources::Config config;
        auto& values = *config.mutable_game()->mutable_values();
        values["win_reward"] = "10";
        if (count) values["continue_count"] = *count;
        return config;
    }

    std::filesystem::path _dir;
};

TEST_F(VornBackendTest, TheContinueOfferFollowsTheBackendsContinueCount) {
    struct Case {
        const char* name;
        std::optional<std::string> continueCount;  // absent: the backend leaves the game's own (2)
        bool offered;
    };
    for (const Case& c :
         {Case{"remote-none", "0", false}, Case{"remote-default", std::nullopt, true}, Case{"remote-one", "1", true}}) {
        SCOPED_TRACE(c.name);
        Server_Game_Config_Test server;
        server.SetConfig(WithContinueCount(c.continueCount));
        const RunResult run = Play(server, c.name);
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_EQ(server.Calls(Server_Game_Config_Test::kGetConfig).size(), 1u) << "one configuration request";
        ASSERT_NE(run.output.find(kHit), std::string::npos) << "the balloon was hit";
        // Without an offer the game declines for the player at once; an offer waits for a tap.
        EXPECT_EQ(run.output.find(kDeclined) == std::string::npos, c.offered);
    }
}

TEST_F(VornBackendTest, ABackendThatIsNotThereLeavesTheGameItsDefaults) {
    int port = 0;
    {
        Server_Game_Config_Test gone;  // a port nothing listens on any more
        port = gone.Port();
    }
    const RunResult run = RunVorn(std::string("--headless --seconds ") + kSeconds +
                                  " --seed 3 --backend 127.0.0.1:" + std::to_string(port) + " --data-dir " +
                                  (_dir / "data").string() + " --input " + (_dir / "input.txt").string());
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_NE(run.output.find(kHit), std::string::npos) << "the balloon was hit";
    EXPECT_EQ(run.output.find(kDeclined), std::string::npos) << "the offer comes with the game's own count";
}

TEST_F(VornBackendTest, BackendNeedsHostAndPort) {
    for (const char* bad : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:0", ":443", "[::1]"}) {
        const RunResult run = RunVorn(std::string("--headless --frames 1 --backend ") + bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.output.find("--backend needs HOST:PORT"), std::string::npos) << bad << ": " << run.output;
    }
}

}  // namespace
