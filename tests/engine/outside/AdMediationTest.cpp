#include <gmock/gmock.h>

#include "OutsideTest.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/Overlay.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The masked form keeps the last four characters, so the journal shows this key as ****-K_9.
const std::string kSdkKey = std::string(82, 'a') + "-K_9";

// Collects the callbacks the SDK side would see, as "Event unit".
class AdMediationTest : public OutsideTest {
protected:
    void SetUp() override {
        OutsideTest::SetUp();
        Listen(AdMediation::InterstitialCallbacks(), "Inter");
        Listen(AdMediation::RewardedCallbacks(), "Rewarded");
        Listen(AdMediation::AppOpenCallbacks(), "AppOpen");
        // Banners are wired by hand because Listen takes the fullscreen callbacks. Their failure
        // line carries no error code.
        auto& banner = AdMediation::BannerCallbacks();
        banner.OnAdLoaded.Add([this](const std::string& u, const AdInfo&) { seen.push_back("Banner.Loaded " + u); });
        banner.OnAdLoadFailed.Add(
            [this](const std::string& u, const AdErrorInfo&) { seen.push_back("Banner.LoadFailed " + u); });
        banner.OnAdRevenuePaid.Add(
            [this](const std::string& u, const AdInfo&) { seen.push_back("Banner.Revenue " + u); });
    }

    // Subscribes to the events of one fullscreen format and prefixes its lines with the name. The
    // handlers copy the name, since the argument is a temporary string that is gone by the time
    // they run.
    void Listen(FullscreenAdCallbacks& c, const std::string& name) {
        c.OnAdLoaded.Add([this, name](const std::string& u, const AdInfo& i) {
            seen.push_back(name + ".Loaded " + u);
            // Overwritten on load and again on revenue, so after a show it holds the revenue
            // event's details, including the placement.
            lastInfo = i;
        });
        c.OnAdLoadFailed.Add([this, name](const std::string& u, const AdErrorInfo& e) {
            seen.push_back(name + ".LoadFailed " + u + " " + std::to_string(e.Code));
        });
        c.OnAdDisplayed.Add(
            [this, name](const std::string& u, const AdInfo&) { seen.push_back(name + ".Displayed " + u); });
        c.OnAdDisplayFailed.Add([this, name](const std::string& u, const AdErrorInfo& e, const AdInfo&) {
            seen.push_back(name + ".DisplayFailed " + u + " " + std::to_string(e.Code));
        });
        c.OnAdClicked.Add(
            [this, name](const std::string& u, const AdInfo&) { seen.push_back(name + ".Clicked " + u); });
        c.OnAdHidden.Add([this, name](const std::string& u, const AdInfo&) { seen.push_back(name + ".Hidden " + u); });
        c.OnAdRevenuePaid.Add([this, name](const std::string& u, const AdInfo& i) {
            seen.push_back(name + ".Revenue " + u);
            lastInfo = i;
        });
        c.OnAdReceivedReward.Add([this, name](const std::string& u, const AdReward&, const AdInfo&) {
            seen.push_back(name + ".Reward " + u);
        });
    }

    // The key must come before InitializeSdk, which otherwise answers with a failure. The answer
    // arrives later, so callers that need it run the clock for 0.3 s.
    static void Start() {
        AdMediation::SetSdkKey(kSdkKey);
        AdMediation::InitializeSdk({"inter-1", "rewarded-1"});
    }

    // Events of all formats in the order they fired.
    std::vector<std::string> seen;
    AdInfo lastInfo;
};

// Checks both sides of the delay: not initialised straight after the call, then exactly one answer
// within 0.3 s. Setting the country code through the test switch leaves no journal entry, while
// the real calls and the callback do.
TEST_F(AdMediationTest, InitialisesWithCountryCodeAfterAShortDelayAndMasksTheKey) {
    std::vector<AdSdkConfiguration> configs;
    AdMediation::OnSdkInitialized().Add([&](const AdSdkConfiguration& c) { configs.push_back(c); });
    AdMediation::Test::SetCountryCode("DE");
    AdMediation::SetUserId("distinct-42");
    AdMediation::SetCreativeDebuggerEnabled(true);
    Start();
    EXPECT_FALSE(AdMediation::IsInitialized());
    RunFor(0.3);
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].CountryCode, "DE");
    EXPECT_TRUE(configs[0].IsSuccessfullyInitialized);
    EXPECT_TRUE(AdMediation::IsInitialized());
    EXPECT_EQ(AdMediation::GetUserId(), "distinct-42");
    EXPECT_THAT(AdMediation::Test::InitialisedAdUnits(), ElementsAre("inter-1", "rewarded-1"));
    const auto texts = Texts("AdMediation");
    EXPECT_THAT(texts, ElementsAre("AdMediation.SetUserId(distinct-42)", "AdMediation.SetCreativeDebuggerEnabled(true)",
                                   "AdMediation.SetSdkKey(****-K_9)", "AdMediation.InitializeSdk([inter-1 rewarded-1])",
                                   "AdMediation->OnSdkInitialized(DE, true)"));
    for (const auto& t : texts) EXPECT_THAT(t, Not(HasSubstr(kSdkKey)));
}

