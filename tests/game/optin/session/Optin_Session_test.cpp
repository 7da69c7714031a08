// A played session of the tracking opt-in: the real game launched against a test backend on
// 127.0.0.1 whose configuration asks for a popup after the first won level, answered by a tap
// through the --input path.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Client_Game_Config_GRPC.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/IDFAOptin.h"
#include "sdk/Scripts/Internal/Keys_IDFA_Optin.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType1.h"
#include "sdk/Scripts/UI/UI_IDFA_Optin.h"
#include "tests/game/play/PlayedSession.h"
#include "tests/support/backend/Server_Game_Config_Test.h"

namespace {

using namespace std::chrono_literals;
using BackendTest::Server_Game_Config_Test;
using Client = VESTRA::Internal::Client_Game_Config_GRPC;
using Keys = VESTRA::Internal::Keys_IDFA_Optin;
using VESTRA::UI::IDFAOptin::UI_IDFA_Optin;

// This is the title as the configuration sends it; the next one is the title on screen, with the
// placeholder replaced by the game's name in quotes. Change the two together.
constexpr const char* kTitle = "Make $GAME_NAME yours";
constexpr const char* kShownTitle = "Make \"Vorn\" yours";

/// Frames until `done`, leaving the backend (real time) room to answer; false after 5 s.
bool RunUntilAnswered(PlayedSession& session, const std::function<bool()>& done) {
    // The limit is real time from a steady clock, because the answer comes over a connection and
    // does not depend on how many frames have run.
    const auto until = std::chrono::steady_clock::now() + 5s;
    // The condition is tested before the clock and before any frame, so something already true
    // returns at once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        session.RunFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The ASSERT macros return from this helper alone, so after a failure here the calling test goes
// on to its next line.
void WinTheFirstChallengeLevel(PlayedSession& s) {
    ASSERT_TRUE(s.StartChallengeLevel()) << s.Summary();
    ASSERT_TRUE(s.WaitForScreen("reward panel", 120.0)) << s.Summary();
}

class OptinSessionTest : public ::testing::Test {
protected:
    // The popup refers to its text by id, so the 3 must be the same in both places. The
    // configuration is given to the server before the client learns the address, so that a launch
    // finds it complete.
    void SetUp() override {
        const std::string test = _testId;
        Pkw::Io::GameConfig::Proto::Config::V6::Resources::Config config;
        (*config.mutable_game()->mutable_values())["optin_where"] = "4";  // the first win
        auto& optin = *config.mutable_optin();
        auto& popup = *optin.add_configs();
        popup.set_identifier(test);
        popup.set_occurence("once");
        popup.set_popup_type(1);
        popup.mutable_data()->set_text_id(3);
        // The option is what the game records for a tap: 1 for consent, 0 for refusal. "Allow" is
        // added first.
        for (auto [option, text] : {std::pair{1, "Allow"}, std::pair{0, "Ask not to track"}}) {
            auto& button = *popup.mutable_data()->add_buttons();
            button.set_option(option);
            button.set_text(text);
        }
        // This extra is refused unless some button has option 1, which the loop above has added.
        popup.mutable_data()->add_extras()->set_type("emoji");
        auto& text = *optin.add_texts();
        text.set_id(3);
        text.set_title(kTitle);
        text.set_desc("Allow tracking and the ads you see fit what you like.");
        _server.SetConfig(config);
        Client::SetAddressForRun(_server.Address());
    }
    // The address is held by the client class and would outlast this server, so it is put back
    // after each test.
    void TearDown() override { Client::SetAddressForRun(""); }

    Server_Game_Config_Test _server;
    /// The test the canvas runs, as the SDK settings asset names it.
    std::string _testId = "vorn_optin_1";
};

TEST_F(OptinSessionTest, AfterTheFirstWinThePopupAsksAndTheAnswerIsKept) {
    PlayedSession::Options options;
    options.settings["god_mode"] = "1";  // the level plays to its end by itself
    PlayedSession s(options);
    ASSERT_TRUE(s.Launch());
    // The opt-in is known once the configuration has been taken in, so the checks on the test id
    // have to wait for it.
    ASSERT_TRUE(
        RunUntilAnswered(s, [] { return VESTRA::Internal::Config_VESTRA_Game::Instance().GameConfigInitialized; }));
    ASSERT_NE(UI_IDFA_Optin::Instance(), nullptr);
    ASSERT_EQ(UI_IDFA_Optin::GetCurrentTestIdentifier(), _testId);
    EXPECT_FALSE(s.Shows(kShownTitle)) << "nothing before the win";

    WinTheFirstChallengeLevel(s);
    s.RunSeconds(0.5);
    ASSERT_TRUE(s.Shows(kShownTitle)) << "the warm-up is over the reward panel";
    EXPECT_TRUE(s.Shows("Allow"));
    // The first key counts showings and the second is a flag; after one showing both read 1.
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::ShownAmount(_testId)), 1);
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::Shown(_testId)), 1);
    // This variable names the folder for pictures. Without it the test takes none and ends before
    // the last part.
    const char* shots = std::getenv("VORN_OPTIN_SHOTS");
    if (shots) {
        EXPECT_TRUE(s.Screenshot(std::filesystem::path(shots) / "optin-type1.png"));
    }

    ASSERT_TRUE(s.Tap("Allow"));
    EXPECT_FALSE(s.Shows(kShownTitle)) << "the answer closes the popup";
    // 1 is the option of the "Allow" button. It is the answer to the warm-up and not to the
    // platform's dialog.
    EXPECT_EQ(UI_IDFA_Optin::Instance()->WarmupChoice(), 1);
    EXPECT_EQ(s.Screen(), "reward panel") << "the game goes on under it";
    ASSERT_TRUE(s.Tap("Next"));

    // The next launch: "once" has been used up, and the saved keys say so.
    ASSERT_TRUE(s.Restart());
    ASSERT_TRUE(
        RunUntilAnswered(s, [] { return VESTRA::Internal::Config_VESTRA_Game::Instance().GameConfigInitialized; }));
    // These values come from saved preferences after a new launch. A count still at 1 shows that
    // the popup was not shown again.
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::Shown(_testId)), 1);
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::ShownAmount(_testId)), 1);
    EXPECT_FALSE(Engine::Prefs::HasKey(Keys::Response)) << "the platform's own dialog gave no answer";

    // Pictures of two more popup types for the documentation, asked for as the debug panel does.
    if (!shots) return;
    // The loaded configuration is changed in place. "once" has been used up by now and would make
    // the next request skip and end the flow.
    auto& popup = *VESTRA::Internal::IDFAOptin::Instance().Data->mutable_configs(0);
    popup.set_occurence("every_time");
    // Both types reuse the same configuration. Extras are added and not cleared, so type 18 still
    // carries those given for type 15.
    for (auto [type, extras] : {std::pair{15, std::vector<const char*>{"tap_count", "progress_amount", "hand_gif"}},
                                std::pair{18, std::vector<const char*>{"warning_icon"}}}) {
        popup.set_popup_type(type);
        for (const char* extra : extras) {
            auto& e = *popup.mutable_data()->add_extras();
            e.set_type(extra);
            e.set_order(std::string(extra) == "tap_count" ? 4 : 25);
        }
        // A request made while a popup is showing is refused, so the last one is closed first.
        UI_IDFA_Optin::Instance()->DisableAll();
        UI_IDFA_Optin::Instance()->EnablePopup(_testId, VESTRA::UI::IDFAOptin::OptinPlace::DebugPanel);
        // Type 15 is a tap meter, so its picture is taken with one tap made.
        if (type == 15) {
            ASSERT_TRUE(s.Tap("Allow"));
        }
        s.RunSeconds(0.5);
        EXPECT_TRUE(s.Screenshot(std::filesystem::path(shots) / ("optin-type" + std::to_string(type) + ".png")));
    }
}

}  // namespace
