/*
 * Runs tweens inside a live runtime and checks what they leave behind on transforms, canvas groups
 * and images. A test starts a tween through Tweens, steps time with Frames and then reads the
 * target. The expected numbers rest on frames of 1/60 s: 30 frames bring a linear one-second tween
 * exactly halfway. Other tests follow how a tween ends, by completion, Kill, loss of its object or
 * shutdown of the runtime, and who learns of it through callbacks, a routine or a task.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenWaits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class TweensInRuntimeTest : public UiFixture {
protected:
    void TearDown() override {
        // ShutdownKillsEveryTween resets runtime itself, so the time scale is put back just where
        // a runtime still exists. This comes before the base TearDown, while the runtime can still
        // be used.
        if (runtime) Time::SetTimeScale(1.0);
        UiFixture::TearDown();
    }
    SceneObject& Object(const char* name = "Object") { return SceneObject::Create(name); }
};

TEST_F(TweensInRuntimeTest, UnscaledTweenMovesWhileTimeScaleIsZeroAndScaledDoesNot) {
    Transform& a = Object("scaled").GetTransform();
    Transform& b = Object("unscaled").GetTransform();
    Tweens::LocalMoveX(a, 10.0f, 1.0f)->SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time. At time scale 0 it still covers 30/60 of
    // its way, so 10 becomes 5, while the scaled one stays at 0.
    Tweens::LocalMoveX(b, 10.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    Time::SetTimeScale(0.0);
    Frames(30);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.0f);
    EXPECT_NEAR(b.LocalPosition().x, 5.0f, 1e-3);
    Time::SetTimeScale(1.0);
    // The scaled tween spent none of its second while time stood still, so it needs the full 60
    // frames from here to reach 10.
    Frames(60);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 10.0f);
}

class Waiter : public Component {
public:
    // Must be set before Wait runs, because the coroutine reads it when it reaches the co_await.
    TweenPtr tween;
    // Frame in which the wait ended; -1 means it is still waiting.
    std::int64_t resumedAt = -1;
    Routine Wait() {
        co_await TweenWaits::WaitForCompletion(tween);
        resumedAt = Time::FrameCount();
    }
};

TEST_F(TweensInRuntimeTest, RoutineWaitsForTheTween) {
    auto& host = Object().AddComponent<Waiter>();
    host.tween = Tweens::LocalMoveY(host.GetTransform(), 1.0f, 0.5f);
    host.StartRoutine(host.Wait());
    // 0.5 s is 30 frames, so after 29 the tween is one step short and the routine must still be
    // suspended.
    Frames(29);
    EXPECT_EQ(host.resumedAt, -1);
    Frames(2);  // the tween ends in frame 30; the wait notices it in the next routine phase
    EXPECT_EQ(host.resumedAt, 31);
}

TEST_F(TweensInRuntimeTest, TaskWaitsForTheTweenAndAKilledOneEndsTheWait) {
    Transform& t = Object().GetTransform();
    auto tween = Tweens::LocalMoveY(t, 1.0f, 1.0f);
    bool done = false;
    // Named: a coroutine lambda's captures live in the closure, which must outlive the task.
    auto body = [&]() -> Task<> {
        co_await TweenWaits::WaitForCompletionAsync(tween);
        done = true;
    };
    // Watches the tween without keeping it alive. The lambda captures tween by reference, so the
    // closure adds no owner of its own.
    std::weak_ptr<Tween> watch = tween;
    auto task = body();
    Frames(10);
    EXPECT_FALSE(done);
    // Only 10 of the 60 frames have run, so the wait can end here by the kill and not by
    // completion.
    tween->Kill();
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(task.IsCompleted());
    // Drops the test's own reference; from here watch expires only if no other owner is left.
    tween.reset();
    Frames(1);
    EXPECT_TRUE(watch.expired()) << "the wait gave its copy of the tween back";
}

TEST_F(TweensInRuntimeTest, TweenOfADestroyedObjectDiesQuietly) {
    SceneObject& o = Object();
    int completes = 0;
    auto tween = Tweens::Scale(o.GetTransform(), 2.0f, 1.0f);
    tween->OnComplete([&] { ++completes; });
    Frames(5);
    // The tween has run 5 of its 60 frames. The shared pointer keeps the Tween itself readable
    // after its target is gone, so IsActive can still be asked.
    runtime->Destroy(o);
    Frames(5);
    EXPECT_FALSE(tween->IsActive());
    // Losing the target ends the tween without counting as completion, so code in OnComplete
    // doesn't run for a destroyed object.
    EXPECT_EQ(completes, 0);
}

TEST_F(TweensInRuntimeTest, ShutdownKillsEveryTween) {
    int kills = 0;
    // Five seconds is far longer than the two frames run below, so the one kill counted must come
    // from the shutdown.
    Tweens::LocalMoveX(Object().GetTransform(), 1.0f, 5.0f)->OnKill([&] { ++kills; });
    Frames(2);
    runtime.reset();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(TweenManager::Instance().Count(), 0);
}

TEST_F(TweensInRuntimeTest, RotationTakesTheShortWayUnlessToldToTurnBeyond360) {
    Transform& fast = Object().GetTransform();
    Transform& beyond = Object().GetTransform();
    fast.SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(fast, {0, 0, 10}, 1.0f)->SetEase(Ease::Linear);
    // FastBeyond360 takes the end angle literally: from 0 to 720 is two full turns, 360 at half
    // time, although 720 is the same orientation as 0.
    Tweens::LocalRotate(beyond, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(fast.LocalEulerAngles().z, 360.0f, 1e-3);  // 350 + half of +20
    EXPECT_NEAR(beyond.LocalEulerAngles().z, 360.0f, 1e-2);
    Frames(30);
    // The angle is not wrapped back into 0..360: the short way from 350 to 10 ends at 370.
    EXPECT_NEAR(fast.LocalEulerAngles().z, 370.0f, 1e-3);
    EXPECT_NEAR(beyond.LocalEulerAngles().z, 720.0f, 1e-3);
}

TEST_F(TweensInRuntimeTest, PunchScaleSwingsAndReturns) {
    Transform& t = Object().GetTransform();
    auto punch = Tweens::PunchScale(t, {-0.1f, -0.1f, -0.1f}, 0.1f, 10, 1.0f);
    float widest = 0.0f;
    // Keeps the largest distance from the resting scale of 1, whichever way the scale swings.
    // Reading the scale after the tween would show only the resting value.
    punch->OnUpdate([&] { widest = std::fmax(widest, std::fabs(t.LocalScale().x - 1.0f)); });
    // 0.1 s is 6 frames; the seventh leaves room for the tween to be finished and inactive.
    Frames(7);
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, 0.1f);
    EXPECT_FALSE(punch->IsActive());
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
    // The wave is zero at both ends, so the scale neither jumps at the start nor stays displaced
    // at the end.
    EXPECT_FLOAT_EQ(Tweens::PunchWave(0.0f, 10, 1.0f), 0.0f);
    EXPECT_NEAR(Tweens::PunchWave(1.0f, 10, 1.0f), 0.0f, 1e-6);
}

TEST_F(TweensInRuntimeTest, UiShortcutsDriveRectsGroupsAndImages) {
    auto& panel = Ui("Panel", canvas->GetTransform(), {100, 100});
    auto& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    auto& image = panel.GetSceneObject().AddComponent<Image>();
    // A panel scaled to zero covers no area, so even its own centre is not inside it.
    panel.GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(panel.ContainsWorldPoint({270, 480}));
    Tweens::Scale(panel.GetTransform(), 1.0f, 0.35f)->SetEase(Ease::OutBack);
    Tweens::AnchorPosY(panel, 50.0f, 0.5f);
    Tweens::SizeDelta(panel, {200, 40}, 0.5f);
    group.SetAlpha(0.0f);
    Tweens::Fade(group, 1.0f, 0.2f)->SetEase(Ease::Linear);
    Tweens::FillAmount(image, 0.25f, 0.5f);
    Tweens::ColorTo(image, {1, 0, 0, 1}, 0.5f);
    // 6 frames are 0.1 s, half of the 0.2 s linear fade, hence alpha 0.5.
    Frames(6);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4);
    // 36 frames in all are 0.6 s, past the longest tween of 0.5 s, so end values can be compared
    // exactly.
    Frames(30);
    EXPECT_EQ(panel.AnchoredPosition(), (Vector2{0, 50}));
    EXPECT_EQ(panel.SizeDelta(), (Vector2{200, 40}));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
    Rect r = panel.WorldRect();
    // The centre has moved to (270, 480 + 50) and the size is 200 × 40, so the lower-left corner
    // is at 270 - 100 and 530 - 20. This also needs the scale to have settled at 1.
    EXPECT_NEAR(r.x, 170.0f, 1e-3);
    EXPECT_NEAR(r.y, 510.0f, 1e-3);
    EXPECT_TRUE(panel.ContainsWorldPoint({270, 530}));
}

TEST_F(TweensInRuntimeTest, KillByTargetStopsTheTweensOfAnObject) {
    auto& rect = Ui("Content", canvas->GetTransform(), {100, 100});
    Tweens::AnchorPosY(rect, 500.0f, 1.0f);
    Tweens::SizeDelta(rect, {10, 10}, 1.0f);
    Frames(3);
    // The rect is the target of both tweens, and Kill returns how many it stopped.
    EXPECT_EQ(Tweens::Kill(&rect), 2);
    Vector2 p = rect.AnchoredPosition();
    // Three more frames would move the rect if either tween were still running; it must stay where
    // the kill left it.
    Frames(3);
    EXPECT_EQ(rect.AnchoredPosition(), p);
}

}  // namespace
}  // namespace Engine
