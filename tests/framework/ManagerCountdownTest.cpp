/*
 * Checks countdowns against a clock the test controls. A CountdownInfo holds an end time and its
 * callbacks, the manager compares that end with the clock on Update, and the callbacks append to a
 * shared list of texts that the tests compare. Most order and timing rules therefore show up as
 * the exact content of that list, which has to be cleared between steps.
 */
#include "Plugins/KQ/Runtime/Manager_Countdown.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkFixture.h"

using namespace KQ;

class ManagerCountdownTest : public FrameworkFixture {
protected:
    // The clock in whole seconds. Managers from Make read it through the captured fixture, so
    // changing it also moves time for a manager that already exists.
    std::int64_t now = 1'000'000;
    std::vector<std::string> calls;

    std::unique_ptr<Manager_Countdown> Make() {
        return std::make_unique<Manager_Countdown>([this] { return now; });
    }
    // Records the name and the seconds left, so "u" called with 3 becomes "u:3".
    CountdownInfo::UpdateCallback OnUpdate(const std::string& name) {
        return [this, name](std::int32_t s) { calls.push_back(name + ":" + std::to_string(s)); };
    }
    CountdownInfo::CompletedCallback OnDone(const std::string& name) {
        return [this, name] { calls.push_back(name + ":done"); };
    }
};

TEST_F(ManagerCountdownTest, RemainingSecondsDecideUpdateAndCompletion) {
    struct Case {
        std::int64_t remaining;
        std::vector<std::string> expected;
        bool stillRunning;
    };
    // With 3 seconds left the countdown only reports. At exactly 0 it reports 0 first and then
    // completes, and an end already 4 seconds past completes without reporting a negative number.
    const Case cases[] = {
        {3, {"u:3"}, true}, {0, {"u:0", "c:done"}, false}, {-4, {"c:done"}, false},  // below 0: no update callback
    };
    for (const Case& c : cases) {
        calls.clear();
        auto manager = Make();
        auto info = std::make_shared<CountdownInfo>("x", now + c.remaining);
        info->SubscribeUpdate(OnUpdate("u"), ButtonListenerStatus::Add);
        info->SubscribeCompleted(OnDone("c"), ButtonListenerStatus::Add);
        manager->Start(info);
        manager->Update();
        EXPECT_EQ(calls, c.expected) << c.remaining;
        EXPECT_EQ(manager->Contains("x"), c.stillRunning) << c.remaining;
        EXPECT_EQ(info->IsCompleted(), !c.stillRunning);
    }
}

// Update is not called by hand here, so this also proves that a started manager is driven by the
// runtime's frames.
TEST_F(ManagerCountdownTest, ACountdownDrivenByTheFrameLoopFinishes) {
    auto manager = Make();
    auto info = std::make_shared<CountdownInfo>("daily", now + 3);
    info->SubscribeUpdate(OnUpdate("u"), ButtonListenerStatus::Add);
    info->SubscribeCompleted(OnDone("c"), ButtonListenerStatus::Add);
    manager->Start(info);
    // The clock moves one second per second of frames.
    for (int second = 0; second < 5; ++second) {
        Runtime().RunFor(1.0);
        ++now;
    }
    EXPECT_FALSE(manager->Contains("daily"));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "c:done");
    // Several frames run within one clock second, so a finished countdown left in the list would
    // complete more than once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "c:done"), 1);
    EXPECT_EQ(calls[calls.size() - 2], "u:0");
}

TEST_F(ManagerCountdownTest, SubscribeUpdateAppliesTheStatusAndRefreshesAtOnce) {
    auto manager = Make();
    // An unknown id gives null, and the callback is neither stored nor called.
    EXPECT_EQ(manager->SubscribeUpdate("missing", OnUpdate("a"), ButtonListenerStatus::Add), nullptr);

    auto info = std::make_shared<CountdownInfo>("x", now + 9);
    manager->Start(info);
    // Kept in variables because removal needs the same callback to be passed in again.
    auto a = OnUpdate("a");
    auto b = OnUpdate("b");
    EXPECT_EQ(manager->SubscribeUpdate("x", a, ButtonListenerStatus::Add), info);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:9"}));
    calls.clear();
    manager->SubscribeUpdate("x", b, ButtonListenerStatus::Add);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:9", "b:9"}))
        << "every callback hears the value, the new one included";
    calls.clear();
    // Removal refreshes as well: the remaining callback hears the current value again, while the
    // removed one stays silent.
    manager->SubscribeUpdate("x", a);  // no status: removes
    EXPECT_EQ(calls, (std::vector<std::string>{"b:9"}));

    auto done = OnDone("c");
    manager->SubscribeCompleted("x", done, ButtonListenerStatus::Add);
    manager->SubscribeCompleted("x", done);  // removes again
    // This brings the time left to 0, so the countdown completes on the next Update. Only "b:0" is
    // expected because the completion callback was taken out again.
    now += 9;
    calls.clear();
    manager->Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"b:0"}));
}

