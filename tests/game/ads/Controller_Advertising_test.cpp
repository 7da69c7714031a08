/*
 * Checks how a rewarded-video request is answered by the controller, the connection banner and the
 * ad facade beneath it. With no video ready, the banner slides in and the callback gets false at
 * once; otherwise the facade plays the video and answers after it. Results are read from the
 * collected answers, the banner's height, the recorder and the mediation journal. A check placed
 * before the next Advance or Frames sees what happened inside the call itself.
 */
#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/Journal.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "tests/game/ads/AdStackFixture.h"

namespace {

using VESTRA::Core::VESTRAAds;
using Vorn::Advertising::Controller_Advertising;
using Vorn::Advertising::Up_Check_Connection_Pop;

class RewardedGate : public AdStackFixture {
protected:
    void SetUp() override {
        AdStackFixture::SetUp();
        auto& target = Engine::SceneObject::Create("Target");
        targetRect = &target.AddComponent<Engine::RectTransform>();
        // Resting heights are 50 for the shown banner and -100 for the hidden one, so a y strictly
        // between them means a slide is under way.
        targetRect->SetAnchoredPosition({0, 50});
        auto& banner = Engine::SceneObject::Create("Up_Check_Connection_Pop");
        bannerRect = &banner.AddComponent<Engine::RectTransform>();
        bannerRect->SetAnchoredPosition({0, -100});
        pop = &banner.AddComponent<Up_Check_Connection_Pop>();
        pop->SetTargetRect(targetRect);
        gate = std::make_unique<Controller_Advertising>(pop);
    }
    // Not part of SetUp, so that a test can first set load failures, delays or durations that must
    // already apply to the initial loads. The second at the end lets those loads finish.
    void StartAds() {
        VESTRA::Analytics::Analytics_VESTRA::Instance();
        VESTRAAds::Instance().Init(VESTRAAds::MediationMode::MoPub);
        Advance(1.0);
    }
    float Y() const { return bannerRect->AnchoredPosition().y; }

