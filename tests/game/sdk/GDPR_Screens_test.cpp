// The consent decision and its screens on the SDK's own canvas, with the consent report going to a
// test backend on 127.0.0.1. Buttons are pressed through their click events, links through a click
// where their text is drawn.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/Internal/Utils/Links_Privacy.h"
#include "sdk/Scripts/UI/Button_UI_Toggle.h"
#include "sdk/Scripts/UI/GDPRUI.h"
#include "sdk/Scripts/UI/GDPR_UI_Did_Not_Share_Panel.h"
#include "sdk/Scripts/UI/GDPR_UI_Initial.h"
#include "sdk/Scripts/UI/GDPR_UI_Warning.h"
#include "sdk/Scripts/UI/On_UI_Settings_Panel_GDPR.h"
#include "sdk/Scripts/UI/Text_Link_Click.h"
#include "sdk/Scripts/UI/UILinkText.h"

namespace {

using namespace std::chrono_literals;
using VESTRA::Internal::GDPR;
using VESTRA::Internal::Result_Session_Consent;
using VESTRA::UI::GDPRUI;
using Localization = Pkw::Io::GameConfig::Proto::Config::V3::Resources::Localization;
using Request_Give_Consent = Pkw::Io::GameConfig::Proto::GDPR::V1::Services::Request_Give_Consent;

// The order matters: Shown() walks this list, so two screens up at once are always joined in this
// order, as in "WarningScreen,FirstConsentScreen". The support banner is left out because it is
// reported separately.
constexpr const char* kScreens[] = {"InitialScreen",    "WarningScreen", "LastScreen",      "Panel_SettingsOff",
                                    "Panel_SettingsOn", "DeletePanel",   "LearnMoreScreen", "FirstConsentScreen"};

// Drives the consent flow from the backend's cached response through the screens to the report
// sent back. Results of the flow and consent events are collected, so a test can compare what the
// player sees, what the caller is told and what the backend hears.
class ConsentScreensTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The consent object is shared by all tests in the process. Its session answer is cleared
        // before and after each one, so that an answer given in one test cannot decide the flow of
        // the next.
        GDPR::Instance().Result_Session_Consent.reset();
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver([this](const VESTRA::Analytics::EventBase& e) {
            if (e.EventType().rfind("gdpr_", 0) == 0) _events.push_back(e.EventType());
        });
    }
    void TearDown() override {
        // The observer points at this fixture and is removed before the fixture is torn down.
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver(nullptr);
        GDPR::Instance().Result_Session_Consent.reset();
        BackendFixture::TearDown();
    }

    // Looked up on each call, so the path helpers keep working after NewCanvas() has replaced the
    // canvas. References they returned earlier do not.
    static Engine::SceneObject& Canvas() { return GDPRUI::Instance()->GetSceneObject(); }
    static Engine::SceneObject& At(const std::string& path) {
        auto* found = Canvas().GetTransform().Find(path);
        // A mistyped or renamed path ends the test with the path in the message instead of a null
        // pointer being followed.
        if (!found) throw std::logic_error("nothing at " + path);
        return found->GetSceneObject();
    }
    template <class T>
    static T& At(const std::string& path) {
        // The component is not checked, so the object at the path must have one of type T.
        return *At(path).GetComponent<T>();
    }
    static std::string TextAt(const std::string& path) { return At<Engine::RichText>(path).Text(); }
    // Raises the button's click event directly; no pointer position is involved. The screen should
    // have started first, which Settle() sees to.
    static void Press(const std::string& path) { At<Engine::Button>(path).OnClick().Invoke(); }
    /// A click on the first link of the text at `path`, where it is drawn.
    static void ClickLink(const std::string& path) {
        auto& text = At<Engine::RichText>(path);
        Engine::PointerEventData data;
        // The click goes to the point where the link's words are drawn, so the component has to
        // find the link under the pointer by itself. The text must contain a link and have been
        // laid out.
        data.position = text.LinkPoint(0).value();
        At<VESTRA::UI::Text_Link_Click>(path).OnPointerClick(data);
    }
    static bool Toggled(const std::string& path) { return At<VESTRA::UI::Button_UI_Toggle>(path).State; }
    /// The screens up, in canvas order, and "+banner" when the support banner is.
    static std::string Shown() {
        // Gives "" when nothing is up, names joined by commas otherwise, and "+banner" at the end
        // without a comma. A lone banner therefore reads "+banner".
        std::string shown;
        for (const char* name : kScreens)
            if (At(name).ActiveSelf()) shown += (shown.empty() ? "" : ",") + std::string(name);
        if (At("SupportBanner").ActiveSelf()) shown += "+banner";
        return shown;
    }
    /// A canvas whose screens have not started yet: a screen reads its texts when it starts.
    void NewCanvas() {
        // The frame between the two steps lets the old canvas go before its successor is made.
        // Texts that a test wants to see must be stored before the new screens start.
        Engine::Destroy(&GDPRUI::Instance()->GetSceneObject());
        _runtime->RunFrames(1);
        Engine::Templates::Instantiate(GDPRUI::TemplateName);
    }
    /// Lets the screens shown start (their texts are set then).
    void Settle() { _runtime->RunFrames(2); }

    void StartFlow() {
        // The callback only appends, so the number of results tells whether the flow completed at
        // once, later or more than once.
        GDPR::Instance().Start("", [this](const Result_Session_Consent& r) { _results.push_back(r); });
        Settle();
    }
    void NeedConsent(std::optional<Localization> texts = std::nullopt) {
        // A fresh response replaces any earlier one, so its other flags are at their defaults and
        // only the need for consent is set. That is the state in which the flow has to ask the
        // player.
        Config().CachedGDPRResponse_Consent.emplace();
        Config().CachedGDPRResponse_Consent->set_needs_consent(true);
        if (texts) *Config().CachedGDPRResponse_Consent->mutable_localization() = *texts;
        StartFlow();
    }
    /// The ads answer the backend heard last, waiting for it; none when it heard none.
    std::optional<bool> Reported(std::size_t count = 1) {
        // The count is the total since the test began, not the number of new calls: a second
        // answer is awaited with 2. Waiting is needed because the report travels to the server
        // while the test goes on. After two seconds without enough calls the result is empty.
        if (!_server->WaitForCalls(count, 2s, Server::kGiveConsent)) return std::nullopt;
        return _server->LastRequest<Request_Give_Consent>(Server::kGiveConsent).ads_consent();
    }

    std::vector<Result_Session_Consent> _results;
    /// The consent events the SDK analytics sent.
    std::vector<std::string> _events;
};