// Applies one status to a list that holds the same callback twice, which shows whether a status
// touches one entry or all of them.
TEST_F(ManagerCountdownTest, ListenerStatusTable) {
    using S = ButtonListenerStatus;
    struct Case {
        S status;
        std::vector<std::string> expected;  // calls after the list [a, b, a] has the status applied with a
    };
    // Remove takes out only the last match, so [a, b, a] becomes [a, b]. RemoveAdd then appends
    // one again and ends as [a, b, a], the same as None. A value outside the enum leaves the list
    // alone.
    const Case cases[] = {
        {S::None, {"a", "b", "a"}},
        {S::Add, {"a", "b", "a", "a"}},
        {S::Remove, {"a", "b"}},
        {S::Clear, {}},
        {S::RemoveAdd, {"a", "b", "a"}},
        {S::ClearAdd, {"a"}},
        {static_cast<S>(9), {"a", "b", "a"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        CountdownInfo::CompletedCallback a = [&] { heard.push_back("a"); };
        CountdownInfo::CompletedCallback b = [&] { heard.push_back("b"); };
        CountdownInfo info("x", std::int64_t{0});
        info.SubscribeCompleted(a, S::Add);
        info.SubscribeCompleted(b, S::Add);
        info.SubscribeCompleted(a, S::Add);
        info.SubscribeCompleted(a, c.status);
        // Runs the callbacks directly on the info, so no manager or clock is involved and the end
        // time of 0 does not matter.
        info.Completed();
        EXPECT_EQ(heard, c.expected) << static_cast<int>(c.status);
    }
}

TEST_F(ManagerCountdownTest, StartingTheSameIdReplacesInPlace) {
    auto manager = Make();
    manager->Start(std::make_shared<CountdownInfo>("a", now + 5));
    manager->Start(std::make_shared<CountdownInfo>("b", now + 5));
    auto replacement = std::make_shared<CountdownInfo>("a", now + 50);
    // The new "a" must take the old one's slot. Were it removed and appended, the last check would
    // see "b:5" before "a:50".
    manager->Start(replacement);
    EXPECT_EQ(manager->Get("a"), replacement);
    std::shared_ptr<CountdownInfo> out;
    EXPECT_TRUE(manager->Contains("b", out));
    EXPECT_EQ(out->Id(), "b");
    // A miss also clears the output, which still held "b" from the lookup before.
    EXPECT_FALSE(manager->Contains("c", out));
    EXPECT_EQ(out, nullptr);
    // The order of the running list shows in the order of the update callbacks.
    manager->SubscribeUpdate("a", OnUpdate("a"), ButtonListenerStatus::Add);
    manager->SubscribeUpdate("b", OnUpdate("b"), ButtonListenerStatus::Add);
    // Both subscriptions above already called back at once, so those entries must go before the
    // order of one Update can be read.
    calls.clear();
    manager->Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:50", "b:5"}));
}

TEST_F(ManagerCountdownTest, EndTimeAndTimestampAgree) {
    // The 999 milliseconds are dropped, not rounded up, so converting the stamp back gives the
    // same second with 0 milliseconds.
    const CountdownInfo fromTime("t", DateTime(2024, 1, 2, 3, 4, 5, 999, DateTimeKind::Utc));
    EXPECT_EQ(fromTime.EndTimestamp(), 1704164645);  // the floor of the seconds
    const CountdownInfo fromStamp("s", std::int64_t{1704164645});
    EXPECT_EQ(fromStamp.EndTime(), DateTime(2024, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc));
}
