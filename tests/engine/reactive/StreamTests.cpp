/*
 * Exercises the stream operators, subscription lifetimes, frame batching and the observable list
 * and dictionary. The tests push values into a subject or change a collection, record what the
 * callbacks receive, and compare that log in exact order. Batched values wait in a queue that is
 * reached through static calls, so they arrive only when a test ends the frame by running the
 * queue. Subscriptions are owned by local handles or by a disposable bag, and several tests check
 * that letting go of them detaches the observer from its source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveDictionary.h"
#include "engine/reactive/Subject.h"

namespace {

using namespace Engine;

struct BatchFrameFixture : ::testing::Test {
    // The batch queue is shared between tests, so whatever an earlier one left pending is run
    // before this one starts to count.
    void SetUp() override { FrameBatchQueue::RunPending(); }
    void EndFrame() { FrameBatchQueue::RunPending(); }
};

TEST(Streams, WhereSelectAndMergeDeliverInArrivalOrder) {
    Subject<int> numbers;
    Subject<bool> flags;
    std::vector<std::string> seen;

    // The filter runs before the mapping: 1 is dropped, while 2 passes and becomes "n2". Both
    // branches end as strings because Merge needs a common element type.
    auto evens = numbers.AsObservable().Where([](int v) { return v % 2 == 0; }).Select([](int v) {
        return "n" + std::to_string(v);
    });
    auto falses = flags.AsObservable().Where([](bool b) { return !b; }).Select([](bool) { return std::string("off"); });
    auto sub = Merge(evens, falses).Subscribe([&](const std::string& s) { seen.push_back(s); });

    numbers.OnNext(1);
    numbers.OnNext(2);
    flags.OnNext(true);
    flags.OnNext(false);
    numbers.OnNext(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"n2", "off", "n4"}));

    // One handle covers the whole merged chain, so resetting it must detach from both subjects, as
    // the HasObservers checks confirm.
    sub.Reset();
    numbers.OnNext(6);
    flags.OnNext(false);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(numbers.HasObservers());
    EXPECT_FALSE(flags.HasObservers());
}

TEST(Streams, SubscriptionEndsWhenItGoesOutOfScope) {
    Subject<int> s;
    int count = 0;
    {
        auto sub = s.Subscribe([&](const int&) { ++count; });
        s.OnNext(1);
    }
    s.OnNext(2);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(s.HasObservers());
}

TEST(Streams, ObserverMayUnsubscribeItselfAndOthersWhileDelivering) {
    Subject<int> s;
    std::vector<std::string> calls;
    // Declared before the first subscription because that callback captures it by reference; it
    // stays empty until the second Subscribe below assigns it.
    Subscription second;
    Subscription first = s.Subscribe([&](const int&) {
        calls.push_back("first");
        first.Reset();
        // The second observer is removed while the value 1 is still being delivered, and it must
        // be skipped for that same value. Hence the log holds a single "first" even after two
        // values.
        second.Reset();
    });
    second = s.Subscribe([&](const int&) { calls.push_back("second"); });
    s.OnNext(1);
    s.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Streams, StreamOfADestroyedSubjectDeliversNothing) {
    // The stream and the handle are declared outside the block so that both outlive the subject
    // they came from.
    Observable<int> stream;
    Subscription sub;
    {
        Subject<int> s;
        stream = s.AsObservable();
        sub = stream.Subscribe([](const int&) {});
    }
    sub.Reset();  // must not touch the dead subject
    auto late = stream.Subscribe([](const int&) { ADD_FAILURE(); });
    EXPECT_FALSE(late.IsActive());
}

TEST(Streams, CompositeDisposesAllAndDisposesLateAdditionsAtOnce) {
    Subject<int> s;
    int count = 0;
    CompositeDisposable bag;
    bag.Add(s.Subscribe([&](const int&) { ++count; }));
    bag.Add(s.Subscribe([&](const int&) { ++count; }));
    s.OnNext(0);
    EXPECT_EQ(count, 2);
    bag.Dispose();
    s.OnNext(0);
    EXPECT_EQ(count, 2);
    // A disposed bag stays disposed: it ends a subscription handed to it now instead of storing
    // it, so the subject is left without observers.
    bag.Add(s.Subscribe([&](const int&) { ++count; }));
    EXPECT_FALSE(s.HasObservers());
}

TEST_F(BatchFrameFixture, GathersOneFramesValuesIntoOneDelivery) {
    Subject<int> s;
    std::vector<std::vector<int>> batches;
    auto sub = s.AsObservable().BatchFrame().Subscribe([&](const std::vector<int>& b) { batches.push_back(b); });

    s.OnNext(1);
    s.OnNext(2);
    s.OnNext(3);
    EXPECT_TRUE(batches.empty());
    EndFrame();
    EndFrame();  // a frame without values delivers nothing
    s.OnNext(4);
    EndFrame();
    EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1, 2, 3}, {4}}));

    // A value still waiting for the end of the frame is discarded when its subscription ends
    // first, so the batch count stays at 2.
    s.OnNext(5);
    sub.Reset();
    EndFrame();
    EXPECT_EQ(batches.size(), 2u);
}

TEST_F(BatchFrameFixture, CollectionChangesWithinAFrameGiveOneSignal) {
    ReactiveCollection<std::string> items;
    int signals = 0;
    // The change events have different types, so AsUnit reduces them to one type for Merge.
    // ObserveReset needs no conversion, as it already yields Unit.
    auto changed = Merge(items.ObserveAdd().AsUnit(), items.ObserveMove().AsUnit(), items.ObserveReplace().AsUnit(),
                         items.ObserveReset(), items.ObserveCountChanged(true).AsUnit());
    auto sub = changed.BatchFrame().Subscribe([&](const std::vector<Unit>&) { ++signals; });
    EndFrame();
    EXPECT_EQ(signals, 1);  // the current count on subscription

    // Each Add raises both an add event and a count event, so several merged values fall into this
    // frame and still give one signal.
    items.Add("a");
    items.Add("b");
    items.Add("c");
    EndFrame();
    EXPECT_EQ(signals, 2);
}

TEST(ReactiveCollection, ReportsEachChangeAfterApplyingIt) {
    ReactiveCollection<int> c;
    std::vector<std::string> log;
    CompositeDisposable bag;
    bag.Add(c.ObserveAdd().Subscribe([&](const auto& e) {
        // Count() is read inside the callback to prove that the list has already changed when the
        // event arrives: the first add logs n1, not n0.
        log.push_back("add " + std::to_string(e.Index) + "=" + std::to_string(e.Value) + " n" +
                      std::to_string(c.Count()));
    }));
    bag.Add(c.ObserveRemove().Subscribe(
        [&](const auto& e) { log.push_back("remove " + std::to_string(e.Index) + "=" + std::to_string(e.Value)); }));
    bag.Add(c.ObserveMove().Subscribe([&](const auto& e) {
        log.push_back("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex));
    }));
    bag.Add(c.ObserveReplace().Subscribe([&](const auto& e) {
        log.push_back("replace " + std::to_string(e.OldValue) + ">" + std::to_string(e.NewValue));
    }));
    bag.Add(c.ObserveReset().Subscribe([&](const Unit&) { log.push_back("reset"); }));
    bag.Add(c.ObserveCountChanged().Subscribe([&](const int& n) { log.push_back("count " + std::to_string(n)); }));

    // The contents go from [10] to [5, 10], then [10, 5] after the move and [11, 5] after the
    // replacement, so 5 is removed from index 1. Move and Set keep the size and therefore log no
    // count.
    c.Add(10);
    c.Insert(0, 5);
    c.Move(0, 1);
    c.Set(0, 11);
    EXPECT_TRUE(c.Remove(5));
    EXPECT_FALSE(c.Remove(99));
    c.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add 0=10 n1", "count 1", "add 0=5 n2", "count 2", "move 0>1",
                                             "replace 10>11", "remove 1=5", "count 1", "reset", "count 0"}));
    EXPECT_THROW(c.RemoveAt(0), std::out_of_range);
}

TEST(ReactiveDictionary, AddSetRemoveAndCount) {
    ReactiveDictionary<std::string, int> d;
    std::vector<std::string> log;
    CompositeDisposable bag;
    bag.Add(d.ObserveAdd().Subscribe([&](const auto& e) { log.push_back("add " + e.Key); }));
    bag.Add(d.ObserveReplace().Subscribe([&](const auto& e) {
        log.push_back("replace " + e.Key + " " + std::to_string(e.OldValue) + ">" + std::to_string(e.NewValue));
    }));
    bag.Add(d.ObserveRemove().Subscribe([&](const auto& e) { log.push_back("remove " + e.Key); }));
    // Passing true reports the current count on subscription, which is why "count 0" opens the log
    // before anything is added.
    bag.Add(d.ObserveCountChanged(true).Subscribe([&](const int& n) { log.push_back("count " + std::to_string(n)); }));

    // Set adds a missing key and replaces an existing one, and a replacement reports no count. The
    // rejected Add and the second Remove must leave no trace in the log.
    d.Set("gold", 1);
    d.Set("gold", 5);
    EXPECT_THROW(d.Add("gold", 2), std::invalid_argument);
    EXPECT_TRUE(d.Remove("gold"));
    EXPECT_FALSE(d.Remove("gold"));
    EXPECT_EQ(log, (std::vector<std::string>{"count 0", "add gold", "count 1", "replace gold 1>5", "remove gold",
                                             "count 0"}));
}

}  // namespace
