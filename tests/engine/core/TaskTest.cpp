/*
 * Drives coroutine tasks through a real runtime, where time moves only when a test calls Frames.
 * Small coroutines at the top wait, return a value, throw or get cancelled, and report through
 * references to the test's locals, so those locals must outlive the task. The tests then step
 * frames and check what has resumed so far, and end with worker threads and runtime shutdown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "RuntimeFixture.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Objects.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

class TaskTest : public RuntimeFixture {};

// The awaiter is made by the caller, so one helper serves every kind of wait. It sets done only if
// the wait ends normally; an exception from the wait skips it.
Task<> Flag(bool& done, PollAwaiter wait) {
    co_await wait;
    done = true;
}

Task<int> Answer() {
    co_await Tasks::NextFrame();
    co_return 42;
}

Task<int> Twice() {
    int a = co_await Answer();
    co_return a * 2;
}

Task<> Fails() {
    co_await Tasks::NextFrame();
    throw std::runtime_error("task went wrong");
}

// Swallows the cancellation error, so a cancelled task ends as a normally completed one with
// canceled set.
Task<> Cancellable(CancellationToken token, bool& canceled) {
    try {
        co_await Tasks::Delay(100.0, token);
    } catch (const OperationCanceledException&) {
        canceled = true;
    }
}

}  // namespace

TEST_F(TaskTest, ScaledAndUnscaledDelaysAtTimeScaleZero) {
    bool scaled = false, unscaled = false;
    Flag(scaled, Tasks::Delay(0.5)).Forget();
    Flag(unscaled, Tasks::DelayUnscaled(0.5)).Forget();
    Time::SetTimeScale(0.0);
    Frames(30);
    // Both waits ask for half a second, but with the scale at 0 only the unscaled clock has moved
    // during these thirty frames.
    EXPECT_TRUE(unscaled);
    EXPECT_FALSE(scaled);
    Time::SetTimeScale(1.0);
    Frames(30);
    EXPECT_TRUE(scaled);
}

TEST_F(TaskTest, ResultsFlowThroughAwaits) {
    Task<int> t = Twice();
    EXPECT_FALSE(t.IsCompleted());
    // One frame is enough for both levels: Answer gives 42, and Twice resumes in the same frame to
    // give 84.
    Frames(1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.GetResult(), 84);
}

TEST_F(TaskTest, WaitUntilCompletesAtOnceWhenAlreadyTrue) {
    bool now = false, later = false, flag = false;
    Flag(now, Tasks::WaitUntil([] { return true; })).Forget();
    // No frame has passed yet: a condition that already holds does not suspend the task.
    EXPECT_TRUE(now);
    Flag(later, Tasks::WaitUntil([&] { return flag; })).Forget();
    Frames(3);
    EXPECT_FALSE(later);
    flag = true;
    Frames(1);
    EXPECT_TRUE(later);
}

TEST_F(TaskTest, WhenAnyGivesTheFirstToComplete) {
    std::vector<Task<>> tasks;
    bool a = false, b = false;
    tasks.push_back(Flag(a, Tasks::Delay(1.0)));
    tasks.push_back(Flag(b, Tasks::Delay(0.1)));
    Task<int> any = Tasks::WhenAny(std::move(tasks));
    Frames(10);
    ASSERT_TRUE(any.IsCompleted());
    // The result is the position in the vector, not a value of the task: the 0.1 second wait was
    // pushed second, hence 1.
    EXPECT_EQ(any.GetResult(), 1);
    EXPECT_FALSE(a);
}

TEST_F(TaskTest, CancellationEndsTheWaitWithTheCancellationError) {
    CancellationTokenSource source;
    bool canceled = false;
    Task<> t = Cancellable(source.Token(), canceled);
    Frames(2);
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(t.IsCompleted());

    bool registered = false;
    auto sub = source.Token().Register([&] { registered = true; });
    EXPECT_TRUE(registered) << "registering on a cancelled token runs at once";
}

TEST_F(TaskTest, LifetimeTokenIsCancelledWhenTheObjectIsDestroyed) {
    SceneObject& o = SceneObject::Create("o");
    struct Plain : Component {};
    auto& c = o.AddComponent<Plain>();
    bool canceled = false;
    Task<> t = Cancellable(c.GetCancellationTokenOnDestroy(), canceled);
    Destroy(&o);
    Frames(2);
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(t.IsCanceled() || t.IsCompleted());
}

TEST_F(TaskTest, UnobservedExceptionsAreLoggedCancellationsAreNot) {
    LogCapture log;
    Fails().Forget();
    { Task<> dropped = Fails(); }
    CancellationTokenSource source;
    bool c = false;
    // The token comes in as a parameter and not as a capture: the lambda object dies at the end of
    // this statement, while parameters live on in the coroutine's frame.
    [](CancellationToken token, bool&) -> Task<> { co_await Tasks::Delay(5.0, token); }(source.Token(), c).Forget();
    source.Cancel();
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Exception), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "task went wrong"));

    Task<> observed = Fails();
    Frames(1);
    EXPECT_TRUE(observed.IsFaulted());
    EXPECT_THROW(observed.GetResult(), std::runtime_error);
}

TEST_F(TaskTest, SwitchToMainThreadFromAWorker) {
    std::thread::id ranOn;
    bool done = false;
    auto task = [](std::thread::id& id, bool& d) -> Task<> {
        co_await Tasks::SwitchToMainThread();
        id = std::this_thread::get_id();
        d = MainThread::IsMainThread();
    };
    std::thread worker([&] { task(ranOn, done).Forget(); });
    // Once joined, the worker can no longer touch done, so the false read next shows that the rest
    // of the task waits for a frame of the main thread.
    worker.join();
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// A worker that answers after the process's runtime has gone does not bring the process down:
// its task is dropped, its frame freed.
TEST_F(TaskTest, AWorkerThatSwitchesBackAfterTheRuntimeEndedIsDropped) {
    auto alive = std::make_shared<int>(0);
    bool resumed = false;
    auto task = [](std::shared_ptr<int> keep, bool& r) -> Task<> {
        // keep is a by-value parameter held in the coroutine's frame, so the use count falls back
        // to 1 only when that frame is destroyed.
        co_await Tasks::SwitchToMainThread();
        r = keep != nullptr;
    };
    runtime.reset();
    std::thread worker([&] { task(alive, resumed).Forget(); });
    worker.join();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(alive.use_count(), 1) << "the dropped task's frame holds nothing";
    Start();
}

TEST_F(TaskTest, ShutdownUnwindsWaitingTasks) {
    bool canceled = false;
    // The None token is never cancelled and the delay is 100 seconds, so only Shutdown can end
    // this wait, and it must do so before it returns.
    Task<> t = Cancellable(CancellationToken::None(), canceled);
    runtime->Shutdown();
    EXPECT_TRUE(canceled);
}
