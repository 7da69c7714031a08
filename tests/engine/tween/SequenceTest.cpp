/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays it forwards,
 * backwards and in loops. A test builds a sequence with chained calls, advances it in fixed steps,
 * mostly through the shared TweenManager, and compares the driven floats and the log with values
 * worked out from the elapsed time. The tweens refer to fixture members or test locals, so the
 * manager is emptied after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

class SequenceTest : public testing::Test {
protected:
    void TearDown() override { TweenManager::Instance().KillAll(); }

    // The tween reads and writes the caller's variable by reference, so that variable must outlive
    // the tween's updates. With a linear ease, an expected value follows directly from the elapsed
    // share of the duration.
    std::shared_ptr<Tweener<float>> FloatTo(float& value, float end, float duration) {
        auto t = Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    /// A tween that records its start and complete under `name`, with the clock at that moment.
    TweenPtr Recorded(const std::string& name, float& value, float duration) {
        auto t = FloatTo(value, 1.0f, duration);
        t->OnStart([this, name] { log.push_back(name + " start"); })->OnComplete([this, name] {
            log.push_back(name + " end");
        });
        return t;
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    static void Step(int frames, double dt) {
        for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, dt);
    }

    std::vector<std::string> log;
    float a = 0.0f, b = 0.0f, c = 0.0f;
};

TEST_F(SequenceTest, InsertAndJoinFireCallbacksInTimeOrder) {
    // a: 0..1 (appended); b joins a: 0..0.5; c inserted at 0.25: 0.25..0.75; then notes at 0.6 and 1.0.
    const std::vector<std::string> expected = {"a start", "b start", "c start",  "b end", "at 0.6",
                                               "c end",   "a end",   "appended", "done"};
    for (double dt : {0.01, 0.3, 5.0}) {  // small frames, coarse frames, one step past the end
        SCOPED_TRACE(testing::Message() << "step " << dt);
        log.clear();
        // The tweens read their start values from these, so a new round must not begin at the 1
        // left by the one before.
        a = b = c = 0.0f;
        auto s = Tweens::NewSequence();
        s->Append(Recorded("a", a, 1.0f))
            ->Join(Recorded("b", b, 0.5f))
            ->Insert(0.25f, Recorded("c", c, 0.5f))
            ->InsertCallback(0.6f, Note("at 0.6"))
            ->AppendCallback(Note("appended"))
            ->OnComplete(Note("done"));
        // Passes the 1 s end for each of the three steps. At 5.0, 1.2 / 5 truncates to 0 and the
        // added frame does the whole run.
        Step(static_cast<int>(1.2 / dt) + 1, dt);
        EXPECT_EQ(log, expected);
        EXPECT_FLOAT_EQ(a, 1.0f);
        EXPECT_FLOAT_EQ(c, 1.0f);
        EXPECT_FALSE(s->IsActive());
    }
}

TEST_F(SequenceTest, AppendedTweenStartsFromWhatTheEarlierOneLeft) {
    // Scale to 1.1 in 0.2 s, then to 1.075 in 0.2 s: the second starts at 1.1, not at the original 1.
    float scale = 1.0f;
    auto s = Tweens::NewSequence();
    s->Append(FloatTo(scale, 1.1f, 0.2f))->Append(FloatTo(scale, 1.075f, 0.2f));
    Step(3, 0.1);
    // Halfway from 1.1 to 1.075. A start at the original 1 would give 1.0375.
    EXPECT_NEAR(scale, 1.0875f, 1e-5);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(scale, 1.075f);
}

TEST_F(SequenceTest, IntervalsAndDelaysShiftTheTimeline) {
    auto s = Tweens::NewSequence();
    auto t = FloatTo(a, 1.0f, 1.0f);
    t->SetDelay(0.5f);
    s->AppendInterval(1.0f)->Append(t)->AppendCallback(Note("end"));
    // 1 s of interval, 0.5 s of delay and 1 s of tween. At 2.0 s the tween itself has therefore
    // run for 0.5 s.
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    Step(20, 0.1);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_TRUE(log.empty());
    Step(5, 0.1);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}

TEST_F(SequenceTest, EndlessYoyoOfNestedThereAndBackTweens) {
    // Like a pulsing hint: tweens at 0 that go there and back, in a sequence looping for ever.
    auto s = Tweens::NewSequence();
    auto pulse = FloatTo(a, 1.0f, 1.5f);
    // Two runs of 1.5 s make this tween 3 s long, which is also the length of one run of the
    // sequence.
    pulse->SetLoops(2, LoopType::Yoyo);
    s->Insert(0.0f, pulse)->SetLoops(-1);
    Step(75, 0.01);  // 0.75 s: halfway out
    EXPECT_NEAR(a, 0.5f, 1e-3);
    Step(150, 0.01);  // 2.25 s: halfway back
    EXPECT_NEAR(a, 0.5f, 1e-3);
    Step(150, 0.01);  // 3.75 s: second run of the sequence, halfway out again
    EXPECT_NEAR(a, 0.5f, 1e-3);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->CompletedLoops(), 1);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
    auto s = Tweens::NewSequence();
    // One pass takes 2 s and both take 4 s. In the second pass the timeline position is 4 s minus
    // the elapsed time.
    s->Append(FloatTo(a, 1.0f, 1.0f))->Append(FloatTo(b, 1.0f, 1.0f))->SetLoops(2, LoopType::Yoyo);
    Step(15, 0.1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4);
    Step(10, 0.1);  // 2.5 s: 1.5 s into the timeline, backwards
    EXPECT_NEAR(b, 0.5f, 1e-4);
    Step(10, 0.1);  // 3.5 s: 0.5 s into the timeline
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    Step(5, 0.1);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, RestartLoopsRunCallbacksEveryRun) {
    auto s = Tweens::NewSequence();
    s->InsertCallback(0.0f, Note("begin"))->Append(FloatTo(a, 1.0f, 0.5f))->SetLoops(3);
    // The second step crosses 0.5 s and the third crosses 1.0 s, so the callback at 0 must fire
    // again in the middle of a step. The third run is then 0.2 s in, and 0.2 / 0.5 = 0.4.
    Step(3, 0.4);  // 1.2 s: three runs begun, two ended
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "begin", "begin"}));
    EXPECT_NEAR(a, 0.4f, 1e-4);
}