    Engine::RectTransform* targetRect = nullptr;
    Engine::RectTransform* bannerRect = nullptr;
    Up_Check_Connection_Pop* pop = nullptr;
    std::unique_ptr<Controller_Advertising> gate;
};

TEST_F(RewardedGate, OfflineShowsTheBannerAndAnswersFalseAtOnce) {
    Outside::DeviceFacts::SetReachability(Outside::NetworkReachability::NotReachable);
    Outside::AdMediation::Test::FailLoads(kRewardedUnit, -1, {-1009, "No network"});
    StartAds();
    std::vector<bool> answers;
    gate->TryShowReward(
        "take_gift", [&](bool earned) { answers.push_back(earned); }, "gift");
    EXPECT_EQ(answers, std::vector<bool>{false}) << "answered before TryShowReward returned";
    EXPECT_EQ(recorder->Count("Started_On_Ad(take_gift)"), 1);
    EXPECT_TRUE(pop->IsEnabled());

    // A slide takes about 30 frames: 15 leave the banner between its ends, 15 + 20 = 35 carry it
    // past the end.
    Frames(15);  // half-way in
    EXPECT_GT(Y(), -100.0f);
    EXPECT_LT(Y(), 50.0f);
    Frames(20);  // in
    EXPECT_FLOAT_EQ(Y(), 50.0f);
    Advance(1.5);
    EXPECT_FLOAT_EQ(Y(), 50.0f) << "stays 2 s";
    gate->TryShowReward("take_gift", nullptr, "gift");  // asking again restarts the 2 s; no callback is fine
    // Now 3.0 s into the first stay but 1.5 s into the second, so the banner still stands only if
    // the 2 s were restarted.
    Advance(1.5);
    EXPECT_FLOAT_EQ(Y(), 50.0f);
    Advance(1.5);
    EXPECT_FLOAT_EQ(Y(), -100.0f) << "slid back";
    EXPECT_FALSE(pop->IsEnabled());
}

TEST_F(RewardedGate, ForceDisableDuringTheSlideInJumpsInAndSlidesBackWithoutATimer) {
    gate->TryShowReward("DoubleScore", nullptr, "leaderboard");
    Frames(10);
    gate->ForceDisableUp_Check_Connection_Pop();
    EXPECT_FLOAT_EQ(Y(), 50.0f);
    EXPECT_FALSE(pop->IsTimerRunning());
    Frames(40);
    EXPECT_FLOAT_EQ(Y(), -100.0f);
    EXPECT_FALSE(pop->IsEnabled());
}

TEST_F(RewardedGate, ReadyVideoHidesTheBannerAndTheRewardComesOnceInEitherOrder) {
    struct Case {
        Outside::RewardTiming timing;
        bool earned;
    };
    for (const Case& c : {Case{Outside::RewardTiming::BeforeClose, true}, Case{Outside::RewardTiming::AfterClose, true},
                          Case{Outside::RewardTiming::Never, false}}) {
        // googletest has already run SetUp once, so each case tears that down and builds anew; the
        // counts of 1 below then belong to a single case.
        TearDown();
        SetUp();
        StartAds();
        Outside::AdMediation::Test::SetRewardTiming(c.timing);
        // Shown beforehand, so that the disabled state at the end proves the ready-video path hid
        // it.
        pop->Enable();
        std::vector<bool> answers;
        gate->TryShowReward(
            "level_replay", [&](bool earned) { answers.push_back(earned); }, "continue");
        EXPECT_TRUE(answers.empty()) << "the facade answers after the video";
        EXPECT_EQ(Outside::Journal::Count("AdMediation", "ShowRewardedAd"), 1u);
        Advance(4.0);
        EXPECT_EQ(answers, std::vector<bool>{c.earned}) << static_cast<int>(c.timing);
        EXPECT_EQ(recorder->Count("Rewarded_On_Ad(level_replay,Rewarded)"), c.earned ? 1 : 0);
        EXPECT_EQ(recorder->Count(c.earned ? "Watch(rewarded,level_replay,watched)"
                                           : "Watch(rewarded,level_replay,canceled)"),
                  1);
        EXPECT_FALSE(pop->IsEnabled());
    }
}

TEST_F(RewardedGate, ClosedEarlyCompletesWithFalseAndClickedWins) {
    StartAds();
    std::vector<bool> answers;
    gate->TryShowReward(
        "level_replay", [&](bool e) { answers.push_back(e); }, "continue");
    // The click replaces "canceled" as the recorded watch result but earns nothing: closing before
    // the reward still answers false.
    Outside::AdMediation::Test::Click(kRewardedUnit);
    Outside::AdMediation::CloseShowingAd();
    Advance(1.0);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(recorder->Count("Watch(rewarded,level_replay,clicked)"), 1);
}

// The first show closed without its reward and waits a moment for a late one; a second show
// started meanwhile ends that wait at once, and the wait never answers for the second show.
TEST_F(RewardedGate, ANewShowEndsThePendingLateRewardWaitOfTheOneBefore) {
    Outside::AdMediation::Test::SetShowDuration(10.0);
    Outside::AdMediation::Test::SetLoadDelay(0.1);
    StartAds();
    std::vector<bool> first, second;
    gate->TryShowReward(
        "level_replay", [&](bool e) { first.push_back(e); }, "continue");
    Advance(6.0);
    Outside::AdMediation::CloseShowingAd();  // closed early: no reward
    Advance(0.2);                            // the next video has loaded
    gate->TryShowReward(
        "take_gift", [&](bool e) { second.push_back(e); }, "gift");
    EXPECT_EQ(first, std::vector<bool>{false}) << "the new show ended the wait";
    EXPECT_EQ(Outside::Journal::Count("AdMediation", "ShowRewardedAd"), 2u);
    // Brings the time since the first close to 1.2 s, longer than a late-reward wait lasts, so a
    // wait left running would have answered by now.
    Advance(1.0);
    EXPECT_TRUE(second.empty()) << "the second video is still on screen";
    Advance(10.0);  // it plays to its end and rewards
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(recorder->Count("Watch(rewarded,level_replay,canceled)"), 1);
    EXPECT_EQ(recorder->Count("Watch(rewarded,take_gift,watched)"), 1);
}

TEST_F(RewardedGate, FailedDisplayCompletesWithFalseAndRequestsAgain) {
    StartAds();
    Outside::AdMediation::Test::FailNextShow(kRewardedUnit);
    // Taken after StartAds to leave out the initial loads; the failed show itself has to cause a
    // further request.
    const auto loadsBefore = Outside::Journal::Count("AdMediation", "LoadRewardedAd");
    std::vector<bool> answers;
    gate->TryShowReward(
        "take_gift", [&](bool e) { answers.push_back(e); }, "gift");
    EXPECT_EQ(answers, std::vector<bool>{false});
    Advance(1.0);
    EXPECT_GT(Outside::Journal::Count("AdMediation", "LoadRewardedAd"), loadsBefore);
}

}  // namespace