// ---- the decision ----

TEST_F(ConsentScreensTest, StartDecidesFromTheBackendsStateAndTheSavedAnswer) {
    struct Case {
        const char* name;
        bool hasResponse, needs, has, ads;
        std::optional<int> saved;  // "VESTRA.GDPRConsent" left by an earlier launch
        bool completesAtOnce;
        bool expectedNeeds, expectedAds;
        const char* shown;
        std::optional<int> savedAfter;
    };
    // A backend response outranks the saved answer: with consent given and ads allowed, a saved 0
    // becomes 1. Without a response the saved answer decides, and without either the ads are
    // allowed. When consent is neither given nor needed the ads are allowed too, yet a saved 0
    // stays. A saved 1 does not spare the player the question when the backend requires it.
    const Case cases[] = {
        {"no response", false, false, false, false, {}, true, false, true, "", {}},
        {"no response, refused before", false, false, false, false, 0, true, true, false, "", 0},
        {"no response, given before", false, false, false, false, 1, true, true, true, "", 1},
        {"consent given, ads refused", true, false, true, false, {}, true, false, false, "+banner", 0},
        {"consent given with ads", true, true, true, true, 0, true, true, true, "", 1},
        {"neither given nor needed", true, false, false, false, 0, true, false, true, "", 0},
        {"must be asked", true, true, false, false, 1, false, false, false, "InitialScreen", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one consent object, one canvas and one set of preferences, so everything
        // a row can leave behind is cleared before the next is arranged.
        _results.clear();
        _events.clear();
        _log->Clear();
        GDPR::Instance().Result_Session_Consent.reset();
        GDPRUI::Instance()->DeactivateAllScreens();
        At("SupportBanner").SetActive(false);
        // Deleted first, so that a row without a saved answer really has none, whatever the row
        // before it stored.
        Engine::Prefs::DeleteKey(VESTRA::Internal::Utils::Constants::GDPRConsentChoice);
        if (c.saved) Engine::Prefs::SetInt(VESTRA::Internal::Utils::Constants::GDPRConsentChoice, *c.saved);
        Config().CachedGDPRResponse_Consent.reset();
        if (c.hasResponse) {
            Config().CachedGDPRResponse_Consent.emplace();
            Config().CachedGDPRResponse_Consent->set_needs_consent(c.needs);
            Config().CachedGDPRResponse_Consent->set_has_consent(c.has);
            Config().CachedGDPRResponse_Consent->set_ads_consent(c.ads);
        }
        StartFlow();
        // An assertion, because the first result is read right below. When the player must be
        // asked there is no result yet, and the expected values of that row are not looked at.
        ASSERT_EQ(_results.size(), c.completesAtOnce ? 1u : 0u);
        if (c.completesAtOnce) {
            EXPECT_EQ(_results[0].NeedsConsent, c.expectedNeeds);
            EXPECT_EQ(_results[0].AdsConsent, c.expectedAds);
        }
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Engine::Prefs::HasKey(VESTRA::Internal::Utils::Constants::GDPRConsentChoice),
                  c.savedAfter.has_value());
        if (c.savedAfter) {
            // The default of -1 is neither of the two stored answers, so an absent key could not
            // pass for a refusal or a consent.
            EXPECT_EQ(Engine::Prefs::GetInt(VESTRA::Internal::Utils::Constants::GDPRConsentChoice, -1), *c.savedAfter);
        }
        const bool asked = !c.completesAtOnce;
        EXPECT_EQ(_events, asked ? std::vector<std::string>{"gdpr_consent_screen_show"} : std::vector<std::string>{});
        // This line belongs to the first row alone, with no response and no saved answer. A saved
        // answer is enough to treat the rules as applying.
        EXPECT_EQ(Logged(Engine::LogLevel::Info, "[DEBUG]VESTRA/Start: GDPR does not seem to be applicable"),
                  std::string(c.name) == "no response");
    }
}