// A second call after a successful start is answered as well, so a handler can run more than once
// and must cope with that.
TEST_F(AdMediationTest, EveryInitialiseCallIsAnsweredAndWithoutUnitsToo) {
    int answers = 0;
    AdMediation::OnSdkInitialized().Add([&](const AdSdkConfiguration&) { ++answers; });
    AdMediation::SetSdkKey(kSdkKey);
    AdMediation::InitializeSdk();
    RunFor(0.3);
    AdMediation::InitializeSdk({"inter-1"});
    RunFor(0.3);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Journal::Last("AdMediation", "InitializeSdk")->Args[0], "[inter-1]");
}

// Covers three outcomes: no key and a forced failure each answer false, and the last call gets no
// answer even after 5 s. Code that waits for this callback therefore cannot rely on it coming.
TEST_F(AdMediationTest, FailedOrMissingInitialisationIsDrivable) {
    std::vector<bool> results;
    AdMediation::OnSdkInitialized().Add(
        [&](const AdSdkConfiguration& c) { results.push_back(c.IsSuccessfullyInitialized); });
    AdMediation::InitializeSdk();  // no key: cannot start
    RunFor(0.3);
    AdMediation::SetSdkKey(kSdkKey);
    AdMediation::Test::SetInitialisationSucceeds(false);
    AdMediation::InitializeSdk();
    RunFor(0.3);
    AdMediation::Test::SetAnswersInitialisation(false);
    AdMediation::InitializeSdk();
    RunFor(5);
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_FALSE(AdMediation::IsInitialized());
}

TEST_F(AdMediationTest, InterstitialLoadsShowsAsOverlayPaysAndClosesItselfAfterTwoSeconds) {
    Start();
    RunFor(0.3);
    AdMediation::Test::SetAdInfo("inter-1", "NetA", 0.004);
    AdMediation::LoadInterstitial("inter-1");
    // Loading is not finished inside the call; the ad becomes ready within the next 0.6 s.
    EXPECT_FALSE(AdMediation::IsInterstitialReady("inter-1"));
    RunFor(0.6);
    ASSERT_TRUE(AdMediation::IsInterstitialReady("inter-1"));
    AdMediation::ShowInterstitial("inter-1", "LevelWin");
    // Showing uses the ad up at once, not when it closes, so another show needs another load.
    EXPECT_FALSE(AdMediation::IsInterstitialReady("inter-1"));
    const auto overlay = Overlay::Current();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->Kind, OverlayKind::Interstitial);
    EXPECT_EQ(overlay->Subject, "inter-1");
    EXPECT_NEAR(overlay->RemainingSeconds, 2.0, 1e-9);
    RunFor(1.0);
    // The tolerance allows for the clock moving in steps. The next run brings the total to 2.05 s,
    // just past the 2 s life of the overlay.
    EXPECT_NEAR(Overlay::Current()->RemainingSeconds, 1.0, 0.02);
    RunFor(1.05);
    EXPECT_FALSE(Overlay::IsShowing());
    EXPECT_THAT(seen, ElementsAre("Inter.Loaded inter-1", "Inter.Displayed inter-1", "Inter.Revenue inter-1",
                                  "Inter.Hidden inter-1"));
    EXPECT_EQ(lastInfo.AdUnitIdentifier, "inter-1");
    EXPECT_EQ(lastInfo.AdFormat, "INTER");
    EXPECT_EQ(lastInfo.NetworkName, "NetA");
    // The placement was given at the show, so this can come only from the revenue event, not from
    // the load.
    EXPECT_EQ(lastInfo.Placement, "LevelWin");
    EXPECT_DOUBLE_EQ(lastInfo.Revenue, 0.004);
    EXPECT_EQ(lastInfo.RevenuePrecision, "exact");
    EXPECT_FALSE(lastInfo.CreativeIdentifier.empty());
    EXPECT_FALSE(lastInfo.NetworkPlacement.empty());
    EXPECT_THAT(lastInfo.ToString(), HasSubstr("networkName: NetA"));
}

