// Played sessions of the consent flow: the real game, launched against a test backend on
// 127.0.0.1 that says the player must be asked, answered by taps through the --input path.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/UrlOpener.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Internal/Client_Game_Config_GRPC.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/UI/GDPRUI.h"
#include "tests/game/play/PlayedSession.h"
#include "tests/support/backend/Server_Game_Config_Test.h"

namespace {

using namespace std::chrono_literals;
using BackendTest::Server_Game_Config_Test;
using Client = VESTRA::Internal::Client_Game_Config_GRPC;
using Request_Give_Consent = Pkw::Io::GameConfig::Proto::GDPR::V1::Services::Request_Give_Consent;

// The rows are tapped by the text they show, so these must match the screen's wording exactly.
constexpr const char* kPrivacyRow = "I have read and accept the Privacy Policy";
constexpr const char* kAgeRow = "I am 16 or older and accept the Terms of Use";
constexpr const char* kAdsRow = "Show me ads that fit my interests";
// The backend sent no banner text: the banner says its own sentence.
constexpr const char* kBanner = "Support us by allowing data sharing";

// Gives each test its own backend that demands consent. The client's address is a setting for the
// whole run, so it is pointed at this backend before a launch and cleared afterwards.
class ConsentSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pkw::Io::GameConfig::Proto::Config::V6::Resources::Config config;
        config.mutable_gdpr()->set_needs_consent(true);
        // The backend's texts for the screens, as a consent region's configuration carries them.
        config.mutable_gdpr()->mutable_localization()->set_initial_text_title("[REPLACE_GAME_NAME] asks first");
        // The title holds a placeholder that the game fills with its own name, which is why the
        // tests wait for "Vorn asks first".
        _server.SetConfig(config);
        Client::SetAddressForRun(_server.Address());
    }
    void TearDown() override { Client::SetAddressForRun(""); }

    /// Frames until `done`, leaving the backend (real time) room to answer; false after 5 s.
    static bool RunUntilAnswered(PlayedSession& session, const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            // Measured in real time because the backend answers from outside the game's frames;
            // frame time alone could run out before the reply arrives.
            if (std::chrono::steady_clock::now() > until) return false;
            session.RunFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Stays empty until the player has answered, or until an answer saved by an earlier launch is
    // taken up.
    static const std::optional<VESTRA::Internal::Result_Session_Consent>& Outcome() {
        return VESTRA::Internal::GDPR::Instance().Result_Session_Consent;
    }
    static bool AdsStarted() { return VESTRA::Core::VESTRAAds::Instance().IsInitComplete(); }

    Server_Game_Config_Test _server;
};

