/*
 * Checks single tweens: how elapsed time, ease, delay and loops give the value, and which
 * callbacks run when a tween ends, is completed or is killed. A test makes a tween over a local
 * variable, advances the shared TweenManager by hand and compares the variable with a worked-out
 * value. No real clock takes part, so results depend on the steps alone. The manager outlives a
 * test and is therefore emptied after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

class TweenTest : public testing::Test {
protected:
    void TearDown() override { TweenManager::Instance().KillAll(); }

    // The ease is left at its default, so a test that checks a value midway sets one itself.
    static std::shared_ptr<Tweener<float>> FloatTo(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration);
    }
    /// Steps the shared manager `frames` times by `dt` scaled and unscaled seconds.
    static void Step(int frames, double dt = 0.1, double unscaled = -1.0) {
        // A negative unscaled means that none was given and dt is used. That keeps 0 free as a
        // real amount of time.
        for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, unscaled < 0 ? dt : unscaled);
    }
};

TEST_F(TweenTest, LinearTweenFollowsTimeAndEndsKilled) {
    float v = 2.0f;
    auto t = FloatTo(v, 4.0f, 1.0f);
    t->SetEase(Ease::Linear);
    Step(3);
    EXPECT_NEAR(v, 2.6f, 1e-5);
    EXPECT_TRUE(t->IsPlaying());
    Step(7);
    EXPECT_FLOAT_EQ(v, 4.0f);
    // The test's own pointer keeps the tween readable after the manager has dropped it.
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(TweenManager::Instance().Count(), 0);
}

TEST_F(TweenTest, EaseShapesTheValue) {
    float v = 0.0f;
    FloatTo(v, 1.0f, 1.0f)->SetEase(Ease::InQuart);
    Step(5);
    EXPECT_NEAR(v, 0.0625f, 1e-5);
}

TEST_F(TweenTest, SixtiethFramesEndARoundDurationOnTime) {
    float v = 0.0f;
    auto t = FloatTo(v, 1.0f, 0.5f);
    // Thirty steps of 1/60 s make 0.5 s only up to rounding, and a tiny shortfall must not push
    // the end to a 31st frame.
    Step(29, 1.0 / 60.0);
    EXPECT_TRUE(t->IsPlaying());
    Step(1, 1.0 / 60.0);
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, DelayPostponesStartAndTheStartValueIsReadThen) {
    float v = 0.0f;
    int starts = 0;
    auto t = FloatTo(v, 10.0f, 1.0f);
    t->SetDelay(0.5f)->SetEase(Ease::Linear)->OnStart([&] { ++starts; });
    Step(4);
    EXPECT_EQ(starts, 0);
    v = 5.0f;  // changed during the delay: the tween starts from here
    Step(1);
    EXPECT_EQ(starts, 1);
    Step(5);
    // Halfway from 5 to 10. A start value read at creation would give 5 here.
    EXPECT_NEAR(v, 7.5f, 1e-4);
}

// One row gives the loops to set, the seconds to play, and the value and completion wanted at that
// moment. A loops value of -1 means no end.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double seconds;
    float expected;
    bool complete;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    const LoopCase cases[] = {
        {"restart mid second run", 3, LoopType::Restart, 1.25, 0.25f, false},
        {"restart ends at end", 3, LoopType::Restart, 3.0, 1.0f, true},
        {"yoyo goes back", 2, LoopType::Yoyo, 1.25, 0.75f, false},
        {"yoyo of two ends at start", 2, LoopType::Yoyo, 2.0, 0.0f, true},
        {"yoyo of three ends at end", 3, LoopType::Yoyo, 3.0, 1.0f, true},
        {"incremental goes on", 3, LoopType::Incremental, 2.5, 2.5f, false},
        {"endless yoyo never ends", -1, LoopType::Yoyo, 101.5, 0.5f, false},
        {"endless restart never ends", -1, LoopType::Restart, 100.25, 0.25f, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0.0f;
        auto t = FloatTo(v, 1.0f, 1.0f);
        t->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
        // Adding 0.5 rounds to the nearest frame count, where plain truncation could lose one.
        // After 101.5 s, 101 runs are over and the next goes backwards, so the yoyo stands at 0.5.
        // After 2.5 s the incremental tween has gained 2 whole runs and half of a third.
        Step(static_cast<int>(c.seconds * 100 + 0.5), 0.01);
        EXPECT_NEAR(v, c.expected, 1e-3);
        EXPECT_EQ(t->IsComplete(), c.complete);
        // v ends with this round of the loop, and an endless tween would otherwise write to it in
        // the next.
        t->Kill();
    }
}

TEST_F(TweenTest, EndlessTweenCountsItsLoops) {
    float v = 0.0f;
    auto t = FloatTo(v, 1.0f, 0.5f);
    t->SetLoops(-1, LoopType::Yoyo);
    Step(51);  // 5.1 s
    // 5.1 s holds ten whole runs of 0.5 s. An endless tween has no total length, which Duration
    // reports as -1.
    EXPECT_EQ(t->CompletedLoops(), 10);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_FLOAT_EQ(t->Duration(), -1.0f);
}

TEST_F(TweenTest, UnscaledTweenMovesWhileTimeScaleIsZero) {
    float scaled = 0.0f, unscaled = 0.0f;
    FloatTo(scaled, 1.0f, 1.0f)->SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it gains 5 × 0.1 s while the other
    // gains nothing.
    FloatTo(unscaled, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    Step(5, /*scaled*/ 0.0, /*unscaled*/ 0.1);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValue) {
    float v = 0.0f;
    int completes = 0, kills = 0;
    auto t = FloatTo(v, 1.0f, 1.0f);
    t->SetEase(Ease::Linear)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Step(4);
    t->Kill();
    Step(10);
    EXPECT_NEAR(v, 0.4f, 1e-5);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->IsActive());
    t->Kill(true);  // a killed tween ignores everything
    t->Complete();
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEnd) {
    float v = 0.0f;
    int completes = 0, kills = 0;
    auto t = FloatTo(v, 1.0f, 1.0f);
    t->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Step(4);
    t->Kill(true);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateStartsAndEnds) {
    float v = 3.0f;
    auto t = FloatTo(v, 1.0f, 1.0f);
    t->SetDelay(2.0f);
    // No update has run yet, so this one call must start the tween, skip its 2 s delay and set the
    // end value.
    t->Complete();
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTarget) {
    float a = 0.0f, b = 0.0f;
    int ta = 0, tb = 0;
    FloatTo(a, 1.0f, 1.0f)->SetTarget(&ta);
    FloatTo(b, 1.0f, 1.0f)->SetTarget(&tb);
    // Returns the number of tweens killed. Passing true completes them first, so a lands on 1. The
    // target ints serve by their addresses alone.
    EXPECT_EQ(Tweens::Kill(&ta, true), 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(TweenManager::Instance().CountPlaying(&tb), 1);
    EXPECT_EQ(TweenManager::Instance().CountPlaying(&ta), 0);
}

TEST_F(TweenTest, ManualTweensWaitForTheirOwner) {
    float v = 0.0f;
    FloatTo(v, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(UpdateType::Manual);
    Step(5);
    EXPECT_FLOAT_EQ(v, 0.0f);
    TweenManager::Instance().ManualUpdate(0.25, 0.25);
    EXPECT_NEAR(v, 0.25f, 1e-5);
}

TEST_F(TweenTest, SpeedBasedDurationFollowsTheDistance) {
    float v = 100.0f;
    auto t = FloatTo(v, 400.0f, 2000.0f);  // 2000 units per second over 300 units: 0.15 s
    // Makes the duration argument a speed. The first step covers 0.1 / 0.15 of the 300 units,
    // which is 200, and reaches 300. The second would pass the end and stops at 400.
    t->SetSpeedBased()->SetEase(Ease::Linear);
    Step(1);
    EXPECT_NEAR(v, 300.0f, 1e-3);
    Step(1);
    EXPECT_FLOAT_EQ(v, 400.0f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, IntegerTweenRoundsEachStep) {
    int place = 7;
    std::vector<int> seen;
    auto t = Tweens::To<int>([&] { return place; },
                             [&](const int& v) {
                                 place = v;
                                 seen.push_back(v);
                             },
                             3, 1.0f);
    t->SetEase(Ease::Linear);
    Step(10);
    // The first step is at 7 - 0.4 = 6.6, and cutting off the fraction would give 6.
    EXPECT_EQ(seen.front(), 7);  // 6.6 rounds to 7
    EXPECT_EQ(place, 3);
}

TEST_F(TweenTest, DelayedCallRunsOnceInUnscaledTime) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Step(4, 0.0, 0.1);
    EXPECT_EQ(calls, 0);
    // This brings the total to 0.7 s of unscaled time, past the 0.5 s mark, with two further
    // frames in which the call must not repeat.
    Step(3, 0.0, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TweenMadeInsideACallbackStartsInTheNextUpdate) {
    float a = 0.0f, b = 0.0f;
    FloatTo(a, 1.0f, 0.1f)->OnComplete([&] { FloatTo(b, 1.0f, 1.0f)->SetEase(Ease::Linear); });
    // The first tween ends in this step and its callback makes the second, which must not receive
    // the 0.1 s already being handed out.
    Step(1);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step(1);
    EXPECT_NEAR(b, 0.1f, 1e-5);
}

}  // namespace
}  // namespace Engine
