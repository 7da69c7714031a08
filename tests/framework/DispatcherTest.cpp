/*
 * Pins how queued actions reach the main thread: Enqueue only stores an action, and a frame drains
 * the queue in order up to a fixed bound. The tests advance time by hand with RunFrames, which
 * lets them tell what runs in a frame from what waits for the next. They also check that a single
 * dispatcher object survives scene loads, and that a coroutine runner stops only routines it
 * started.
 */
#include "Project/Scripts/Utils/Dispatcher_Simple.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "FrameworkFixture.h"
#include "Project/Scripts/Utils/Runner_Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

using Vorn::Utils::Dispatcher_Simple;
using Vorn::Utils::Runner_Coroutine;

class DispatcherTest : public FrameworkFixture {};

TEST_F(DispatcherTest, RunsInOrderAndGoesOnAfterAThrow) {
    Engine::LogCapture log;
    std::vector<std::string> ran;
    auto& dispatcher = Dispatcher_Simple::Instance();
    dispatcher.Enqueue([&] { ran.push_back("A"); });
    dispatcher.Enqueue([&] {
        ran.push_back("B");
        throw std::runtime_error("B failed");
    });
    // An empty action is skipped quietly: C still runs, and the single error counted below is the
    // one from B.
    dispatcher.Enqueue(nullptr);
    dispatcher.Enqueue([&] { ran.push_back("C"); });
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
    Runtime().RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "B failed"));
    Runtime().RunFrames(1);
    EXPECT_EQ(ran.size(), 3u) << "each action runs once";
}

TEST_F(DispatcherTest, ActionQueuedByAnActionRunsInTheSameFrame) {
    auto& dispatcher = Dispatcher_Simple::Instance();
    std::vector<std::string> ran;
    dispatcher.Enqueue([&] {
        ran.push_back("A");
        // Enqueue is called while the queue is being drained, so the drain must cope with growth
        // under it. The follow-up joins the tail and runs after B.
        dispatcher.Enqueue([&] { ran.push_back("A's follow-up"); });
    });
    dispatcher.Enqueue([&] { ran.push_back("B"); });
    Runtime().RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "A's follow-up"}));
}

TEST_F(DispatcherTest, AnActionThatRequeuesItselfIsCutOffEachFrameWithOneWarning) {
    Engine::LogCapture log;
    auto& dispatcher = Dispatcher_Simple::Instance();
    int runs = 0;
    bool spinning = true;
    // Captured by reference so that the function can queue itself. While spinning is true, each
    // run leaves exactly one new action, and the queue never empties.
    std::function<void()> again = [&] {
        ++runs;
        if (spinning) dispatcher.Enqueue(again);
    };
    dispatcher.Enqueue(again);
    Runtime().RunFrames(1);
    EXPECT_EQ(runs, Dispatcher_Simple::kMaxActionsPerDrain) << "the frame ends after the bound";
    Runtime().RunFrames(2);
    // The action left over at the bound is carried into the next frame, not dropped, so three
    // frames give three full batches.
    EXPECT_EQ(runs, 3 * Dispatcher_Simple::kMaxActionsPerDrain);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1) << "one warning while it keeps overflowing";
    // Ties the bound to 1000: after that many runs, only the action queued by the last one is
    // waiting.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "1000 actions ran in one frame; 1 more wait"));
    spinning = false;
    // The waiting action runs once and queues nothing, hence the single extra run. This frame ends
    // below the bound, which re-arms the warning.
    Runtime().RunFrames(1);
    EXPECT_EQ(runs, 3 * Dispatcher_Simple::kMaxActionsPerDrain + 1);
    // A later overflow is warned about again.
    spinning = true;
    dispatcher.Enqueue(again);
    Runtime().RunFrames(1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

TEST_F(DispatcherTest, WorkerActionsRunOnTheMainThreadInQueueOrder) {
    auto& dispatcher = Dispatcher_Simple::Instance();
    std::vector<int> order;
    // This flag and the order list need no lock, because they are touched only inside actions, and
    // those run on the thread that calls RunFrames.
    bool allOnMain = true;
    constexpr int kThreads = 4, kPerThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                Dispatcher_Simple::Instance().Enqueue([&, t, i] {
                    allOnMain = allOnMain && Engine::MainThread::IsMainThread();
                    order.push_back(t * kPerThread + i);
                });
        });
    // Drain while the workers fill the queue.
    while (static_cast<int>(order.size()) < kThreads * kPerThread) Runtime().RunFrames(1);
    for (auto& w : workers) w.join();
    EXPECT_TRUE(allOnMain);
    // Per thread, the actions run in the order that thread queued them.
    std::vector<int> last(kThreads, -1);
    for (int v : order) {
        // Values encode their origin: 405 is 2 * 200 + 5, the sixth action of worker 2. Workers
        // may interleave freely, so only the order within one worker is checked.
        const int t = v / kPerThread;
        EXPECT_GT(v, last[static_cast<size_t>(t)]);
        last[static_cast<size_t>(t)] = v;
    }
    (void)dispatcher;
}

TEST_F(DispatcherTest, OneObjectSurvivingSceneLoads) {
    Engine::SceneManager::RegisterScene("Other", [] {});
    auto* first = &Dispatcher_Simple::Instance();
    EXPECT_EQ(&Dispatcher_Simple::Instance(), first);
    EXPECT_EQ(first->GetSceneObject().Name(), "~Dispatcher_Simple");
    int named = 0;
    for (const auto& root : Runtime().Roots()) named += root->Name() == "~Dispatcher_Simple";
    EXPECT_EQ(named, 1);
    Engine::SceneManager::LoadScene("Other");
    Runtime().RunFrames(2);
    EXPECT_EQ(&Dispatcher_Simple::Instance(), first);
    // An unchanged address does not prove that the object is still alive, so an action queued
    // through the old pointer has to run as well.
    bool ran = false;
    first->Enqueue([&] { ran = true; });
    Runtime().RunFrames(1);
    EXPECT_TRUE(ran);
}

TEST_F(DispatcherTest, RunnerStopsOnlyItsOwnHandlesOnce) {
    auto& runner = Engine::SceneObject::Create("Runner").AddComponent<Runner_Coroutine>();
    int ticks = 0;
    // The closure must outlive the routine: a coroutine lambda reaches its captures through the
    // closure object, which is why it is named here and not called as a temporary.
    auto loop = [&]() -> Engine::Routine {
        for (;;) {
            ++ticks;
            co_await Engine::NextFrame{};
        }
    };
    const Engine::RoutineHandle handle = runner.Run(loop());
    Runtime().RunFrames(3);
    const int before = ticks;
    // An unknown id must be ignored, leaving the running routine ticking.
    runner.Stop(Engine::RoutineHandle{handle.id + 1000});  // not one of ours
    Runtime().RunFrames(2);
    EXPECT_GT(ticks, before);
    runner.Stop(handle);
    // Stopping the same handle again must do nothing.
    runner.Stop(handle);
    const int stopped = ticks;
    Runtime().RunFrames(3);
    EXPECT_EQ(ticks, stopped);
}