// Plays the whole way twice, once with ads allowed and once without: the question, the answer, the
// report to the backend and a second launch. The choice has to come out the same at each of these
// stations.
TEST_F(ConsentSessionTest, TheAskedPlayersAnswerStartsTheAdsReachesTheBackendAndHoldsOnTheNextLaunch) {
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        bool adsConsent;
    };
    const Case cases[] = {
        {"with ads", {kPrivacyRow, kAgeRow, kAdsRow, "Accept"}, true},
        {"without ads", {kPrivacyRow, kAgeRow, "Accept", "Continue without", "Confirm"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each round, because the round before ends with the address cleared.
        Client::SetAddressForRun(_server.Address());
        // The backend serves both rounds and keeps its calls, so the new report is recognised as
        // one more than before.
        const std::size_t reports = _server.Calls(Server_Game_Config_Test::kGiveConsent).size();
        PlayedSession session;
        ASSERT_TRUE(session.Launch());
        ASSERT_TRUE(RunUntilAnswered(session, [&] { return session.Shows("Vorn asks first"); }))
            << "the initial screen is up with the backend's title";
        // Leaves the ads time to start if they were going to; that they have not shows that they
        // wait for the answer.
        session.RunSeconds(3);
        EXPECT_FALSE(Outcome().has_value()) << "the ads wait for the answer";
        EXPECT_FALSE(AdsStarted());
        EXPECT_EQ(session.Screen(), "menu") << "the game went on behind the screen";

        for (const char* tap : c.taps) ASSERT_TRUE(session.Tap(tap)) << tap;
        // Checked before the value is read, since the lines below look inside it.
        ASSERT_TRUE(Outcome().has_value());
        EXPECT_TRUE(Outcome()->NeedsConsent);
        EXPECT_EQ(Outcome()->AdsConsent, c.adsConsent);
        session.RunSeconds(1);
        EXPECT_TRUE(AdsStarted());
        EXPECT_EQ(Outside::AdMediation::Test::HasUserConsent(), c.adsConsent) << "the ads start with the answer";
        // The report travels over a real connection, so it is waited for before the request is
        // examined.
        ASSERT_TRUE(_server.WaitForCalls(reports + 1, 2s, Server_Game_Config_Test::kGiveConsent));
        EXPECT_EQ(_server.LastRequest<Request_Give_Consent>(Server_Game_Config_Test::kGiveConsent).ads_consent(),
                  c.adsConsent);
        EXPECT_FALSE(VESTRA::UI::GDPRUI::Instance()->IsAnyScreenActive());
        EXPECT_EQ(session.Shows(kBanner), !c.adsConsent) << "a player who shares nothing sees the support banner";

        // The next launch finds no backend: the answer given holds, nobody is asked again.
        Client::SetAddressForRun("");
        // A restart with the saved data kept, so the outcome below can only come from the stored
        // answer.
        ASSERT_TRUE(session.Restart());
        session.RunSeconds(1);
        ASSERT_TRUE(Outcome().has_value());
        EXPECT_EQ(Outcome()->AdsConsent, c.adsConsent);
        EXPECT_EQ(Outside::AdMediation::Test::HasUserConsent(), c.adsConsent);
        EXPECT_FALSE(session.Shows("Vorn asks first"));
        EXPECT_FALSE(session.Shows("Welcome to Vorn"));
    }
}

// Refuses everything first, then goes from the support banner to the data pages and changes the
// choice there.
TEST_F(ConsentSessionTest, APlayerWhoSharesNothingFindsTheirDataPagesFromTheBanner) {
    PlayedSession session;
    ASSERT_TRUE(session.Launch());
    ASSERT_TRUE(RunUntilAnswered(session, [&] { return session.Shows("Vorn asks first"); }));
    // The last tap, "Privacy", is on the banner, which appears only after the refusal has been
    // confirmed.
    for (const char* tap : {kPrivacyRow, kAgeRow, "Accept", "Continue without", "Confirm", "Privacy"})
        ASSERT_TRUE(session.Tap(tap)) << tap;
    EXPECT_TRUE(session.Shows("Privacy settings"));
    EXPECT_FALSE(session.Shows(kBanner)) << "the banner made way for the settings";

    ASSERT_TRUE(session.Tap("See or change my data"));
    ASSERT_TRUE(session.Tap("Delete my data"));
    // A link inside the page's text, tapped where it is drawn.
    ASSERT_TRUE(session.Tap("our data request page"));
    // Two entries are expected because the delete button and the link in the text both open the
    // same page.
    EXPECT_EQ(Outside::UrlOpener::OpenedUrls(), (std::vector<std::string>{"https://privacy.vorngames.com/request",
                                                                          "https://privacy.vorngames.com/request"}));
    ASSERT_TRUE(session.Tap("Back"));
    EXPECT_TRUE(session.Shows("Privacy settings"));

    // Sharing after all: the settings report it, and the game's ads go on with it.
    ASSERT_TRUE(session.Tap("Share data for ads that fit me"));
    ASSERT_TRUE(session.Tap("Save my choice"));
    EXPECT_FALSE(VESTRA::UI::GDPRUI::Instance()->IsAnyScreenActive());
    // The first report is the refusal and the second the saved change. Waiting for both keeps the
    // check below from reading the refusal.
    ASSERT_TRUE(_server.WaitForCalls(2, 2s, Server_Game_Config_Test::kGiveConsent));
    EXPECT_TRUE(_server.LastRequest<Request_Give_Consent>(Server_Game_Config_Test::kGiveConsent).ads_consent());
    // The outcome of the running session follows the change too, without a new launch.
    EXPECT_TRUE(Outcome()->AdsConsent);
}

}  // namespace
