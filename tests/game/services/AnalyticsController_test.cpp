/*
 * Checks what the analytics controller sends on to app analytics, event analytics, attribution and
 * ad mediation, and what it writes to the log. The tests call the controller's static functions,
 * run frames so that queued work is done, then read back what each service recorded. App analytics
 * answers only some frames after its start, so most tests start it first, and one logs early on
 * purpose to see the event held. Running revenue sums live in the prefs, and tests that loop over
 * cases start a new process for each one.
 */
#include "Project/Scripts/Analytics/AnalyticsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Project/Scripts/Utils/Services/Settings_Game_Services.h"
#include "ServicesFixture.h"
#include "engine/core/Prefs.h"
#include "engine/outside/AppAnalytics.h"
#include "engine/outside/Attribution.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/EventAnalytics.h"
#include "engine/outside/Journal.h"

namespace {

using Vorn::Analytics::AnalyticsController;

// Only the revenue varies between impressions, so a difference between two cases can come from
// nothing else.
Outside::AdInfo Impression(double revenue) {
    Outside::AdInfo info;
    info.AdUnitIdentifier = "unit-7";
    info.AdFormat = "INTER";
    info.NetworkName = "StandInNetwork";
    info.Revenue = revenue;
    info.RevenuePrecision = "exact";
    return info;
}

// What a paid impression does, in the order the ad facade calls it.
void PaidImpression(double revenue) {
    // The network name goes to the first report as its source and the unit id to the last one.
    // Tests below read the last recorded event of a service, so reordering these three calls can
    // change which event they find.
    const Outside::AdInfo info = Impression(revenue);
    AnalyticsController::LogEvent_AdValue(info, info.NetworkName);
    AnalyticsController::LogEvent_tROAS(info);
    AnalyticsController::LogAppEvent_Ta_AdValue(info, info.AdUnitIdentifier);
}

// Keeps the order in which the events were logged, so tests can compare sequences as well as
// counts.
std::vector<std::string> AppEventNames() {
    std::vector<std::string> names;
    for (const auto& e : Outside::AppAnalytics::Test::LoggedEvents()) names.push_back(e.Name);
    return names;
}

class AnalyticsControllerTest : public ServicesFixture {
protected:
    // Starts the app analytics and lets the dependency check answer.
    void StartAppAnalytics() {
        // The call only starts the check. Its answer arrives during the frames that follow, and
        // events logged before it are held back.
        AnalyticsController::Init_Firebase();
        Frames(10);
    }
};

// The sum crosses the limit on the second impression: 0.004 alone is only cached, then 0.004 +
// 0.007 = 0.011 goes out as one total event and the cache starts again from zero.
TEST_F(AnalyticsControllerTest, SmallImpressionsAddUpBeforeTheTotalRevenueEventGoes) {
    StartAppAnalytics();
    PaidImpression(0.004);
    EXPECT_TRUE(LinesStartingWith("[打点] Total_Ads_Revenue_001").empty());
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("DrovikTroasCache"), 0.004f);

    PaidImpression(0.007);
    const auto total = LinesStartingWith("[打点] Total_Ads_Revenue_001");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_NE(total[0].find("\"value\":0.011"), std::string::npos) << total[0];
    // The default of -1 tells a cache that was written back as 0 from a key that is missing.
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("DrovikTroasCache", -1.0f), 0.0f);
    // This sum is not cleared with the cache: it still holds both impressions after the total
    // event went out.
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("AdCashEarnings"), 0.011f);

    const auto names = AppEventNames();
    // Each impression is reported on its own, while the total is reported once for the two.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Ad_Impression_Revenue"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Total_Ads_Revenue_001"), 1);
}

