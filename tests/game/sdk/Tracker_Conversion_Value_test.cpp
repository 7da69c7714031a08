// The conversion-value tracker: its sums on disk, the first-day threshold events and the
// conversion-value query it sends to the backend.
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Prefs.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/RemoteConfig.h"
#include "engine/outside/SocialNetwork.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Internal/Utils/Util_Device_Data.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

namespace {

using namespace std::chrono_literals;
using Engine::LogLevel;
using VESTRA::Ads::AdUnitType;
using VESTRA::Analytics::LevelStatus;
using VESTRA::Internal::Tracker_Conversion_Value;

// Gives each test a tracker whose first-day window is open, on top of the backend fixture. The
// tracker is a singleton that keeps its sums in preferences, so tests act through its recorders
// and then look at the disk, the social network's events or the server's calls.
class TrackerTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The SDK analytics component loads the tracker when it is made.
        VESTRA::Analytics::Analytics_VESTRA::Instance();
        // A second ago; the SDK's clock stays the real one unless a test sets it, as the calls'
        // deadlines are read from it.
        _firstTouch = VESTRA::Core::Clock_Utc::NowUnixMs() - 1000;
        // With 1000 ms gone since first touch, thresholds still count in tests that leave the
        // clock alone.
        Record().firstTouchTimestamp = _firstTouch;
    }
    static Tracker_Conversion_Value& Tracker() { return Tracker_Conversion_Value::Instance(); }

    // Freezes the SDK's clock at the given time. The source reads _now through this fixture on
    // each call, so it is usable only while the test object lives.
    void SetNow(std::int64_t unixMs) {
        _now = unixMs;
        VESTRA::Core::Clock_Utc::SetSource([this] { return _now; });
    }
    // Replaces the whole cached list, since emplace() starts an empty one. Both parts are text, as
    // the tracker has to parse them itself; that lets a test pass values that are no numbers.
    static void SetThresholds(std::initializer_list<std::pair<const char*, const char*>> thresholds) {
        auto& list = Config().CachedMorvekThresholds.emplace();
        for (const auto& [percentile, value] : thresholds) {
            auto& t = list.emplace_back();
            t.set_percentile(percentile);
            t.set_value(value);
        }
    }
    // Keeps only names that start with "ad_whale", in the order they were sent, so other app
    // events do not disturb the comparison.
    static std::vector<std::string> SocialEvents() {
        std::vector<std::string> names;
        for (const auto& e : Outside::SocialNetwork::Test::AppEvents())
            if (e.Name.rfind("ad_whale", 0) == 0) names.push_back(e.Name);
        return names;
    }

    std::int64_t _now = 0;
    std::int64_t _firstTouch = 0;
};

