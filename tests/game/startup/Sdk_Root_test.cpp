/*
 * Tests the SDK's root object and the consent decision it depends on. The root is created by the
 * automatic start step, and Init is a separate call, which lets a test subscribe or change
 * preferences in between. Messages and answers from the native side reach the root by way of
 * frames, so those tests send, run frames and then look at the log or the collected events. The
 * consent tests skip the root and drive the decision directly through a cached response.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/NativeBridge.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Components/Initialize_Auto.h"
#include "sdk/Scripts/Components/Runner_Coroutine.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"

namespace {

using SdkRoot = ::VESTRA::Core::VESTRA;
using ::VESTRA::Internal::GDPR;
using ::VESTRA::Internal::Result_Session_Consent;

class SdkRootTest : public StartupFixture {
protected:
    // Creates the root but does not call Init. Tests that need the initialised SDK call it
    // themselves, after subscribing.
    SdkRoot& Root() {
        ::VESTRA::Components::Initialize_Auto::OnLoadBeforeScene();
        auto* root = SdkRoot::ExistingInstance();
        EXPECT_NE(root, nullptr);
        return *root;
    }
};

TEST_F(SdkRootTest, StoredLogLevelOutranksTheSettingsAsset) {
    Engine::Prefs::SetInt("VESTRA.Config.LogLevel", 3);
    Root().Init();
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Info, "[DEBUG]VESTRA/Start: GDPR does not seem to be applicable"));
    // The stored level must be removed in the new process before Init reads it. Clearing the log
    // then drops what starting up wrote, so the count of 0 covers Init alone.
    StartProcess();
    Engine::Prefs::DeleteKey("VESTRA.Config.LogLevel");
    _log->Clear();
    Root().Init();  // the asset says Error: no information or debug lines
    EXPECT_EQ(_log->Count(Engine::LogLevel::Info), 0);
}

TEST_F(SdkRootTest, ConsentIsRaisedInsideInitBeforeTheConsentDecision) {
    auto& root = Root();
    EXPECT_EQ(Engine::SceneObject::Find("VESTRA"), &root.GetSceneObject());
    std::vector<std::string> order;
    // Has to be added before Init, because the event is raised during that call and is not
    // repeated for later subscribers. The order list shows it: "consent" stands before "after
    // Init".
    root.UserConsentAccepted += [&] {
        order.push_back("consent");
        EXPECT_FALSE(GDPR::Instance().Result_Session_Consent.has_value()) << "the decision comes after";
    };
    root.Init();
    order.push_back("after Init");
    int late = 0;
    root.UserConsentAccepted += [&] { ++late; };
    RunFrames(5);
    EXPECT_EQ(order, (std::vector<std::string>{"consent", "after Init"}));
    EXPECT_EQ(late, 0) << "a subscriber added after Init is never called";
    ASSERT_TRUE(GDPR::Instance().Result_Session_Consent.has_value());
    // No backend response is cached here, so the outcome is that of the table's "no response"
    // case: nothing to ask, ads allowed.
    EXPECT_FALSE(GDPR::Instance().Result_Session_Consent->NeedsConsent);
    EXPECT_TRUE(GDPR::Instance().Result_Session_Consent->AdsConsent);
}

TEST_F(SdkRootTest, EmptyAdvertisingIdBecomesTheZeroIdOnTheMainThread) {
    auto& root = Root();
    std::vector<std::string> ids;
    root.RequestAdvertisingIdentifier([&](const std::string& id) { ids.push_back(id); });
    // The answer comes from a native thread. Joining makes sure it has been handed over before the
    // frames run that deliver it on the main thread; without the join, both frames could pass too
    // early.
    Outside::NativeBridge::Test::JoinNativeThreads();
    RunFrames(2);
    EXPECT_EQ(ids, std::vector<std::string>{"00000000-0000-0000-0000-000000000000"});

    Outside::NativeBridge::Test::SetAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d");
    root.RequestAdvertisingIdentifier([&](const std::string& id) { ids.push_back(id); });
    Outside::NativeBridge::Test::JoinNativeThreads();
    RunFrames(2);
    EXPECT_EQ(ids.back(), "38400000-8cf0-11bd-b23e-10b96e40000d");
}

TEST_F(SdkRootTest, NativeMessagesByName) {
    Root();
    Outside::NativeBridge::SendMessage("VESTRA", "ATTAuthorizationStatusChanged", "2");
    RunFrames(1);
    // Checked before the unreadable "x" is sent, so it shows that "2" was parsed without an error.
    EXPECT_EQ(_log->Count(Engine::LogLevel::Error), 0);
    Outside::NativeBridge::SendMessage("VESTRA", "ATTAuthorizationStatusChanged", "x");
    RunFrames(1);
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error,
                               "[ERROR]VESTRA/ATTAuthorizationStatusChanged: Unable to parse ATT status"));
    Outside::NativeBridge::SendMessage("VESTRA", "ApplicationDidEnterBackground");
    RunFrames(1);
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Info, "ApplicationDidEnterBackground"));
}

TEST_F(SdkRootTest, LineItemMessagesBuildEventsForSampledUsersAndExpiriesAlways) {
    Root();
    auto* analytics = ::VESTRA::Analytics::Analytics_VESTRA::Instance();
    std::vector<std::pair<std::string, std::string>> events;  // type, then "status" or "type"
    ::VESTRA::Analytics::GRPC_Analytics::Test::SetObserver([&](const ::VESTRA::Analytics::EventBase& e) {
        events.emplace_back(e.EventType(), e.HasData("status") ? e.Data("status") : e.Data("type"));
    });
    // Runs one frame per message, so each is handled before the next one is sent and the events
    // keep the order of sending.
    auto send = [&](const char* method, const std::string& argument) {
        Outside::NativeBridge::SendMessage("VESTRA", method, argument);
        RunFrames(1);
    };
    const std::string fill = R"({"ad_type":"INTERSTITIAL","line":"li","network":null,"duration":40})";
    send("OnLineItemFilled", fill);
    EXPECT_TRUE(events.empty()) << "no user is sampled";

    // Six messages follow. Filled and failed give line_item_request with status 1 and 0, and the
    // expiry gives ad_expired with REWARDED_VIDEO turned into "rewarded". The broken text and the
    // array, which is valid JSON but no object, each log an exception, and OnAdLoad adds no event.
    analytics->LineItemSamplingUser = true;
    send("OnLineItemFilled", fill);
    send("OnLineItemFailed", fill);
    send("OnLineItemFailed", "{broken");
    send("OnLineItemExpired", R"({"line":"li","network":"n","stepback":1,"is_lat":false,"ad_type":"REWARDED_VIDEO"})");
    send("OnLineItemExpired", "[1]");
    send("OnAdLoad", fill);
    ::VESTRA::Analytics::GRPC_Analytics::Test::SetObserver(nullptr);

    using Event = std::pair<std::string, std::string>;
    EXPECT_EQ(events,
              (std::vector<Event>{{"line_item_request", "1"}, {"line_item_request", "0"}, {"ad_expired", "rewarded"}}));
    EXPECT_EQ(_log->Count(Engine::LogLevel::Exception), 2)
        << "each unreadable text ends its message with the reader's error";
}

TEST_F(SdkRootTest, AdUnitIdsComeFromTheSettingsAsset) {
    using ::VESTRA::Ads::AdUnitType;
    EXPECT_EQ(SdkRoot::GetAdUnitId(AdUnitType::Interstitial), "3f1c9b2a7d4e5a60");
    EXPECT_EQ(SdkRoot::GetAdUnitId(AdUnitType::Rewarded), "8b2e4d6f1a3c5e70");
    EXPECT_EQ(SdkRoot::GetAdUnitId(AdUnitType::Banner), "");
    // A banner without an id gives empty text, but a number that is no known ad unit throws.
    EXPECT_THROW(SdkRoot::GetAdUnitId(static_cast<AdUnitType>(7)), std::runtime_error);
}

TEST_F(SdkRootTest, SceneObjectSingletonMakesOneNamedObject) {
    auto* first = ::VESTRA::Components::Runner_Coroutine::Instance();
    auto* second = ::VESTRA::Components::Runner_Coroutine::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetSceneObject().Name(), "_VESTRA_Runner_Coroutine");
}

class ConsentDecisionTest : public StartupFixture {
protected:
    void Start() {
        GDPR::Instance().Start("", [this](const Result_Session_Consent& r) { _results.push_back(r); });
    }
    // Returns the cached optional itself, so a test can set or clear the response that Start
    // decides on.
    static auto& Cached() { return ::VESTRA::Internal::Config_VESTRA_Game::Instance().CachedGDPRResponse_Consent; }
    std::vector<Result_Session_Consent> _results;
};

TEST_F(ConsentDecisionTest, CompletesAtOnceUnlessThePlayerMustBeAsked) {
    struct Case {
        const char* name;
        bool hasResponse, needs, has, ads;
        bool completesAtOnce;
        bool expectedNeeds, expectedAds;
    };
    // The player is asked only when a response says consent is needed and not yet given. Otherwise
    // the flow completes at once: with consent given, the response's ads choice counts, and
    // without it ads are allowed. Rows two and four both carry ads false and differ only in
    // consent given, which yields false in one and true in the other.
    const Case cases[] = {
        {"no response", false, false, false, false, true, false, true},
        {"consent given, ads refused", true, false, true, false, true, false, false},
        {"consent given with ads", true, true, true, true, true, true, true},
        {"neither given nor needed", true, false, false, false, true, false, true},
        {"must be asked", true, true, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        _results.clear();
        // The outcome and the response live in singletons, so each row must clear what the row
        // before left behind.
        GDPR::Instance().Result_Session_Consent.reset();
        Cached().reset();
        if (c.hasResponse) {
            Cached().emplace();
            Cached()->set_needs_consent(c.needs);
            Cached()->set_has_consent(c.has);
            Cached()->set_ads_consent(c.ads);
        }
        Start();
        ASSERT_EQ(_results.size(), c.completesAtOnce ? 1u : 0u) << c.name;
        // The list is empty for the row that waits, so the reads of its first element must be
        // skipped.
        if (!c.completesAtOnce) continue;
        EXPECT_EQ(_results[0].NeedsConsent, c.expectedNeeds) << c.name;
        EXPECT_EQ(_results[0].AdsConsent, c.expectedAds) << c.name;
        EXPECT_TRUE(GDPR::Instance().Result_Session_Consent.has_value()) << c.name;
    }
}

TEST_F(ConsentDecisionTest, AskedPlayerCompletesTheFlowOnceWithTheirChoice) {
    Cached().emplace();
    Cached()->set_needs_consent(true);
    Cached()->mutable_localization()->set_initial_text_title("Welcome to [REPLACE_GAME_NAME]");
    Start();
    EXPECT_TRUE(_results.empty());
    // The texts for the consent screen are passed on through the preferences as JSON. The name
    // placeholder is stored unreplaced, and a text missing from the response is written as an
    // empty string, not left out.
    const auto texts = Engine::Prefs::GetString(::VESTRA::Internal::Utils::Constants::GDPRPrefKey);
    EXPECT_NE(texts.find("\"InitialTextTitle\":\"Welcome to [REPLACE_GAME_NAME]\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"LearnMoreDesc2\":\"\""), std::string::npos) << texts;

    GDPR::Instance().GiveConsent(false);
    ASSERT_EQ(_results.size(), 1u);
    EXPECT_TRUE(_results[0].NeedsConsent);
    EXPECT_FALSE(_results[0].AdsConsent);
    // A second answer replaces the stored outcome but does not call the completion again, so the
    // list stays at one result while AdsConsent changes from false to true.
    GDPR::Instance().GiveConsent(true);
    EXPECT_EQ(_results.size(), 1u) << "the ads start once";
    EXPECT_TRUE(GDPR::Instance().Result_Session_Consent->AdsConsent) << "the latest choice is the outcome";
}

}  // namespace