TEST_F(AnalyticsControllerTest, ImpressionRevenueReachesEachServiceInMicrosWhereTheNameSaysSo) {
    struct Case {
        double revenue;
        std::int64_t micros;
        std::size_t attributionReports;
    };
    // Micros are revenue times 1,000,000, so 0.004 gives 4000 and 1.25 gives 1250000. A revenue of
    // 0 still produces both analytics events but no attribution report.
    for (const Case& c : {Case{0.0, 0, 0}, Case{0.004, 4000, 1}, Case{1.25, 1250000, 1}}) {
        SCOPED_TRACE(c.revenue);
        // A new process for each case keeps the attribution count at this case's own reports;
        // otherwise the third case would also see the second one's.
        StartProcess();
        StartAppAnalytics();
        PaidImpression(c.revenue);

        const auto sent = Outside::EventAnalytics::Test::SentEvents();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().Name, "admob_ad_revenue");
        const auto* micros = sent.back().EventProperties.Find("value_micros");
        ASSERT_NE(micros, nullptr);
        EXPECT_EQ(micros->AsInteger(), c.micros);
        EXPECT_EQ(Outside::Attribution::Test::Revenues().size(), c.attributionReports);

        const auto events = Outside::AppAnalytics::Test::LoggedEvents();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().Name, "ad_impression");
        // The size is asserted first because the next lines read parameters 0 and 4 by index.
        ASSERT_EQ(events.back().Parameters.size(), 6u);
        EXPECT_EQ(events.back().Parameters[0].ValueText(), "AppLovin");
        // App analytics gets the revenue unscaled and as a double, so exact equality holds.
        // std::get throws if the parameter is stored as another type.
        EXPECT_EQ(std::get<double>(events.back().Parameters[4].Value), c.revenue);
    }
}

// Shows that a held event keeps a copy of its parameters: the map is changed to "late" after the
// call, yet the event arrives with "early".
TEST_F(AnalyticsControllerTest, AnEventLoggedBeforeTheSuiteIsReadyGoesAfterItsLoginWithItsOwnValues) {
    AnalyticsController::Init_Firebase();
    AnalyticsController::ClearParameters(AnalyticsController::Parameters);
    AnalyticsController::AddParameter(AnalyticsController::Parameters, "step", "early");
    AnalyticsController::LogEvent("held_event", &AnalyticsController::Parameters);
    // The shared map is refilled right away, as the reports do.
    AnalyticsController::AddParameter(AnalyticsController::Parameters, "step", "late");
    // No frame has run since the start, so the check has not answered and nothing may have been
    // sent.
    EXPECT_TRUE(AppEventNames().empty());

    Frames(10);
    // The controller's own login event must come first, and the held event follows it. The
    // assertion also makes index 1 below valid.
    ASSERT_EQ(AppEventNames(), (std::vector<std::string>{"login", "held_event"}));
    const auto held = Outside::AppAnalytics::Test::LoggedEvents()[1];
    const auto step =
        std::find_if(held.Parameters.begin(), held.Parameters.end(), [](const auto& p) { return p.Name == "step"; });
    ASSERT_NE(step, held.Parameters.end());
    EXPECT_EQ(step->ValueText(), "early");
    // The two log lines differ in their prefix. Each must appear exactly once, so holding an event
    // and sending it later does not log it twice.
    EXPECT_EQ(LinesStartingWith("[打点] held_event, ").size(), 1u);
    EXPECT_EQ(LinesStartingWith("[打点]Firebase, held_event, ").size(), 1u);
}

TEST_F(AnalyticsControllerTest, WithoutTheSuiteEventsAreOnlyLogged) {
    struct Case {
        const char* name;
        const char* platform;
        Outside::DependencyStatus status;
        const char* errorLine;
    };
    // The desktop case reports the suite as available and still sends nothing, so the platform
    // alone is enough to keep events local. The Android case is stopped by the dependency status
    // instead.
    for (const Case& c : {Case{"desktop", "LinuxPlayer", Outside::DependencyStatus::Available, nullptr},
                          Case{"missing suite", "Android", Outside::DependencyStatus::UnavailableMissing,
                               "Could not resolve all Firebase dependencies: UnavailableMissing"}}) {
        SCOPED_TRACE(c.name);
        StartProcess();
        auto device = Outside::DeviceFacts::Current();
        device.PlatformName = c.platform;
        Outside::DeviceFacts::Set(device);
        // Has to be set before the start below, which is what asks for the status.
        Outside::AppAnalytics::Test::SetDependencyStatus(c.status);
        StartAppAnalytics();
        AnalyticsController::LogEvent("Login_1day", nullptr);
        Frames(30);
        EXPECT_EQ(LinesStartingWith("[打点] Login_1day, null").size(), 1u);
        EXPECT_TRUE(AppEventNames().empty());
        // A null error line means the case makes no claim about errors in the log.
        if (c.errorLine) {
            EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, c.errorLine));
        }
    }
}