TEST_F(TrackerTest, RecordersKeepTheElevenSumsUnderTheirKeys) {
    Tracker().OnImpression(AdUnitType::Banner, 0.5f);
    Tracker().OnImpression(AdUnitType::Interstitial, 0.25f);
    Tracker().OnImpression(AdUnitType::Rewarded, 1.0f);
    Tracker().OnImpression(AdUnitType::Rewarded, 1.0f);
    Tracker().OnImpression(AdUnitType::AppOpen, 2.0f);  // the total only
    Tracker().OnLevel(LevelStatus::Success);
    Tracker().OnLevel(LevelStatus::Fail);
    Tracker().OnLevel(LevelStatus::Success);
    // A purchase goes into its own sum: the expected total below stays at 4.75, which is ad
    // revenue alone (0.5 + 0.25 + 1 + 1 + 2).
    Tracker().OnInAppPurchase(1.99, "EUR");

    struct Sum {
        const char* key;
        double value;
    };
    // These amounts are exact in binary, so the sums can be compared with plain equality.
    const Sum floats[] = {{"VESTRA.CVT.T", 4.75}, {"VESTRA.CVT.B", 0.5}, {"VESTRA.CVT.I", 0.25}, {"VESTRA.CVT.R", 2.0}};
    // Lvl counts the failed level as well, SLvl only the two successes. The app-open impression
    // has no count of its own.
    const Sum ints[] = {{"VESTRA.CVT.Lvl", 3},
                        {"VESTRA.CVT.SLvl", 2},
                        {"VESTRA.CVT.I.B", 1},
                        {"VESTRA.CVT.I.I", 1},
                        {"VESTRA.CVT.I.R", 2}};
    // What a later launch finds on disk, read by a store of its own.
    Engine::PreferenceStore disk(_dataDir);
    // The default of -1 tells a missing key from a stored sum of 0.
    for (const Sum& s : floats) EXPECT_EQ(disk.GetFloat(s.key, -1), s.value) << s.key;
    for (const Sum& s : ints) EXPECT_EQ(disk.GetInt(s.key, -1), s.value) << s.key;
    EXPECT_EQ(disk.GetString("VESTRA.CVT.TIAP"), "1.99");
    EXPECT_EQ(disk.GetString("VESTRA.CVT.IAPC"), "EUR");

    // Init() replaces the sums in memory with the stored ones, so the getters below show what
    // survives a reload.
    Tracker().Init();
    EXPECT_EQ(Tracker().GetSumRevenue(), 4.75f);
    EXPECT_EQ(Tracker().GetRewardedImpressions(), 2);
    EXPECT_EQ(Tracker().GetSumSuccessfulLevelEvents(), 2);
    EXPECT_EQ(Tracker().GetIAPRevenue(), 1.99);
    EXPECT_EQ(Tracker().GetIAPCurrency(), "EUR");
}

TEST_F(TrackerTest, TheInAppSumIsADoubleOnDiskAndAnOlderFloatStillLoads) {
    // As doubles the three additions give slightly more than 0.3. A sum that passed through a
    // float, or through text with too few digits, would not compare equal.
    for (int i = 0; i < 3; ++i) Tracker().OnInAppPurchase(0.1, "USD");
    Tracker().Init();
    EXPECT_EQ(Tracker().GetIAPRevenue(), 0.1 + 0.1 + 0.1) << "no float rounding on the way to disk and back";

    // Puts a float under the key that normally holds text. Init() has to accept both forms, and
    // 2.5 is exact in either.
    Engine::Prefs::SetFloat("VESTRA.CVT.TIAP", 2.5f);
    Tracker().Init();
    EXPECT_EQ(Tracker().GetIAPRevenue(), 2.5);
}

TEST_F(TrackerTest, ThresholdsCountUntilOneDayLessOneMillisecondAfterFirstTouch) {
    struct Case {
        std::int64_t firstTouch;
        std::int64_t elapsed;
        bool sends;
    };
    const Case cases[] = {
        {_firstTouch, 0, true},
        {_firstTouch, 86'399'999, true},
        {_firstTouch, 86'400'000, false},
        {0, 1000, false},  // no first touch: the elapsed time is the whole Unix time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // The sent mark from the case before would hold the event back, and the recorded events
        // would still be listed, so both go before each case.
        Engine::Prefs::DeleteKey("VESTRA.CPA.Sent.500");
        Outside::SocialNetwork::Reset();
        Record().firstTouchTimestamp = c.firstTouch;
        // With a first touch of 0 the clock still needs a real time, so it is set from
        // _firstTouch; the tracker then measures from 0 and finds far more than a day.
        SetNow((c.firstTouch ? c.firstTouch : _firstTouch) + c.elapsed);
        SetThresholds({{"5", "0.5"}});
        // Revenue grows from 1.0 to 4.0 over the cases and is above the 0.5 threshold in each, so
        // only the time decides whether the event goes out.
        Tracker().OnImpression(AdUnitType::Interstitial, 1.0f);
        EXPECT_EQ(SocialEvents(),
                  c.sends ? std::vector<std::string>{"ad_whale_d0_pct_t500"} : std::vector<std::string>{});
    }
}

