/*
 * Tests how a single ad unit asks for its ad and asks again after a failure. Most tests turn on
 * manual loads, so a request stays open until the test fails or completes it, and the journal
 * shows how many requests went out. The last test starts the whole ad facade and searches the
 * records for the SDK key.
 */
#include "engine/outside/Journal.h"
#include "sdk/Scripts/Ads/Max/Interstitial_Max.h"
#include "sdk/Scripts/Ads/Max/Rewarded_Max.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "tests/game/ads/AdStackFixture.h"

namespace {

using Outside::AdMediation;
using Outside::Journal;

class AdUnits : public AdStackFixture {};

TEST_F(AdUnits, FailedLoadsBackOffLogarithmicallyAndALoadResetsIt) {
    AdMediation::Test::SetManualLoads(true);
    VESTRA::Ads::Max::Interstitial_Max unit("inter", true);
    EXPECT_EQ(Journal::Count("AdMediation", "LoadInterstitial"), 1u) << "first request at once";
    // The wait after failure n is the natural logarithm of n + 1, in seconds: ln 2 = 0.693, ln 3 =
    // 1.099, ln 4 = 1.386.
    const double expected[] = {0.693, 1.099, 1.386};
    for (double wait : expected) {
        const auto before = Journal::Count("AdMediation", "LoadInterstitial");
        AdMediation::Test::FailLoad("inter");
        // Stops at least 0.05 s short of the wait. For 0.693 that is 38 frames; the 6 frames below
        // make 44, or 0.733 s, just past it.
        Frames(static_cast<int>((wait - 0.05) * 60));
        EXPECT_EQ(Journal::Count("AdMediation", "LoadInterstitial"), before) << "still waiting " << wait;
        Frames(6);
        EXPECT_EQ(Journal::Count("AdMediation", "LoadInterstitial"), before + 1) << "requested after " << wait;
    }
    EXPECT_EQ(unit.RetryCount(), 3);
    AdMediation::Test::CompleteLoad("inter");
    EXPECT_EQ(unit.RetryCount(), 0);
    EXPECT_FLOAT_EQ(unit.BackoffSeconds(), 0.0f);
}

TEST_F(AdUnits, OnlyOneReloadIsPendingPerUnit) {
    AdMediation::Test::SetManualLoads(true);
    VESTRA::Ads::Max::Interstitial_Max unit("inter", true);
    AdMediation::Test::FailLoad("inter");
    ASSERT_TRUE(unit.IsBackoffPending());
    unit.AutoRequest();  // an expiry while the back-off waits
    unit.StartBackoff();
    const auto before = Journal::Count("AdMediation", "LoadInterstitial");
    // Two seconds outlast the first two waits, 0.693 s and 1.099 s, so a second pending reload
    // would show up as an extra request.
    Frames(120);
    EXPECT_EQ(Journal::Count("AdMediation", "LoadInterstitial"), before + 1);
}

TEST_F(AdUnits, RewardedRequestWhileFetchingOrReadyDoesNothing) {
    AdMediation::Test::SetManualLoads(true);
    VESTRA::Ads::Max::Rewarded_Max unit("rew", true);
    EXPECT_EQ(Journal::Count("AdMediation", "LoadRewardedAd"), 1u) << "construction makes one load";
    // The first call comes while the load is open, the one further down after it has completed;
    // neither may send a request.
    unit.Request();
    EXPECT_EQ(Journal::Count("AdMediation", "LoadRewardedAd"), 1u);
    AdMediation::Test::CompleteLoad("rew");
    unit.Request();
    EXPECT_EQ(Journal::Count("AdMediation", "LoadRewardedAd"), 1u);
}

TEST_F(AdUnits, LoadedEventsReportTheirOwnFormatAndIgnoreOtherUnits) {
    // The analytics object builds the ad_load events, so it has to exist before the units load.
    VESTRA::Analytics::Analytics_VESTRA::Instance();
    VESTRA::Ads::Max::Interstitial_Max inter("inter", true);
    VESTRA::Ads::Max::Rewarded_Max rewarded("rew", true);
    Advance(1.0);
    ASSERT_EQ(Events("ad_load").size(), 2u);
    EXPECT_EQ(Events("ad_load")[0].Data("type"), "interstitial");
    EXPECT_EQ(Events("ad_load")[1].Data("type"), "rewarded");
    // Neither unit holds this id, so its load must not be reported as one of theirs.
    AdMediation::LoadInterstitial("someone-else");
    Advance(1.0);
    EXPECT_EQ(Events("ad_load").size(), 2u);
}

TEST_F(AdUnits, SdkKeyIsNeverInTheJournalOrTheLogInTheClear) {
    // The capture starts before the facade does, so the log lines of the start are searched too.
    Engine::LogCapture log;
    VESTRA::Analytics::Analytics_VESTRA::Instance();
    VESTRA::Core::VESTRAAds::Instance().Init(VESTRA::Core::VESTRAAds::MediationMode::MoPub);
    Advance(1.0);
    const std::string key = VESTRA::Core::VESTRAAds::SdkKey();
    ASSERT_EQ(key.size(), 86u);
    // The mediation must have received the whole key; otherwise not finding it in the records
    // would prove nothing.
    EXPECT_EQ(AdMediation::Test::SdkKey(), key);
    for (const auto& text : Journal::Texts()) EXPECT_EQ(text.find(key), std::string::npos) << text;
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(key), std::string::npos) << line.message;
    EXPECT_TRUE(VESTRA::Core::VESTRAAds::Instance().IsInitComplete());
    EXPECT_EQ(AdMediation::Test::InitialisedAdUnits(), (std::vector<std::string>{kInterUnit, kRewardedUnit}));
}

}  // namespace