TEST_F(AnalyticsControllerTest, EventAnalyticsStartHandsItsIdOnAndLogsNoKey) {
    AnalyticsController::Init_ThinkingAnalytics();
    const auto& settings = Vorn::Utils::Settings_Game_Services::Current();
    // The length is checked first so that the searches below look for the full key.
    ASSERT_EQ(settings.AdMediationSdkKey.size(), 86u);
    // Attribution and mediation must carry the same id as event analytics, or their records could
    // not be matched to one user.
    const std::string distinct = Outside::EventAnalytics::GetDistinctId();
    EXPECT_EQ(Outside::Attribution::Test::CustomUserId(), distinct);
    EXPECT_EQ(Outside::AdMediation::GetUserId(), distinct);
    EXPECT_EQ(LinesStartingWith("[TA] DeviceId: " + Outside::EventAnalytics::GetDeviceId()).size(), 1u);

    const auto super = Outside::EventAnalytics::GetSuperProperties();
    // Only the presence of these properties is checked, since several values depend on the device
    // and the clock.
    for (const char* key : {"user_platform", "event_time", "country", "timezone", "APP_VERSION", "BUILD_NUMBER",
                            "device_ram", "IS_DEBUG"})
        EXPECT_TRUE(super.Contains(key)) << key;

    // The key must appear neither in the log nor in the journal, not even as part of a longer
    // message.
    for (const auto& line : _log->Lines())
        EXPECT_EQ(line.message.find(settings.AdMediationSdkKey), std::string::npos) << line.message;
    for (const auto& text : Outside::Journal::Texts())
        EXPECT_EQ(text.find(settings.AdMediationSdkKey), std::string::npos) << text;
}

// The last argument decides whether a register event goes out ahead of login. The user id
// "Unknown" sends the events but leaves the account id empty, while "player-1" sets it.
TEST_F(AnalyticsControllerTest, LoginReportRegistersOnlyOnTheFirstLoginAndLogsInOnlyAKnownUser) {
    AnalyticsController::Init_ThinkingAnalytics();
    const Outside::Properties map{{"first_login", true}};
    AnalyticsController::LogAppEvent_Ta_Login("Unknown", map, true);
    EXPECT_EQ(EventAnalyticsNames(), (std::vector<std::string>{"register", "login", "device_activiate"}));
    EXPECT_TRUE(Outside::EventAnalytics::Test::AccountId().empty());
    EXPECT_EQ(LinesStartingWith("[打点TA] 事件:register, 参数:{\"first_login\":true}, 通用参数:{").size(), 1u);
    EXPECT_EQ(LinesStartingWith("[TA] 首次事件:device_activiate, 参数:").size(), 1u);

    AnalyticsController::LogAppEvent_Ta_Login("player-1", map, false);
    EXPECT_EQ(Outside::EventAnalytics::Test::AccountId(), "player-1");
    const auto names = EventAnalyticsNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "register"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "login"), 2);
    // The activation goes once per device: its check id.
    EXPECT_EQ(std::count(names.begin(), names.end(), "device_activiate"), 1);
    const auto user = Outside::EventAnalytics::Test::UserProperties();
    // The login total adds up over both calls, known user or not.
    EXPECT_EQ(user.Find("total_login")->AsInteger(), 2);
    EXPECT_TRUE(user.Contains("register_time"));
    EXPECT_TRUE(user.Contains("last_login_time"));
}

// With a local offset of 120 minutes the shift is 8 - 2 = 6 hours, measured against a UTC time
// taken just before the call.
TEST_F(AnalyticsControllerTest, T8IsUtcShiftedToChinaStandardTimeFromTheLocalOffset) {
    auto device = Outside::DeviceFacts::Current();
    device.StandardUtcOffsetMinutes = 120;
    Outside::DeviceFacts::Set(device);
    const auto before = KQ::DateTime::UtcNow();
    const auto t8 = AnalyticsController::T8();
    const double hours = (t8 - before).TotalHours();
    // The tolerance of 0.01 hours is 36 seconds, which covers the time that passes between the two
    // clock readings.
    EXPECT_NEAR(hours, 6.0, 0.01);
}

}  // namespace