// One pass over the backend's list: what reaches the combined revenue sends once per name, what
// does not read is skipped.
TEST_F(TrackerTest, EachReachedPercentileSendsOnceAndUnreadableThresholdsAreSkipped) {
    // Leaves 0.5 of ad revenue in the total, which the purchase below raises to a combined 1.5.
    Tracker().OnImpression(AdUnitType::AppOpen, 0.5f);
    EXPECT_TRUE(SocialEvents().empty()) << "no thresholds yet";
    SetThresholds({
        {"5", "0.5"},      // reached: ad_whale_d0_pct_t500
        {"5", "0.25"},     // the same name in the same pass
        {"2", "1.5"},      // equal to 1.0 paid + 0.5 from ads: reached
        {"3", "1.5001"},   // above
        {"0.5", "0.1"},    // a percentile with a fraction
        {"8", "plenty"},   // a value that is no number
        {"9.0", "(0.5)"},  // any number style: a negative value in parentheses, percentile 9
    });
    // Drops the lines of the first impression, so the log check sees only the pass that the
    // purchase starts.
    _log->Clear();
    Tracker().OnInAppPurchase(1.0, "USD");
    // Events follow the order of the list, not of the percentiles. The number in the name is the
    // percentile times 100: 5 gives t500 and 9.0 gives t900.
    EXPECT_EQ(SocialEvents(),
              (std::vector<std::string>{"ad_whale_d0_pct_t500", "ad_whale_d0_pct_t200", "ad_whale_d0_pct_t900"}));
    std::vector<std::string> lines;
    for (const auto& line : _log->Lines())
        if (line.message.find("/TrySendCPAEvents: ") != std::string::npos) lines.push_back(line.message);
    // Four names are gathered because the repeated t500 counts; it is dropped only at sending,
    // when its mark is already set. That makes 4 gathered and 3 sent. The entries that are skipped
    // or not reached leave no line here.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[DEBUG]VESTRA/TrySendCPAEvents: Gathered $4 CPA events:",
                         "[DEBUG]VESTRA/TrySendCPAEvents: Will be sending $ad_whale_d0_pct_t500",
                         "[DEBUG]VESTRA/TrySendCPAEvents: ad_whale_d0_pct_t500 was already sent before",
                         "[DEBUG]VESTRA/TrySendCPAEvents: Will be sending $ad_whale_d0_pct_t200",
                         "[DEBUG]VESTRA/TrySendCPAEvents: Will be sending $ad_whale_d0_pct_t900",
                     }));

    // Sent is on disk at once: a crash now and a new start send nothing again.
    Engine::PreferenceStore disk(_dataDir);
    EXPECT_EQ(disk.GetInt("VESTRA.CPA.Sent.500", 0), 1);
    EXPECT_EQ(disk.GetInt("VESTRA.CPA.Sent.200", 0), 1);
    // After the reload the revenue is still 1.5, so the same thresholds are reached again. The
    // impression of 0 only starts another pass, and the stored marks alone keep the count at 3.
    Tracker().Init();
    Tracker().OnImpression(AdUnitType::Banner, 0.0f);
    EXPECT_EQ(SocialEvents().size(), 3u);
}

TEST_F(TrackerTest, TheConversionValueQueryRunsOnlyWhenSwitchedOn) {
    Tracker().OnSessionChange();
    Tracker().OnLevel(LevelStatus::Success);
    // Gives a request time to reach the server; without the wait an empty call list would prove
    // nothing.
    RunFor(0.5);
    EXPECT_TRUE(_server->Calls(Server::kGetValueConversion).empty()) << "\"enable_cvt\" is 0 by default";

    Outside::RemoteConfig::Test::SetValue("enable_cvt", "1");
    _server->SetConversionValue(-1);
    Tracker().OnSessionChange();
    // Waits for the answer of -1 to be handled before the server's value changes. Otherwise the
    // first query could be answered with 42 and the no-op line would never appear.
    ASSERT_TRUE(RunUntil([&] {
        return Logged(LogLevel::Info,
                      "[DEBUG]VESTRA/GetAndSetValue_Conversion: Conversion Value requested returned "
                      "below 0 which means no-op");
    }));
    _server->SetConversionValue(42);
    Tracker().OnSessionChange();
    ASSERT_TRUE(RunUntil([&] {
        return Logged(LogLevel::Info, "[DEBUG]VESTRA/GetAndSetValue_Conversion: Updating Conversion Value to 42");
    }));
    EXPECT_TRUE(Logged(LogLevel::Info, "[DEBUG]VESTRA/GetAndSetValue_Conversion: <--"));
}

