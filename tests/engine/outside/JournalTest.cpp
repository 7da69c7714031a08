/*
 * Covers the small parts the service doubles are built on: the journal with its masking, the
 * scheduler, signals and ordered properties. Several of the rules are about order: journal entries
 * keep the order of recording, scheduled tasks run by due time, and properties keep their first
 * position.
 */
#include <gmock/gmock.h>

#include <thread>

#include "OutsideTest.h"
#include "engine/outside/Properties.h"
#include "engine/outside/Scheduler.h"
#include "engine/outside/Signal.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class JournalTest : public OutsideTest {};

TEST_F(JournalTest, KeepsCallsAndCallbacksInOrderAndClears) {
    Journal::Record("A", "First", {"x", "1"});
    Journal::RecordCallback("B", "Answer");
    Journal::Record("A", "Second");
    // A dot marks a call and an arrow marks a callback. Both kinds share one sequence, and
    // filtering by service keeps the relative order.
    EXPECT_THAT(Journal::Texts(), ElementsAre("A.First(x, 1)", "B->Answer()", "A.Second()"));
    EXPECT_THAT(Journal::Texts("A"), ElementsAre("A.First(x, 1)", "A.Second()"));
    EXPECT_EQ(Journal::Count("A", "First"), 1u);
    ASSERT_TRUE(Journal::Last("B", "Answer"));
    EXPECT_EQ(Journal::Last("B", "Answer")->Kind, EntryKind::Callback);
    const auto entries = Journal::Entries();
    EXPECT_LT(entries[0].Sequence, entries[1].Sequence);
    Journal::Clear();
    EXPECT_TRUE(Journal::Entries().empty());
}

TEST_F(JournalTest, RecordsFromManyThreadsWithoutLoss) {
    constexpr int kPerThread = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Each thread records under its own service name, because the order between threads is
            // not fixed while the order within one thread must be.
            for (int i = 0; i < kPerThread; ++i) Journal::Record("T" + std::to_string(t), "Call", {std::to_string(i)});
        });
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) {
        const auto entries = Journal::Entries("T" + std::to_string(t));
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(entries[i].Args[0], std::to_string(i));
    }
}

TEST_F(JournalTest, MaskNeverShowsTheSecret) {
    const std::string key(86, 'k');
    const std::string masked = Mask(key + "WXYZ");
    EXPECT_EQ(masked, "****WXYZ");
    // The last four characters are shown for the 90-character key, but a text as short as five
    // characters is hidden whole. An empty text stays empty, so an unset value can be told from a
    // hidden one.
    EXPECT_EQ(Mask("short"), "****");
    EXPECT_EQ(Mask(""), "");
}

TEST_F(JournalTest, SchedulerRunsDueTasksByTimeThenOrderAdded) {
    std::vector<std::string> ran;
    Scheduler::After(0.5, [&] { ran.push_back("b"); });
    Scheduler::After(0.2, [&] { ran.push_back("a"); });
    Scheduler::After(0.5, [&] { ran.push_back("c"); });
    const auto dropped = Scheduler::After(0.3, [&] { ran.push_back("dropped"); });
    EXPECT_TRUE(Scheduler::Cancel(dropped));
    Tick(0.4);
    EXPECT_THAT(ran, ElementsAre("a"));
    // The clock reaches 0.5 here, and a task due exactly now runs. b and c share that time, so the
    // order of adding decides.
    Tick(0.1);
    EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
    EXPECT_DOUBLE_EQ(Scheduler::Now(), 0.5);
}

TEST_F(JournalTest, TaskAddedDuringATickWaitsForTheNextTick) {
    int runs = 0;
    Scheduler::After(0, [&] {
        ++runs;
        // Even with a delay of zero, the inner task is left for a later tick; otherwise a task
        // that keeps adding itself would never let the tick end.
        Scheduler::After(0, [&] { ++runs; });
    });
    Tick(0.016);
    EXPECT_EQ(runs, 1);
    Tick(0.016);
    EXPECT_EQ(runs, 2);
}

TEST_F(JournalTest, SignalSkipsAHandlerRemovedDuringTheRaise) {
    Signal<int> signal;
    std::vector<int> seen;
    // Declared before the first handler because that handler captures it by reference; the id is
    // filled in once the second handler is added.
    Signal<int>::Id second = 0;
    signal.Add([&](int v) {
        seen.push_back(v);
        signal.Remove(second);
    });
    second = signal.Add([&](int v) { seen.push_back(v * 10); });
    // The first handler sees 1 and removes the second before its turn, so 10 is never stored. On
    // the next raise it stores 2 and removes the same id again, without effect.
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_EQ(signal.Count(), 1u);
}

TEST_F(JournalTest, PropertiesKeepOrderAndReplaceInPlace) {
    Properties p{{"b", 1}, {"a", "x"}};
    // Replacing changes the value and its type, from integer to 2.5, but b stays in front of a;
    // the new key c goes to the end.
    p.Set("b", 2.5);
    p.Set("c", true);
    EXPECT_EQ(p.ToJson(), R"({"b":2.5,"a":"x","c":true})");
    EXPECT_TRUE(p.Find("a")->IsString());
    EXPECT_EQ(PropertyValue(std::int64_t{7}).AsInteger(), 7);
}

}  // namespace
}  // namespace Outside::Testing
