/*
 * Tests the decision whether an interstitial may be shown now, must wait, or should give way to a
 * rewarded video. The check passes through stages: grace after a rewarded video, interval since
 * the last interstitial, the list for lost levels, and the list that swaps in a rewarded video.
 * Tests set remote values, report displays and level results, move the clock and then ask for the
 * decision. The debug lines are compared too, because they show which stage decided. The check
 * itself shows nothing, so a test reports displays by hand.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/outside/Journal.h"
#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Ads/Conditions_Ad.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "tests/game/ads/AdStackFixture.h"

namespace {

using VESTRA::Ads::Conditions_Ad;
using VESTRA::Core::VESTRAAds;
using Decision = Conditions_Ad::Decision;

constexpr std::int64_t kDayMs = 86'400'000;

class AdConditions : public AdStackFixture {
protected:
    Conditions_Ad& Conditions() { return *VESTRAAds::Instance().GetConditions_Ad(); }
    Vorn::Data::UserData& User() { return Vorn::Data::Manager_Save::Instance()->UserData(); }
    /// A remote-configuration value, which every setting of the conditions reads first.
    static void Remote(const std::string& key, const std::string& value) {
        Outside::RemoteConfig::Test::SetValue(key, value);
    }
    // The analytics object comes first, then the facade; the extra second gives the ads time to
    // load. Tests that do not need a loaded ad leave this out.
    void StartAds() {
        VESTRA::Analytics::Analytics_VESTRA::Instance();
        VESTRAAds::Instance().Init(VESTRAAds::MediationMode::MoPub);
        Advance(1.0);
    }
    /// The debug lines of the conditions since the last call, without their prefix.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& line : capture.Lines()) {
            for (const char* tag : {"AreConditionsMet: ", "GetCurrentAdInterval: "}) {
                const std::string prefix = std::string("[DEBUG]VESTRA/") + tag;
                // Removes prefix and tag, so lines of both sources are compared by their text
                // alone, in the order they were logged.
                if (line.message.rfind(prefix, 0) == 0) out.push_back(line.message.substr(prefix.size()));
            }
        }
        // Reading empties the capture. This is why tests call Lines() without using the result: it
        // drops the lines of the setup before the step under test.
        capture.Clear();
        return out;
    }
    Decision Check() { return Conditions().AreConditionsMet(); }
    Engine::LogCapture capture;
};

TEST_F(AdConditions, IntervalComesFromTheListTheIdPicks) {
    struct Case {
        const char* name;
        const char* id;
        const char* listKey;
        const char* list;
        std::function<void()> arrange;
        int expected;
        const char* line;  // the first debug line, or empty for none
    };
    // The id picks what the list is indexed by: 1 days, 2 sessions, 3 interstitials so far, 4
    // interstitials this session; 0 uses no list. Sessions count from 1, so session 2 reads index
    // 1 of [60,45,30], which is 45. The others count from 0, so day 2 reads index 2 of
    // [90,60,45,30], also 45. An index outside the list is moved to its nearest end: session 5
    // gives 30, session 0 gives 60.
    const Case cases[] = {
        {"session 1", "2", "ad_interval_sessions_config", "[60,45,30]", [this] { User().AmountSession = 1; }, 60,
         "SessionBased: Number of Sessions: 1"},
        {"session 2", "2", "ad_interval_sessions_config", "[60,45,30]", [this] { User().AmountSession = 2; }, 45,
         "SessionBased: Number of Sessions: 2"},
        {"session 5 takes the last", "2", "ad_interval_sessions_config", "[60,45,30]",
         [this] { User().AmountSession = 5; }, 30, "SessionBased: Number of Sessions: 5"},
        {"session 0 takes the first", "2", "ad_interval_sessions_config", "[60,45,30]",
         [this] { User().AmountSession = 0; }, 60, "SessionBased: Number of Sessions: 0"},
        {"id 0 reads the plain interval", "0", "ad_interval_sessions_config", "[60,45,30]", [] {}, 30, ""},
        {"day 2", "1", "ad_interval_days_config", "[90,60,45,30]",
         [this] { User().FirstTouchTimestamp = wallMs - 2 * kDayMs - 1; }, 45, "TimeBased: Days since first_open: 2"},
        {"day 9 takes the last", "1", "ad_interval_days_config", "[90,60]",
         [this] { User().FirstTouchTimestamp = wallMs - 9 * kDayMs; }, 60, "TimeBased: Days since first_open: 9"},
        {"first touch ahead of the clock", "1", "ad_interval_days_config", "[90,60]",
         [this] { User().FirstTouchTimestamp = wallMs + kDayMs; }, 90, "TimeBased: Days since first_open: -1"},
        {"second interstitial ever", "3", "ad_interval_ads_config", "[50,40,20]",
         [this] { User().AmountInterstitialImpressions = 1; }, 40, "AdsBased: Number of inters: 1"},
        {"interstitials this session", "4", "ad_interval_session_ads_config", "[50,40]",
         [] { VESTRA::Analytics::Analytics_VESTRA::Instance()->SessionInterCount = 7; }, 40,
         "SessionAdBased: Number of inters: 7"},
    };
    for (const Case& c : cases) {
        Remote("ad_interval_config_id", c.id);
        Remote(c.listKey, c.list);
        // Runs after the remote values are set and before the capture is emptied, so lines caused
        // by the arranging are not taken for the result.
        c.arrange();
        Lines();
        EXPECT_EQ(Conditions().GetCurrentAdInterval(), c.expected) << c.name;
        const auto lines = Lines();
        if (*c.line) {
            ASSERT_FALSE(lines.empty()) << c.name;
            EXPECT_EQ(lines.front(), c.line) << c.name;
        } else {
            EXPECT_TRUE(lines.empty()) << c.name;
        }
        Outside::RemoteConfig::Test::SetValue(c.listKey, "");
    }
}

TEST_F(AdConditions, UnreadableOrEmptyListFallsBackToThePlainInterval) {
    Remote("ad_interval_config_id", "2");
    // Three ways to fail: text that is not JSON, a list with no entry, and an entry that is not a
    // number. Each gives the plain 30 seconds.
    for (const char* list : {"not json", "[]", R"(["a"])"}) {
        Remote("ad_interval_sessions_config", list);
        Lines();
        EXPECT_EQ(Conditions().GetCurrentAdInterval(), 30) << list;
        const auto lines = Lines();
        ASSERT_FALSE(lines.empty()) << list;
        EXPECT_FALSE(lines.back().empty()) << "a debug line with the failure";
    }
    // The fallback has its own override key.
    Remote("mzt_interstitial_interval_seconds", "45");
    EXPECT_EQ(Conditions().GetCurrentAdInterval(), 45);
}

TEST_F(AdConditions, GraceAfterARewardedVideoThenTheInterstitialInterval) {
    // The interval of 30 s also counts from time 0, so 40 s must pass first; otherwise the
    // interval would refuse and hide what the grace does.
    Advance(40.0);
    Conditions().RewardedVideoDisplayed(false);
    EXPECT_EQ(Check(), Decision::Show) << "an unrewarded video starts no grace";

    Conditions().RewardedVideoDisplayed(true);
    // The video was shown at 40 and it is now 42, so 3 of the 5 grace seconds are left.
    Advance(2.0);
    Lines();
    EXPECT_EQ(Check(), Decision::DontShow);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Checking Ad Conditions: Interval: 30 Now: 42", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" Last Interstitial Time: 0 Last Rewarded Time: 40"), std::string::npos) << lines[0];
    ASSERT_EQ(lines[1].rfind("Rewarded Grace: ", 0), 0u);
    // The prefix is 16 characters long; stof reads the number after it and stops at the slash.
    EXPECT_NEAR(std::stof(lines[1].substr(16)), 3.0f, 0.05f);
    EXPECT_EQ(lines[1].substr(lines[1].find('/')), "/5 seconds left");

    // 2 + 3.1 = 5.1 s ends the grace, so the refusal that follows can only come from the interval
    // the new interstitial starts.
    Advance(3.1);
    Conditions().InterstitialDisplayed();
    EXPECT_EQ(Check(), Decision::DontShow);
    lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[1].rfind("Inter Interval: ", 0), 0u);
    EXPECT_NEAR(std::stof(lines[1].substr(16)), 30.0f, 0.001f);
    EXPECT_EQ(lines[1].substr(lines[1].find('/')), "/30 seconds left");
    // Each displayed interstitial also counts towards the list that later swaps in a rewarded
    // video.
    EXPECT_EQ(Conditions()._interImpressionsInRewardedInterval, 1);

    Advance(30.5);
    EXPECT_EQ(Check(), Decision::Show);
    EXPECT_EQ(Lines().back(), "Ad conditions pass");
}

TEST_F(AdConditions, LoseListSkipsTheInterstitialOnItsZeros) {
    StartAds();
    // Gets past the 30 s interval, so that the lose list alone decides below.
    Advance(40.0);
    Remote("lose_inter_config", "[0,1]");
    ASSERT_TRUE(VESTRAAds::Instance().IsInterstitialAvailable());

    EXPECT_EQ(Check(), Decision::Show) << "the list counts failed levels only";
    Conditions().OnLevelFailed();
    Lines();
    // In [0,1] the first lost level reads the 0 at index 0 and is refused, and the index moves to
    // 1. The second reads the 1 and is shown.
    EXPECT_EQ(Check(), Decision::DontShow);
    EXPECT_EQ(Lines().back(), "Lose Config: DON'T SHOW");
    Conditions().OnLevelFailed();
    EXPECT_EQ(Check(), Decision::Show);
    auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Lose Config: SHOW");
    EXPECT_EQ(lines.back(), "Ad conditions pass");
    // The stored index runs on past the end of the list, which has two entries; it is not wrapped
    // when stored.
    EXPECT_EQ(Conditions()._lastLoseLevelIndex, 2);

    // A won level starts the pattern again.
    Conditions().OnLevelSuccess();
    Conditions().OnLevelFailed();
    EXPECT_EQ(Check(), Decision::DontShow);

    // With no interstitial loaded, a one lets the check go on without moving the pattern on.
    Conditions().OnLevelSuccess();
    VESTRAAds::Instance().DestroyIntersitital();
    Conditions().OnLevelFailed();
    // A zero moves the index on even with no interstitial loaded, here from 0 to 1. The next check
    // needs no new lost level, because the last result is still a failure.
    EXPECT_EQ(Check(), Decision::DontShow);
    EXPECT_EQ(Conditions()._lastLoseLevelIndex, 1);
    EXPECT_EQ(Check(), Decision::Show);
    EXPECT_EQ(Conditions()._lastLoseLevelIndex, 1);
}

TEST_F(AdConditions, RewardedInsteadIsADecisionForTheCaller) {
    StartAds();
    Advance(40.0);
    // Each entry is the number of interstitials to be shown before a rewarded video takes the
    // place of one: 2 the first time, then 3.
    Remote("rewarded_inter_config", "[2,3]");
    const auto shownBefore = Outside::Journal::Count("AdMediation", "ShowRewardedAd");

    // One is fewer than the 2 required, so the normal interstitial goes ahead.
    Conditions()._interImpressionsInRewardedInterval = 1;
    Conditions().OnLevelSuccess();
    Lines();
    EXPECT_EQ(Check(), Decision::Show);
    EXPECT_EQ(Lines().at(1),
              "InterRewarded: : Inters Watched since last interval rewarded: 1 Current inter config: 2 "
              "index: 0 LastLevelStatus: Success");

    Conditions()._interImpressionsInRewardedInterval = 2;
    EXPECT_EQ(Check(), Decision::ShowRewardedInstead);
    // The line is written after the index has moved to 1 but still names the entry that decided,
    // 2.
    EXPECT_EQ(Lines().back(),
              "Showing Rewarded instead of Interstitial: Inters Watched since last interval rewarded: 2 "
              "Current inter config: 2 index: 1 LastLevelStatus: Success");
    EXPECT_EQ(Conditions()._interImpressionsInRewardedInterval, 0);
    EXPECT_EQ(Conditions()._currentInterRewardedIndex, 1);
    // The decision alone resets the count and moves the index; showing the video is left to the
    // caller.
    EXPECT_EQ(Outside::Journal::Count("AdMediation", "ShowRewardedAd"), shownBefore) << "the check shows nothing";
    EXPECT_FALSE(VESTRAAds::Instance().IsRewardedShowing());

    // After a lost level the setting "rewarded_lose_config" decides.
    Conditions().OnLevelFailed();
    // Three meets the entry at index 1, yet after a lost level the result is still Show. That
    // refusal leaves the count at 3, so the same state passes once the setting is 1, and the index
    // goes from 1 back to 0.
    Conditions()._interImpressionsInRewardedInterval = 3;
    EXPECT_EQ(Check(), Decision::Show);
    EXPECT_EQ(Lines().at(1),
              "InterRewarded: Inters Watched since last interval rewarded: 3 Current inter config: 3 "
              "index: 1 LastLevelStatus: Fail");
    Remote("rewarded_lose_config", "1");
    EXPECT_EQ(Check(), Decision::ShowRewardedInstead);
    EXPECT_EQ(Conditions()._currentInterRewardedIndex, 0) << "the index wraps";
}

TEST_F(AdConditions, ShrunkenRewardedListIsReadModuloItsLength) {
    StartAds();
    Advance(40.0);
    Conditions().OnLevelSuccess();
    // The index may come from a longer list than the current one. 5 modulo 2 is 1, which reads 7,
    // and one interstitial is fewer than 7.
    Conditions()._currentInterRewardedIndex = 5;
    Conditions()._interImpressionsInRewardedInterval = 1;
    Remote("rewarded_inter_config", "[4,7]");
    Lines();
    EXPECT_EQ(Check(), Decision::Show);
    EXPECT_EQ(Lines().at(1),
              "InterRewarded: : Inters Watched since last interval rewarded: 1 Current inter config: 7 "
              "index: 1 LastLevelStatus: Success");
}

}  // namespace
