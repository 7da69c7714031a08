/*
 * Checks a message bus on which subscribers register for a signal class and a publication calls
 * them in order of priority. Subscribers may take the signal or nothing, and may be synchronous or
 * tasks that the delivery waits for. FireAsync returns a task that carries the outcome, while Fire
 * returns nothing to observe. The fixture gives each test a new bus, a list of calls and a log
 * capture, so order, failures and log lines can be compared exactly.
 */
#include "Plugins/KQ/Runtime/Manager_Signal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Tasks.h"

using namespace KQ;

namespace Game::Signals {
// Carries an int and inherits the constructor, so Scored(7) sets value to 7.
struct Scored : Signal<int> {
    using Signal<int>::Signal;
};
struct Quiet : Signal<> {};
}  // namespace Game::Signals

using Game::Signals::Quiet;
using Game::Signals::Scored;

class ManagerSignalTest : public FrameworkFixture {
protected:
    Manager_Signal bus;
    std::vector<std::string> calls;
    Engine::LogCapture log;

    // Each call builds a separate callback, so two results count as two subscribers. Keep the
    // result in a variable to subscribe the same one twice.
    Manager_Signal::Callback<Scored> Record(const std::string& name) {
        return [this, name](const Scored& s) { calls.push_back(name + ":" + std::to_string(s.value)); };
    }
};

TEST_F(ManagerSignalTest, NoSubscribersCompletesAtOnceSilently) {
    auto task = bus.FireAsync(Scored(1));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ManagerSignalTest, LowestPriorityFirstAndEqualPrioritiesInSubscriptionOrder) {
    struct Sub {
        const char* name;
        int priority;
    };
    // Listed out of order on purpose. The two at -1 run first and keep their subscription order
    // although three others were added between them or before them, then come the two at 0 and
    // finally 5.
    const Sub subs[] = {{"five", 5}, {"minus", -1}, {"zeroA", 0}, {"zeroB", 0}, {"minus2", -1}};
    for (const Sub& s : subs) bus.Subscribe<Scored>(Record(s.name), s.priority);
    auto task = bus.FireAsync(Scored(7));
    ASSERT_TRUE(task.IsCompleted()) << "on the main thread with synchronous subscribers there is no wait";
    EXPECT_EQ(calls, (std::vector<std::string>{"minus:7", "minus2:7", "zeroA:7", "zeroB:7", "five:7"}));
}

TEST_F(ManagerSignalTest, SubscribingTwiceKeepsTheFirstAndFormsAreSeparate) {
    auto first = Record("first");
    bus.Subscribe<Scored>(first, 3);
    // Had the new priority been taken, "first" would lead the list below instead of ending it.
    bus.Subscribe<Scored>(first, -10);  // ignored: the priority stays 3
    bus.Subscribe<Scored>(Record("other"), 0);
    Manager_Signal::CallbackNoArg noArg = [this] { calls.push_back("noArg"); };
    bus.Subscribe<Scored>(noArg, 1);
    // Callbacks with and without an argument count together: "first", "other" and "noArg".
    EXPECT_EQ(bus.SubscriberCount<Scored>(), 3);
    bus.FireAsync(Scored(1)).GetResult();
    EXPECT_EQ(calls, (std::vector<std::string>{"other:1", "noArg", "first:1"}));
}

TEST_F(ManagerSignalTest, TheClassNamedByTheCallerIsTheKey) {
    bool baseCalled = false;
    Manager_Signal::CallbackNoArg onBase = [&] { baseCalled = true; };
    bus.Subscribe<Signal<int>>(onBase);
    bus.Subscribe<Scored>(Record("derived"));
    // The template argument decides the key, not the object's real class. Without it the key would
    // be deduced as Scored and only the other subscriber would hear it.
    bus.FireAsync<Signal<int>>(Scored(2)).GetResult();
    EXPECT_TRUE(baseCalled);
    EXPECT_TRUE(calls.empty()) << "a subclass published as its base reaches the base's subscribers only";
}