TEST_F(ConsentScreensTest, TheAnswerCompletesTheFlowOnceAndIsReportedKeptAndSentEveryTime) {
    NeedConsent();
    ASSERT_TRUE(_results.empty()) << "the ads wait for the player";
    // The first answer releases the waiting caller. It is a refusal, so the flow has to complete
    // on a "no" as well as on a "yes".
    GDPR::Instance().GiveConsent(false);
    ASSERT_EQ(_results.size(), 1u);
    EXPECT_TRUE(_results[0].NeedsConsent);
    EXPECT_FALSE(_results[0].AdsConsent);
    EXPECT_EQ(Reported(1), false);
    EXPECT_EQ(GDPR::SavedConsent(), false);

    // A later answer from the settings: reported and kept, the ads are not started again.
    GDPR::Instance().GiveConsent(true);
    // Still one result: the caller's callback is used up by the first answer. The report, the
    // saved value, the session result and the event are repeated each time, while the screen event
    // stays at one.
    EXPECT_EQ(_results.size(), 1u);
    EXPECT_EQ(Reported(2), true);
    EXPECT_EQ(GDPR::SavedConsent(), true);
    EXPECT_EQ(_events,
              (std::vector<std::string>{"gdpr_consent_screen_show", "gdpr_gave_consent", "gdpr_gave_consent"}));
    EXPECT_TRUE(GDPR::Instance().Result_Session_Consent->AdsConsent);
}

// ---- the screens' handlers ----

TEST_F(ConsentScreensTest, TheStartButtonWaitsForThePrivacyAndAgeRowsOnly) {
    NeedConsent();
    struct Case {
        bool privacy, analytics, ads, interactable;
    };
    // All eight combinations of the three rows. The button becomes usable only when privacy and
    // analytics are both on; advertising changes nothing, as {true, false, true} and {true, true,
    // false} show.
    const Case cases[] = {{false, false, false, false}, {true, false, false, false}, {false, true, false, false},
                          {false, false, true, false},  {true, false, true, false},  {false, true, true, false},
                          {true, true, false, true},    {true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.privacy << c.analytics << c.ads);
        GDPRUI::Instance()->DeactivateAllScreens();  // hidden, the toggles go off
        GDPRUI::Instance()->ActivateInitialScreen();
        Settle();
        // Checked before any row is pressed, so each combination is known to start from a disabled
        // button and not from what the last one left.
        EXPECT_FALSE(At<Engine::Button>("InitialScreen/Card/StartButton").Interactable());
        if (c.privacy) Press("InitialScreen/Card/RowPrivacy");
        if (c.analytics) Press("InitialScreen/Card/RowAnalytics");
        if (c.ads) Press("InitialScreen/Card/RowAdvertising");
        // The three toggles are checked apart from the button, so a failure tells whether a row
        // did not switch or the button drew the wrong conclusion.
        EXPECT_EQ(Toggled("InitialScreen/Card/RowPrivacy/Toggle"), c.privacy);
        EXPECT_EQ(Toggled("InitialScreen/Card/RowAnalytics/Toggle"), c.analytics);
        EXPECT_EQ(Toggled("InitialScreen/Card/RowAdvertising/Toggle"), c.ads);
        EXPECT_EQ(At<Engine::Button>("InitialScreen/Card/StartButton").Interactable(), c.interactable);
    }
}