TEST_F(SequenceTest, ManualSequenceMovesOnlyWhenItsOwnerAdvancesIt) {
    auto s = Tweens::NewSequence();
    s->Append(FloatTo(a, 1.0f, 1.0f))->SetUpdate(UpdateType::Manual);
    Step(5, 0.1);
    EXPECT_FLOAT_EQ(a, 0.0f);
    // A manual sequence can be advanced directly or through ManualUpdate, and the two add up: 0.3
    // s, then 0.2 s more.
    s->Update(0.3f);
    EXPECT_NEAR(a, 0.3f, 1e-5);
    TweenManager::Instance().ManualUpdate(0.2, 0.2);
    EXPECT_NEAR(a, 0.5f, 1e-5);
}

TEST_F(SequenceTest, UpdateCallbackRunsOnEveryStep) {
    int updates = 0;
    auto s = Tweens::NewSequence();
    s->Append(FloatTo(a, 1.0f, 0.5f))->OnUpdate([&] { ++updates; });
    Step(10, 0.1);
    // 0.5 s in steps of 0.1 s. The other five frames find the sequence finished and add nothing.
    EXPECT_EQ(updates, 5);
}

TEST_F(SequenceTest, KillingFromACallbackStopsTheRestOfTheStep) {
    auto s = Tweens::NewSequence();
    s->InsertCallback(0.2f, [&] {
         log.push_back("kill");
         s->Kill();
     })->InsertCallback(0.4f, Note("late"));
    s->Append(FloatTo(a, 1.0f, 1.0f));
    // One step spans both callback times, so the kill comes while the step is still being worked
    // through.
    Step(1, 1.0);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_FALSE(s->IsActive());
    EXPECT_LT(a, 1.0f);
}

TEST_F(SequenceTest, CompletingASequenceRunsEverythingLeft) {
    auto s = Tweens::NewSequence();
    s->Append(Recorded("a", a, 1.0f))->AppendCallback(Note("end"))->Append(FloatTo(b, 1.0f, 1.0f));
    Step(2, 0.1);
    // At 0.2 s the first tween has started but not ended. Completing plays what remains in
    // timeline order, the callback between the tweens included.
    s->Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "end"}));
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(s->IsActive());
}

}  // namespace
}  // namespace Engine