TEST_F(TrackerTest, TheConversionValueRequestCarriesThirtyTwoFields) {
    // Must come before the recorders, as each of them sends its query only while the switch is on.
    Outside::RemoteConfig::Test::SetValue("enable_cvt", "1");
    Record().advertisingIdentifier = "38400000-8cf0-11bd-b23e-10b96e40000d";
    Tracker().OnImpression(AdUnitType::Banner, 0.5f);
    Tracker().OnImpression(AdUnitType::Interstitial, 0.25f);
    Tracker().OnImpression(AdUnitType::Rewarded, 1.0f);
    Tracker().OnLevel(LevelStatus::Success);
    Tracker().OnLevel(LevelStatus::Fail);
    Tracker().OnInAppPurchase(4.99, "EUR");
    // Three impressions, two levels and one purchase make six queries.
    ASSERT_TRUE(_server->WaitForCalls(6, 3s, Server::kGetValueConversion));

    Client::Request_Get_Conversion_Value expected;
    expected.set_advertising_id("38400000-8cf0-11bd-b23e-10b96e40000d");
    expected.set_app_bundle_id("com.vorn.game");
    expected.set_os("android");
    // Taken from the same helper the SDK offers, as are the OS version below and the device id
    // from DeviceFacts. The test checks that these values reach their fields, not what they are.
    expected.set_build_number(VESTRA::Internal::Utils::Util_Device_Data::BuildNumber());
    expected.set_app_bundle_version("1.0.0");
    expected.set_sdk_version("6.0.0");
    expected.set_device_id(Outside::DeviceFacts::Current().UniqueIdentifier);
    expected.set_game_id("vorn-balloon-rise");
    expected.set_user_id("user-1");
    expected.set_language("English");
    expected.set_is_tablet(false);
    expected.set_isp("");
    expected.set_locale("en_US");
    expected.set_device_model("StandIn Phone");
    expected.set_device_os_version(VESTRA::Internal::Utils::Util_Device_Data::OsVersion());
    expected.set_timezone_offset("0");
    expected.set_free_diskpace("-1");
    expected.set_total_diskspace("-1");
    expected.set_att_status(0);
    expected.set_first_event_timestamp(_firstTouch);
    expected.set_session_number(0);
    // Ad revenue only: 0.5 + 0.25 + 1.0. The purchase of 4.99 travels in its own field.
    expected.set_sum_revenue(1.75f);
    expected.set_sum_banner_revenue(0.5f);
    expected.set_sum_interstitial_revenue(0.25f);
    expected.set_sum_rewarded_revenue(1.0f);
    expected.set_sum_banner_impressions(1);
    expected.set_sum_interstitial_impressions(1);
    expected.set_sum_rewarded_impressions(1);
    expected.set_level_events(2);
    expected.set_successful_level_events(1);
    // The tracker keeps this sum as a double, but the request carries it narrowed to a float, so
    // the expected value has to be the float 4.99f.
    expected.set_sum_iap_revenue(4.99f);
    expected.set_iap_currency("EUR");
    // One setter above for each field. A field added to the message fails here until it gets an
    // expected value too.
    ASSERT_EQ(expected.GetDescriptor()->field_count(), 32);

    // Each recorder sent one; the purchase was the last, and only its request names a currency.
    Client::Request_Get_Conversion_Value last;
    // Picks the request by its content, not its place in the list. If none names a currency, last
    // stays empty and the comparison below fails.
    for (const auto& call : _server->Calls(Server::kGetValueConversion)) {
        Client::Request_Get_Conversion_Value request;
        ASSERT_TRUE(request.ParseFromString(call.Request));
        if (!request.iap_currency().empty()) last = request;
    }
    EXPECT_TRUE(Pkw::Io::Wire::MessageRules::Equals(last, expected))
        << "sent:     " << Pkw::Io::Wire::MessageRules::Text(last) << "\n"
        << "expected: " << Pkw::Io::Wire::MessageRules::Text(expected);
}

}  // namespace