TEST_F(ConsentScreensTest, EachHandlerLeadsWhereItShould) {
    // One row is one path through the screens: the state to start from, the buttons to press, and
    // then the screen, report and page expected. An empty answer means that no report may be sent,
    // which differs from a reported refusal.
    struct Case {
        const char* name;
        std::function<void()> arrange;   // after the flow asked the player
        std::vector<std::string> press;  // button paths, in order
        const char* shown;
        std::optional<bool> reported;  // the answer the backend hears
        const char* opened;            // the page opened, if any
    };
    // Stands for a player who has already agreed. With it the settings open as "Panel_SettingsOn";
    // without an answer they open as "Panel_SettingsOff".
    auto adsGiven = [] { GDPR::Instance().Result_Session_Consent = Result_Session_Consent{true, true}; };
    // Shared start of the row paths: rows + "Privacy" is the row that toggles, rows +
    // "PrivacyLink" the link beside it.
    const std::string rows = "InitialScreen/Card/Row";
    const Case cases[] = {
        {"initial: accept with ads",
         {},
         {rows + "Privacy", rows + "Analytics", rows + "Advertising", "InitialScreen/Card/StartButton"},
         "",
         true,
         nullptr},
        {"initial: accept without ads",
         {},
         {rows + "Privacy", rows + "Analytics", "InitialScreen/Card/StartButton"},
         "WarningScreen",
         {},
         nullptr},
        {"initial: privacy policy",
         {},
         {rows + "PrivacyLink"},
         "InitialScreen",
         {},
         "https://privacy.vorngames.com/privacy"},
        {"initial: terms", {}, {rows + "AnalyticsLink"}, "InitialScreen", {}, "https://privacy.vorngames.com/terms"},
        {"initial: ad partners",
         {},
         {rows + "AdvertisingLink"},
         "InitialScreen",
         {},
         "https://privacy.vorngames.com/consent"},
        {"warning: back, consent withheld",
         [] { GDPRUI::Instance()->ActivateWarningScreen(false, true, false); },
         {"WarningScreen/Card/BackButton"},
         "Panel_SettingsOff",
         {},
         nullptr},
        {"warning: back, consent given",
         [&] {
             // The answer has to be there before the back button is pressed, because it decides
             // which of the two settings panels comes up.
             adsGiven();
             GDPRUI::Instance()->ActivateWarningScreen(false, true, false);
         },
         {"WarningScreen/Card/BackButton"},
         "Panel_SettingsOn",
         {},
         nullptr},
        {"warning: on with ads consent",
         [] { GDPRUI::Instance()->ActivateWarningScreen(true, true, true); },
         {"WarningScreen/Card/ConfirmButton"},
         "",
         true,
         nullptr},
        {"warning: on without",
         [] { GDPRUI::Instance()->ActivateWarningScreen(false, true, false); },
         {"WarningScreen/Card/ConfirmButton"},
         "LastScreen",
         {},
         nullptr},
        {"last: back",
         [] { GDPRUI::Instance()->ActivateLastScreen(false, true); },
         {"LastScreen/Card/BackButton"},
         "Panel_SettingsOff",
         {},
         nullptr},
        {"last: confirm",
         [] { GDPRUI::Instance()->ActivateLastScreen(false, true); },
         {"LastScreen/Card/ConfirmButton"},
         "+banner",
         false,
         nullptr},
        {"settings off: save untouched",
         [] { GDPRUI::Instance()->ActivatePanel_Settings(); },
         {"Panel_SettingsOff/Card/SaveButton"},
         "WarningScreen",
         {},
         nullptr},
        {"settings off: advertising on, save",
         [] { GDPRUI::Instance()->ActivatePanel_Settings(); },
         {"Panel_SettingsOff/Card/AdvertisingRow", "Panel_SettingsOff/Card/SaveButton"},
         "",
         true,
         nullptr},
        {"settings off: ad partners",
         [] { GDPRUI::Instance()->ActivatePanel_Settings(); },
         {"Panel_SettingsOff/Card/ConsentLink"},
         "Panel_SettingsOff",
         {},
         "https://privacy.vorngames.com/consent"},
        {"settings off: see or change",
         [] { GDPRUI::Instance()->ActivatePanel_Settings(); },
         {"Panel_SettingsOff/Card/AccessOrModify"},
         "Panel_SettingsOff",
         {},
         "https://privacy.vorngames.com/request"},
        {"settings off: delete",
         [] { GDPRUI::Instance()->ActivatePanel_Settings(); },
         {"Panel_SettingsOff/Card/DeleteMyData"},
         "DeletePanel",
         {},
         nullptr},
        {"settings on: close",
         [&] {
             // Saving here without having touched the link in the description just closes the
             // panel and reports nothing. The path through the link has its own test further down.
             adsGiven();
             GDPRUI::Instance()->ActivatePanel_Settings();
         },
         {"Panel_SettingsOn/Card/SaveButton"},
         "",
         {},
         nullptr},
        {"delete: back",
         [] { GDPRUI::Instance()->ActivateDeleteScreen(); },
         {"DeletePanel/Card/BackButton"},
         "Panel_SettingsOff",
         {},
         nullptr},
        // The canvas does not hold these two: they hide themselves or stay.
        {"learn more: privacy settings",
         [] {
             // The initial screen opened by the flow is hidden first. Since no answer exists, the
             // settings button leads back to it, and this screen stays up beside it.
             GDPRUI::Instance()->DeactivateAllScreens();
             At("LearnMoreScreen").SetActive(true);
         },
         {"LearnMoreScreen/Card/PrivacySettingsButton"},
         "InitialScreen,LearnMoreScreen",
         {},
         nullptr},
        {"banner: privacy",
         [] { GDPRUI::Instance()->ActivateSupportBanner(); },
         {"SupportBanner/PrivacyButton"},
         "Panel_SettingsOff",
         {},
         nullptr},
        {"banner: close",
         [] { GDPRUI::Instance()->ActivateSupportBanner(); },
         {"SupportBanner/CloseButton"},
         "InitialScreen",
         {},
         nullptr},
        {"first consent: both on",
         [] {
             // Switched on by hand after the others are hidden. With both rows on, saving reports
             // consent and the screen hides itself.
             GDPRUI::Instance()->DeactivateAllScreens();
             At("FirstConsentScreen").SetActive(true);
         },
         {"FirstConsentScreen/Card/AdvertisingRow", "FirstConsentScreen/Card/AnalyticsRow",
          "FirstConsentScreen/Card/SaveButton"},
         "",
         true,
         nullptr},
        {"first consent: analytics only",
         [] {
             // Without advertising the answer is not taken yet: the warning comes up, nothing is
             // reported, and this screen remains because hiding the others does not reach it.
             GDPRUI::Instance()->DeactivateAllScreens();
             At("FirstConsentScreen").SetActive(true);
         },
         {"FirstConsentScreen/Card/AnalyticsRow", "FirstConsentScreen/Card/SaveButton"},
         "WarningScreen,FirstConsentScreen",
         {},
         nullptr},
    };
    // The server keeps its calls across the rows, so the expected total is carried along. A row
    // with a report raises it by one, and a row without one must leave it unchanged.
    std::size_t reports = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outside::UrlOpener::Reset();
        GDPR::Instance().Result_Session_Consent.reset();
        // Every screen is switched off by name, since the canvas's own method does not reach the
        // learn-more and first-consent screens.
        for (const char* name : kScreens) At(name).SetActive(false);
        At("SupportBanner").SetActive(false);
        // The flow runs before the row's own arrangement, so the initial screen is up and an
        // answer is awaited in every row. The arrangement may then replace the screen or supply an
        // answer.
        NeedConsent();
        if (c.arrange) c.arrange();
        Settle();
        for (const std::string& path : c.press) {
            Press(path);
            // Lets a screen opened by this press start before the next path is pressed.
            Settle();
        }
        EXPECT_EQ(Shown(), c.shown);
        if (c.reported) {
            EXPECT_EQ(Reported(++reports), *c.reported);
        } else {
            EXPECT_EQ(_server->Calls(Server::kGiveConsent).size(), reports) << "no answer reported";
        }
        EXPECT_EQ(Outside::UrlOpener::OpenedUrls(),
                  c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
    }
}