// The first three events are the same in each case; the tail differs. A reward may arrive after
// the ad is hidden, so game code must not take Hidden without a reward as final. Loading and
// showing work here without InitializeSdk.
TEST_F(AdMediationTest, RewardComesBeforeOrAfterTheCloseOrNever) {
    struct Case {
        RewardTiming Timing;
        std::vector<std::string> Tail;
    };
    const Case cases[] = {
        {RewardTiming::BeforeClose, {"Rewarded.Reward rw", "Rewarded.Hidden rw"}},
        {RewardTiming::AfterClose, {"Rewarded.Hidden rw", "Rewarded.Reward rw"}},
        {RewardTiming::Never, {"Rewarded.Hidden rw"}},
    };
    // The list is cleared per case, and 2.1 s lets the overlay close before the next load begins.
    for (const Case& c : cases) {
        seen.clear();
        AdMediation::Test::SetRewardTiming(c.Timing);
        AdMediation::LoadRewardedAd("rw");
        RunFor(0.6);
        AdMediation::ShowRewardedAd("rw", "continue");
        EXPECT_EQ(Overlay::Current()->Kind, OverlayKind::Rewarded);
        RunFor(2.1);
        std::vector<std::string> expected{"Rewarded.Loaded rw", "Rewarded.Displayed rw", "Rewarded.Revenue rw"};
        expected.insert(expected.end(), c.Tail.begin(), c.Tail.end());
        EXPECT_EQ(seen, expected);
    }
}

// The ad is closed 0.5 s into its 2 s. Running on for 3 s shows that no late reward and no second
// Hidden follow from the original closing time.
TEST_F(AdMediationTest, ClosingARewardedAdEarlyGrantsNothing) {
    AdMediation::LoadRewardedAd("rw");
    RunFor(0.6);
    AdMediation::ShowRewardedAd("rw");
    RunFor(0.5);
    AdMediation::CloseShowingAd();
    RunFor(3);
    EXPECT_THAT(
        seen, ElementsAre("Rewarded.Loaded rw", "Rewarded.Displayed rw", "Rewarded.Revenue rw", "Rewarded.Hidden rw"));
    EXPECT_FALSE(Overlay::IsShowing());
}

// Four load calls give three answers, because the second arrives while the first is in flight and
// is dropped without using up a forced failure. The two forced failures meet the first and third
// calls, and the fourth succeeds.
TEST_F(AdMediationTest, LoadFailuresThenSuccessAndOneLoadInFlightPerUnit) {
    AdMediation::Test::FailLoads("inter-1", 2);
    AdMediation::LoadInterstitial("inter-1");
    AdMediation::LoadInterstitial("inter-1");  // already loading: no second answer
    RunFor(0.6);
    AdMediation::LoadInterstitial("inter-1");
    RunFor(0.6);
    AdMediation::LoadInterstitial("inter-1");
    RunFor(0.6);
    EXPECT_THAT(seen,
                ElementsAre("Inter.LoadFailed inter-1 204", "Inter.LoadFailed inter-1 204", "Inter.Loaded inter-1"));
    EXPECT_EQ(Journal::Count("AdMediation", "Interstitial.OnAdLoadFailed"), 2u);
}

// Three ways to fail, in order: nothing loaded gives -24, another ad on screen gives -23, and the
// forced error passes on its own code, -5.
TEST_F(AdMediationTest, ShowWithoutAReadyAdOrOverAnotherFailsToDisplay) {
    AdMediation::ShowInterstitial("inter-1", "LevelStart");
    AdMediation::LoadInterstitial("inter-1");
    AdMediation::LoadRewardedAd("rw");
    RunFor(0.6);
    AdMediation::ShowInterstitial("inter-1");
    AdMediation::ShowRewardedAd("rw");
    AdMediation::Test::FailNextShow("inter-1", {-5, "boom"});
    // Makes the unit ready without a load, so no second Loaded line appears. The wait that follows
    // lets the first interstitial close before the last show.
    AdMediation::Test::SetReady("inter-1", true);
    RunFor(2.1);
    AdMediation::ShowInterstitial("inter-1");
    EXPECT_THAT(seen, ElementsAre("Inter.DisplayFailed inter-1 -24", "Inter.Loaded inter-1", "Rewarded.Loaded rw",
                                  "Inter.Displayed inter-1", "Inter.Revenue inter-1", "Rewarded.DisplayFailed rw -23",
                                  "Inter.Hidden inter-1", "Inter.DisplayFailed inter-1 -5"));
    // A failed show used the ad up.
    EXPECT_FALSE(AdMediation::IsRewardedAdReady("rw"));
}

