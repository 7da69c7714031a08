// The game launched headless against a test backend on 127.0.0.1 that says the player must be
// asked for consent: the consent screen comes up over the game, is answered through the --input
// path, and the answer reaches the backend.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunVorn.h"
#include "tests/support/backend/Server_Game_Config_Test.h"

namespace {

using BackendTest::Server_Game_Config_Test;

constexpr const char* kPrivacyRow = "I have read and accept the Privacy Policy";
constexpr const char* kAgeRow = "I am 16 or older and accept the Terms of Use";
constexpr const char* kAdsRow = "Show me ads that fit my interests";
/// Game seconds after which the consent screen is surely up.
constexpr double kAsked = 3000.0;

class VornConsentTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir =
            std::filesystem::temp_directory_path() / ("vorn-consent-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Pkw::Io::GameConfig::Proto::Config::V6::Resources::Config config;
        config.mutable_gdpr()->set_needs_consent(true);
        _server.SetConfig(config);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    /// `seconds` of the game against the server on a data folder of its own, playing `input`.
    RunResult Play(const std::string& name, double seconds, const std::string& input, const std::string& extra = "") {
        const auto script = _dir / (name + ".txt");
        std::ofstream(script) << input;
        return RunVorn("--headless --seconds " + std::to_string(seconds) + " --backend " + _server.Address() +
                       " --data-dir " + (_dir / name).string() + " --input " + script.string() + " " + extra);
    }

    static std::string Tap(double at, const std::string& label) { return std::to_string(at) + " tap " + label + "\n"; }

    Server_Game_Config_Test _server;
    std::filesystem::path _dir;
};

TEST_F(VornConsentTest, TheAnswerOnTheConsentScreenReachesTheBackend) {
    struct Case {
        const char* name;
        std::string input;
        bool adsConsent;
    };
    // Over the menu (the game loads on behind the screen), the two rows the answer needs, then
    // with the ads row: accepted; without it: the warning, then the last screen. A headless run
    // plays a game second in a few wall-clock milliseconds, while the backend answers in wall-clock
    // time: fifty game minutes leave it a second or more.
    const std::string rows = Tap(kAsked, kPrivacyRow) + Tap(kAsked + 0.5, kAgeRow);
    const Case cases[] = {
        {"with-ads", rows + Tap(kAsked + 1.0, kAdsRow) + Tap(kAsked + 1.5, "Accept"), true},
        {"without-ads",
         rows + Tap(kAsked + 1.5, "Accept") + Tap(kAsked + 2.0, "Continue without") + Tap(kAsked + 2.5, "Confirm"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = _server.Calls(Server_Game_Config_Test::kGiveConsent).size();
        const RunResult run = Play(c.name, kAsked + 5, c.input);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("the tap is skipped"), std::string::npos) << run.output;
        ASSERT_TRUE(_server.WaitForCalls(before + 1, std::chrono::seconds(2), Server_Game_Config_Test::kGiveConsent))
            << "the answer is reported";
        const auto request = _server.LastRequest<Pkw::Io::GameConfig::Proto::GDPR::V1::Services::Request_Give_Consent>(
            Server_Game_Config_Test::kGiveConsent);
        EXPECT_EQ(request.ads_consent(), c.adsConsent);
        EXPECT_NE(run.output.find("screen menu"), std::string::npos) << "the game went on behind the screen";
    }
}

TEST_F(VornConsentTest, TheAcceptButtonWaitsForThePrivacyAndAgeRows) {
    // Only the privacy row: the start button is not interactable, so the tap on it is skipped.
    const RunResult run =
        Play("one-row", kAsked + 2, Tap(kAsked, kPrivacyRow) + Tap(kAsked + 0.5, kAdsRow) + Tap(kAsked + 1.0, "Accept"),
             "--screenshot " + (_dir / "initial.png").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("no button \"Accept\" to tap"), std::string::npos) << run.output;
    EXPECT_TRUE(_server.Calls(Server_Game_Config_Test::kGiveConsent).empty());
    EXPECT_TRUE(std::filesystem::file_size(_dir / "initial.png") > 0);
}

}  // namespace