TEST_F(ConsentScreensTest, TheWarningAndTheLastScreenHoldWhatTheyWereShownWith) {
    NeedConsent();
    auto* ui = GDPRUI::Instance();
    // The first two values differ, here and in the call for the last screen, so an exchange of the
    // advertising and analytics answers would be noticed.
    ui->ActivateWarningScreen(true, false, true);
    const auto& warning = *ui->WarningScreen;
    EXPECT_TRUE(warning.AdConsentGiven);
    EXPECT_FALSE(warning.AnalyticConsentGiven);
    EXPECT_TRUE(warning.IsForFirstConsent);
    ui->ActivateLastScreen(false, true);
    EXPECT_FALSE(ui->LastScreen->AdConsentGiven);
    EXPECT_TRUE(ui->LastScreen->AnalyticConsentGiven);
    EXPECT_EQ(Shown(), "LastScreen") << "one screen at a time";
    // The call has no screen of its own to show, so its whole visible effect is that the last
    // screen goes. Tests of the learn-more screen therefore switch the object on directly.
    ui->ActivateLearnMoreScreen();
    EXPECT_EQ(Shown(), "") << "screens the canvas does not hold only hide the others";
}

// ---- the consent-given settings and their second phase ----

TEST_F(ConsentScreensTest, ALinkInTheConsentGivenDescriptionTurnsItToTheSecondPhase) {
    const std::string builtIn =
        "You are sharing data to see ads that fit your interests. Thank you for helping to "
        "keep the game free! You can <link=\"stop\">stop sharing</link> at any time.";
    Localization stored;
    // The doubled backslash puts a backslash and an "n" into the stored text, not a line break.
    // The screen turns the pair into a real break, as the expected text shows.
    stored.set_privacy_desc("Shared. <link=\"x\">Stop</link>\\nThanks");
    stored.set_privacy_desc_2("Tap save to stop.");
    stored.set_privacy_button_first_phase("Done");
    stored.set_privacy_button_second_phase("Stop sharing");
    struct Case {
        const char* name;
        std::optional<std::string> record;  // under "VESTRA.GDPR"
        std::string firstDesc, firstButton, secondDesc, secondButton;
        int exceptions;
    };
    // The second phase keeps the first description and appends three line breaks and a further
    // text, while the button label is replaced. A record that cannot be read behaves like no
    // record, but each of two phases in two showings logs it, hence 2 * 2 = 4 exceptions.
    const Case cases[] = {
        {"built-in texts", std::nullopt, builtIn, "Close",
         builtIn + "\n\n\nYou will stop sharing Information for Advertising purposes. Please click on 'Save my "
                   "choice.'",
         "Save my choice", 0},
        {"stored texts", GDPR::LocalizationJson(stored), "Shared. <link=\"x\">Stop</link>\nThanks", "Done",
         "Shared. <link=\"x\">Stop</link>\nThanks\n\n\nTap save to stop.", "Stop sharing", 0},
        {"a record that does not read", std::string("{not json"), builtIn, "Close",
         builtIn + "\n\n\nYou will stop sharing Information for Advertising purposes. Please click on 'Save my "
                   "choice.'",
         "Save my choice", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _log->Clear();
        Engine::Prefs::DeleteKey(VESTRA::Internal::Utils::Constants::GDPRPrefKey);
        if (c.record) Engine::Prefs::SetString(VESTRA::Internal::Utils::Constants::GDPRPrefKey, *c.record);
        // Needed for the consent-given panel to be the one that opens.
        GDPR::Instance().Result_Session_Consent = Result_Session_Consent{true, true};
        // Shown twice: each showing starts from the first phase.
        for (int showing = 0; showing < 2; ++showing) {
            GDPRUI::Instance()->ActivatePanel_Settings();
            Settle();
            EXPECT_EQ(TextAt("Panel_SettingsOn/Card/Desc"), c.firstDesc);
            EXPECT_EQ(TextAt("Panel_SettingsOn/Card/SaveButton/Label"), c.firstButton);
            ClickLink("Panel_SettingsOn/Card/Desc");
            EXPECT_EQ(TextAt("Panel_SettingsOn/Card/Desc"), c.secondDesc);
            EXPECT_EQ(TextAt("Panel_SettingsOn/Card/SaveButton/Label"), c.secondButton);
            // The link is still part of the longer description and can be clicked again. The extra
            // text must not be appended twice.
            ClickLink("Panel_SettingsOn/Card/Desc");
            EXPECT_EQ(TextAt("Panel_SettingsOn/Card/Desc"), c.secondDesc) << "a second click adds nothing";
            // Hidden only after the first showing, to prove that the phase is reset. The second
            // showing stays up in its second phase, because the save button is pressed next.
            if (showing == 0) GDPRUI::Instance()->DeactivateAllScreens();
        }
        Press("Panel_SettingsOn/Card/SaveButton");
        EXPECT_EQ(Shown(), "WarningScreen") << "after the link, saving asks whether to stop sharing";
        const auto& warning = *GDPRUI::Instance()->WarningScreen;
        // The warning is handed a refusal of ads with analytics kept, just as when consent without
        // advertising is chosen for the first time. Nothing has been withdrawn until the player
        // confirms.
        EXPECT_FALSE(warning.AdConsentGiven);
        EXPECT_TRUE(warning.AnalyticConsentGiven);
        EXPECT_TRUE(warning.IsForFirstConsent);
        EXPECT_EQ(_log->Count(Engine::LogLevel::Exception), c.exceptions) << "each showing and each phase logs it";
        GDPRUI::Instance()->DeactivateAllScreens();
    }
}

TEST_F(ConsentScreensTest, ALinkInTheDeletionPageOpensOnlyPrivacyPages) {
    struct Case {
        const char* name;
        std::string desc;
        std::vector<std::string> opened;
        bool warned;
    };
    // A link may name a whole address or just a path, and both are held to the known privacy
    // pages. A known path on another host is refused, and so is an unknown path. The empty
    // description of the first row leaves the built-in text, whose link leads to the request page.
    const Case cases[] = {
        {"built-in", "", {"https://privacy.vorngames.com/request"}, false},
        {"stored, whole address",
         "Ask <link=\"https://privacy.vorngames.com/request\">here</link>.",
         {"https://privacy.vorngames.com/request"},
         false},
        {"stored, another host", "Ask <link=\"https://elsewhere.example/request\">here</link>.", {}, true},
        {"stored, another path", "Ask <link=\"/account/delete\">here</link>.", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outside::UrlOpener::Reset();
        _log->Clear();
        Localization stored;
        stored.set_delete_desc(c.desc);
        Engine::Prefs::SetString(VESTRA::Internal::Utils::Constants::GDPRPrefKey, GDPR::LocalizationJson(stored));
        GDPRUI::Instance()->ActivateDeleteScreen();
        // The screen must have started before the text is replaced, as starting would write its
        // own text over it.
        Settle();
        // The screen read its texts when it first started; later ones are set as it would set them.
        if (!c.desc.empty()) At<Engine::RichText>("DeletePanel/Card/Desc").SetText(c.desc);
        ClickLink("DeletePanel/Card/Desc");
        EXPECT_EQ(Outside::UrlOpener::OpenedUrls(), c.opened);
        // A refusal leaves a warning and opens nothing; a page that opens leaves no such warning.
        EXPECT_EQ(Logged(Engine::LogLevel::Warning, "not one of the privacy pages"), c.warned);
    }
}

// ---- texts ----

TEST_F(ConsentScreensTest, StoredTextsReplaceTheBuiltInOnesUnlessEmpty) {
    struct Case {
        const char* name;
        std::optional<std::string> title, desc;  // absent: no record at all
        std::string shownTitle, shownDesc;
    };
    // Read from the canvas before any record is stored, so the test follows the built-in text if
    // its wording changes.
    const std::string builtInDesc = TextAt("InitialScreen/Card/Desc");
    // Stored breaks are written as a backslash with "n" or "r" and turned into the real
    // characters. An empty value counts as not given. The placeholder is replaced wherever it
    // occurs, here twice in one title.
    const Case cases[] = {
        {"no record", std::nullopt, std::nullopt, "Welcome to Vorn", builtInDesc},
        {"line breaks", "Hello\\nthere", "One\\rTwo\\nThree", "Hello\nthere", "One\rTwo\nThree"},
        {"empty values keep the built-in texts", "", "", "Welcome to Vorn", builtInDesc},
        {"the game's name in the stored title", "Play [REPLACE_GAME_NAME] and [REPLACE_GAME_NAME]", "x",
         "Play Vorn and Vorn", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Prefs::DeleteKey(VESTRA::Internal::Utils::Constants::GDPRPrefKey);
        std::optional<Localization> texts;
        if (c.title) {
            // Title and description are given together or not at all: the description is read on
            // the strength of the title alone.
            texts.emplace();
            texts->set_initial_text_title(*c.title);
            texts->set_initial_text_desc(*c.desc);
        }
        // Screens that had already started would keep the texts of the row before, so the canvas
        // is renewed before the flow runs.
        NewCanvas();
        NeedConsent(texts);
        if (!texts) Engine::Prefs::DeleteKey(VESTRA::Internal::Utils::Constants::GDPRPrefKey);
        EXPECT_EQ(TextAt("InitialScreen/Card/Title"), c.shownTitle);
        EXPECT_EQ(TextAt("InitialScreen/Card/Desc"), c.shownDesc);
    }
}

TEST_F(ConsentScreensTest, TheSupportBannerFallsBackToItsOwnSentence) {
    struct Case {
        const char* name;
        std::optional<std::string> bannerDesc;  // absent: no record
        std::string shown;
    };
    // The first two rows differ on purpose. Without a record the banner keeps the sentence it was
    // built with, while a record with an empty text brings up a second, shorter one.
    const Case cases[] = {
        {"no record", std::nullopt, "Help keep the game free: allow data sharing"},
        {"an empty stored text", "", "Support us by allowing data sharing"},
        {"a stored text", "Please share\\nwith us", "Please share\nwith us"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Prefs::DeleteKey(VESTRA::Internal::Utils::Constants::GDPRPrefKey);
        if (c.bannerDesc) {
            Localization texts;
            texts.set_banner_desc(*c.bannerDesc);
            Engine::Prefs::SetString(VESTRA::Internal::Utils::Constants::GDPRPrefKey, GDPR::LocalizationJson(texts));
        }
        // Made after the record is stored or deleted, because the banner reads its text when it
        // starts.
        NewCanvas();
        GDPRUI::Instance()->ActivateSupportBanner();
        Settle();
        EXPECT_EQ(TextAt("SupportBanner/Text"), c.shown);
    }
}

TEST_F(ConsentScreensTest, TheLearnMoreTitleNamesTheGameOnlyWithStoredTexts) {
    struct Case {
        const char* name;
        std::optional<std::string> title;
        std::string shown;
    };
    // The game's name is filled in only when a record exists. Without one the placeholder stays
    // visible; with an empty title the built-in sentence is used and its placeholder replaced,
    // giving "How Vorn uses data".
    const Case cases[] = {
        {"no record", std::nullopt, "How [REPLACE_GAME_NAME] uses data"},
        {"an empty stored title", "", "How Vorn uses data"},
        {"a stored title", "About [REPLACE_GAME_NAME]", "About Vorn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Prefs::DeleteKey(VESTRA::Internal::Utils::Constants::GDPRPrefKey);
        if (c.title) {
            Localization texts;
            texts.set_learn_more_title(*c.title);
            Engine::Prefs::SetString(VESTRA::Internal::Utils::Constants::GDPRPrefKey, GDPR::LocalizationJson(texts));
        }
        NewCanvas();
        // Switched on directly, because the canvas's own call for this screen only hides the
        // others.
        At("LearnMoreScreen").SetActive(true);
        Settle();
        EXPECT_EQ(TextAt("LearnMoreScreen/Card/Title"), c.shown);
    }
}

TEST_F(ConsentScreensTest, StoredTextsReadBackByTheirAccessorNames) {
    Localization texts;
    texts.set_learn_more_desc_2("two");
    texts.set_warning_title("sure?");
    // A full round trip through the text form, with one name that ends in a number, since such
    // names are easy to get wrong when they are converted.
    const auto back = GDPR::LocalizationFromJson(GDPR::LocalizationJson(texts));
    EXPECT_EQ(back.learn_more_desc_2(), "two");
    EXPECT_EQ(back.warning_title(), "sure?");
    // Keys are written like "WarningTitle". A key that matches no text and a value that is not a
    // string are passed over, and the rest is still read.
    EXPECT_EQ(GDPR::LocalizationFromJson("{\"WarningTitle\":\"x\",\"Unknown\":\"y\",\"Id\":3}").warning_title(), "x");
    // Anything that is not a complete JSON object throws, the empty string included. An empty
    // result would look the same as a record without texts.
    for (const char* bad : {"[]", "\"text\"", "{", ""}) EXPECT_ANY_THROW(GDPR::LocalizationFromJson(bad)) << bad;
}

// ---- links ----

TEST_F(ConsentScreensTest, OnlyTheFourPrivacyPagesOpen) {
    using VESTRA::Internal::Utils::Links_Privacy;
    struct Case {
        const char* target;
        std::optional<std::string> address;
    };
    // The scheme and host may be in any case and the result is always the standard spelling, but
    // the path must match exactly, so "/Privacy" is refused. The whole host is compared: more text
    // after it names another host, and an "@" makes it a user name in front of one. A query, a
    // ".." or plain http is refused as well.
    const Case cases[] = {
        {"/privacy", "https://privacy.vorngames.com/privacy"},
        {"/consent", "https://privacy.vorngames.com/consent"},
        {"/terms", "https://privacy.vorngames.com/terms"},
        {"/request", "https://privacy.vorngames.com/request"},
        {"https://privacy.vorngames.com/terms", "https://privacy.vorngames.com/terms"},
        {"HTTPS://Privacy.VornGames.com/privacy", "https://privacy.vorngames.com/privacy"},
        {"http://privacy.vorngames.com/terms", std::nullopt},
        {"https://elsewhere.example/privacy", std::nullopt},
        {"https://privacy.vorngames.com.elsewhere.example/privacy", std::nullopt},
        {"https://privacy.vorngames.com@elsewhere.example/privacy", std::nullopt},
        {"https://privacy.vorngames.com/privacy?next=https://elsewhere.example", std::nullopt},
        {"https://privacy.vorngames.com/privacy/../account", std::nullopt},
        {"/Privacy", std::nullopt},
        {"/other", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"privacy", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Links_Privacy::Address(c.target), c.address) << c.target;
}

TEST_F(ConsentScreensTest, ALinkLabelOpensItsTextWhenItIsAPrivacyPage) {
    // Built by hand under the canvas, with the text component added before the one that handles
    // the click on it.
    auto& label = Engine::SceneObject::Create("Link", &Canvas().GetTransform());
    auto& text = label.AddComponent<Engine::RichText>();
    auto& link = label.AddComponent<VESTRA::UI::UILinkText>();
    Engine::PointerEventData click;
    // This component takes the label's whole text as the address, without link tags, so the click
    // needs no position. Both texts are shown in turn on the same label; only the first may open,
    // and the second must be named in the warning.
    for (const char* shown : {"https://privacy.vorngames.com/terms", "https://elsewhere.example/terms"}) {
        text.SetText(shown);
        link.OnPointerClick(click);
    }
    EXPECT_EQ(Outside::UrlOpener::OpenedUrls(), std::vector<std::string>{"https://privacy.vorngames.com/terms"});
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning,
                       "[WARN]VESTRA/OnPointerClick: Refused to open \"https://elsewhere.example/terms\": not one "
                       "of the privacy pages"));
}

}  // namespace