TEST_F(ManagerSignalTest, ChangesDuringADeliveryCountFromTheNext) {
    Manager_Signal::CallbackNoArg late = [this] { calls.push_back("late"); };
    Manager_Signal::CallbackNoArg removed = [this] { calls.push_back("removed"); };
    Manager_Signal::CallbackNoArg changer = [&] {
        calls.push_back("changer");
        // "late" has priority 5 and its turn would still come in this delivery, yet it must wait
        // for the next. "removed" is likewise still called once after it has been unsubscribed.
        bus.Subscribe<Quiet>(late, 5);
        bus.Unsubscribe<Quiet>(removed);
    };
    bus.Subscribe<Quiet>(changer, 0);
    bus.Subscribe<Quiet>(removed, 1);
    bus.FireAsync(Quiet()).GetResult();
    EXPECT_EQ(calls, (std::vector<std::string>{"changer", "removed"}));
    calls.clear();
    // Otherwise the changer would run again in the second delivery and appear in the list.
    bus.Unsubscribe<Quiet>(changer);
    bus.FireAsync(Quiet()).GetResult();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(ManagerSignalTest, SlowSubscriberHoldsBackOnlyHigherPriorities) {
    bool released = false;
    // Suspends until the flag is set, which lets the test hold the delivery open at priority 5 for
    // as long as it likes.
    Manager_Signal::AsyncCallbackNoArg slow = [&]() -> Engine::Task<> {
        calls.push_back("slow");
        co_await Engine::Tasks::WaitUntil([&] { return released; });
        calls.push_back("slow done");
    };
    Manager_Signal::CallbackNoArg before = [this] { calls.push_back("before"); };
    Manager_Signal::CallbackNoArg after = [this] { calls.push_back("after"); };
    bus.Subscribe<Quiet>(after, 10);
    bus.SubscribeAsync<Quiet>(slow, 5);
    bus.Subscribe<Quiet>(before, 0);
    auto task = bus.FireAsync(Quiet());
    // Five frames change nothing: "before" at 0 has run, while "after" at 10 waits for the slow
    // one to finish, and the task stays open with it.
    Runtime().RunFrames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "slow"}));
    EXPECT_FALSE(task.IsCompleted());
    released = true;
    Runtime().RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "slow", "slow done", "after"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(ManagerSignalTest, AThrowingSubscriberStopsTheDeliveryAndFailsThePublication) {
    Manager_Signal::CallbackNoArg thrower = [] { throw std::runtime_error("boom"); };
    Manager_Signal::CallbackNoArg later = [this] { calls.push_back("later"); };
    bus.Subscribe<Quiet>(thrower, 0);
    bus.Subscribe<Quiet>(later, 1);
    auto task = bus.FireAsync(Quiet());
    // No frame is needed. The exception is caught inside the delivery and stored in the task,
    // where GetResult throws it again.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    // The subscriber at priority 1 is skipped, since a failure ends the delivery at that point.
    EXPECT_TRUE(calls.empty());
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(lines[0].message, "boom") << "the message only";
}

TEST_F(ManagerSignalTest, FireHandsAFailureToTheUnobservedHandler) {
    std::vector<std::string> unobserved;
    // The handler is global and captures a local list, so it has to be reset before the test ends.
    Engine::Tasks::SetUnobservedExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            unobserved.push_back(x.what());
        }
    });
    Manager_Signal::AsyncCallbackNoArg failing = []() -> Engine::Task<> {
        // Waits one frame so that the failure comes after Fire has returned and cannot be thrown
        // at its caller.
        co_await Engine::Tasks::NextFrame();
        throw std::runtime_error("late boom");
    };
    bus.SubscribeAsync<Quiet>(failing);
    bus.Fire(Quiet());
    Runtime().RunFrames(3);
    Engine::Tasks::SetUnobservedExceptionHandler(nullptr);
    // The failure is reported twice, once as an error line from the bus and once through the
    // handler.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "late boom"));
    EXPECT_EQ(unobserved, (std::vector<std::string>{"late boom"}));
}

TEST_F(ManagerSignalTest, UnsubscribeFailureIsLoggedOnlyForAClassThatHadSubscribers) {
    Manager_Signal::CallbackNoArg a = [] {};
    Manager_Signal::CallbackNoArg b = [] {};
    bus.Unsubscribe<Quiet>(a);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "a class that never had subscribers is silent";
    bus.Subscribe<Quiet>(a);
    // "b" was never subscribed although the class has a subscriber, so this gives the first error
    // line. The second removal of "a" gives the other.
    bus.Unsubscribe<Quiet>(b);
    bus.Unsubscribe<Quiet>(a);
    bus.Unsubscribe<Quiet>(a);  // the emptied inner map remains
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The class name is written with dots in place of the C++ double colons.
    for (const auto& line : lines) EXPECT_EQ(line.message, "[Signal] 取消订阅失败 Game.Signals.Quiet");
}

TEST_F(ManagerSignalTest, APublicationFromAWorkerIsDeliveredOnTheMainThread) {
    bool onMain = false;
    int deliveries = 0;
    Manager_Signal::CallbackNoArg check = [&] {
        ++deliveries;
        onMain = Engine::MainThread::IsMainThread();
    };
    bus.Subscribe<Quiet>(check);
    // The publication only gets queued here, as the callback has to run on the main thread.
    std::thread worker([&] { bus.Fire(Quiet()); });
    // Joining first makes the check of the counter meaningful: the worker is finished, so a
    // delivery on it would already show.
    worker.join();
    EXPECT_EQ(deliveries, 0) << "nothing is delivered on the worker";
    Runtime().RunFrames(1);
    EXPECT_EQ(deliveries, 1);
    EXPECT_TRUE(onMain);
}