// With manual loads on, time alone answers nothing. FailLoad and CompleteLoad fire their callbacks
// inside the call, and a failed unit can be loaded again straight away. Revenue can be paid twice
// for one show, so handlers should not assume a single event.
TEST_F(AdMediationTest, TestsAnswerLoadsByHandClickAndPayAgain) {
    AdMediation::Test::SetManualLoads(true);
    AdMediation::LoadAppOpenAd("ao");
    RunFor(5);
    EXPECT_TRUE(seen.empty());
    AdMediation::Test::FailLoad("ao");
    AdMediation::LoadAppOpenAd("ao");
    AdMediation::Test::CompleteLoad("ao");
    EXPECT_TRUE(AdMediation::IsAppOpenAdReady("ao"));
    AdMediation::ShowAppOpenAd("ao");
    EXPECT_EQ(Overlay::Current()->Kind, OverlayKind::AppOpen);
    AdMediation::Test::Click("ao");
    AdMediation::Test::FireRevenuePaid("ao");
    EXPECT_THAT(seen, ElementsAre("AppOpen.LoadFailed ao 204", "AppOpen.Loaded ao", "AppOpen.Displayed ao",
                                  "AppOpen.Revenue ao", "AppOpen.Clicked ao", "AppOpen.Revenue ao"));
}

// Parameters are kept by unit and key, and the latest value wins: 8, then 9, reads back as 9. The
// journal still holds the first call with 8, and a unit without the parameter gives an empty
// result.
TEST_F(AdMediationTest, ExtraParametersArePerUnitAndRecorded) {
    AdMediation::SetInterstitialExtraParameter("inter-1", "mCv4b", "8");
    AdMediation::SetRewardedAdExtraParameter("rw", "mCv4b", "12.5");
    AdMediation::SetInterstitialExtraParameter("inter-1", "mCv4b", "9");
    EXPECT_EQ(AdMediation::Test::ExtraParameter("inter-1", "mCv4b"), "9");
    EXPECT_EQ(AdMediation::Test::ExtraParameter("rw", "mCv4b"), "12.5");
    EXPECT_FALSE(AdMediation::Test::ExtraParameter("banner", "mCv4b"));
    EXPECT_EQ(Journal::Texts("AdMediation")[0], "AdMediation.SetInterstitialExtraParameter(inter-1, mCv4b, 8)");
}

// CreateBanner starts the load itself, so Loaded arrives without a load call, and the banner stays
// hidden until ShowBanner. Once destroyed, showing the same unit does nothing.
TEST_F(AdMediationTest, BannerCreatesLoadsShowsHidesAndDestroys) {
    AdMediation::CreateBanner("bn", BannerPosition::BottomCenter);
    EXPECT_TRUE(AdMediation::Test::IsBannerCreated("bn"));
    EXPECT_FALSE(AdMediation::IsBannerShowing("bn"));
    RunFor(0.6);
    AdMediation::ShowBanner("bn");
    EXPECT_TRUE(AdMediation::IsBannerShowing("bn"));
    AdMediation::HideBanner("bn");
    EXPECT_FALSE(AdMediation::IsBannerShowing("bn"));
    AdMediation::DestroyBanner("bn");
    AdMediation::ShowBanner("bn");
    EXPECT_FALSE(AdMediation::IsBannerShowing("bn"));
    EXPECT_THAT(seen, ElementsAre("Banner.Loaded bn", "Banner.Revenue bn"));
    EXPECT_FALSE(Overlay::IsShowing());

    AdMediation::Test::FailLoads("bn2", -1);
    AdMediation::CreateBanner("bn2", BannerPosition::TopCenter);
    RunFor(0.6);
    // The failure of the load started by CreateBanner reaches the banner callbacks.
    EXPECT_EQ(seen.back(), "Banner.LoadFailed bn2");
}

// Opening the debugger leaves a flag and one journal entry that a test can check.
TEST_F(AdMediationTest, MediationDebuggerIsRecorded) {
    AdMediation::ShowMediationDebugger();
    EXPECT_TRUE(AdMediation::Test::IsMediationDebuggerShown());
    EXPECT_EQ(Journal::Count("AdMediation", "ShowMediationDebugger"), 1u);
}

}  // namespace
}  // namespace Outside::Testing
