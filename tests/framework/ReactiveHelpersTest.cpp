/*
 * Exercises a collection that owns disposables and a set of helpers over reactive streams. The
 * collection tests push counting probes through add, remove, clear and dispose, then compare the
 * probes' counters with the collection's own count and capacity. They run as plain tests, while
 * the stream tests use the engine fixture, because batched change notifications arrive only when
 * its runtime advances a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrameworkFixture.h"
#include "Plugins/KQ/Runtime/AbstractDisposable.h"
#include "Plugins/KQ/Runtime/Exceptions.h"
#include "Plugins/KQ/Runtime/UniRxAssistant.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Subject.h"

using namespace KQ;

namespace {
/// Counts its disposals.
struct Probe : Engine::IDisposable {
    // A counter rather than a flag, so that a second disposal of the same item shows up as 2
    // instead of going unnoticed.
    int disposed = 0;
    void Dispose() override { ++disposed; }
};
// The returned pointers share ownership with the collection under test, so a probe's counter can
// still be read after the collection has let go of it.
std::vector<std::shared_ptr<Probe>> Probes(int n) {
    std::vector<std::shared_ptr<Probe>> out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<Probe>());
    return out;
}
}  // namespace

// Shrinking depends on the count falling strictly below half the capacity. After 100 adds the
// capacity is 128, so the threshold is 64: removing 36 items leaves exactly 64 and changes
// nothing, and one more removal leaves 63 and halves the capacity.
TEST(AbstractDisposableTest, ShrinksByTheCapacityModel) {
    SceneDisposable bag;
    auto probes = Probes(100);
    for (auto& p : probes) bag.Add(p);
    EXPECT_EQ(bag.Capacity(), 128);
    // Removes the even positions 0, 2, up to 70, so the holes are scattered and the later order
    // check proves that a rebuild closes them without reordering.
    for (int i = 0; i < 36; ++i) bag.Remove(probes[static_cast<std::size_t>(i * 2)]);
    EXPECT_EQ(bag.Count(), 64);
    EXPECT_EQ(bag.Capacity(), 128) << "64 is not below half of 128";
    bag.Remove(probes[72]);
    EXPECT_EQ(bag.Count(), 63);
    EXPECT_EQ(bag.Capacity(), 64) << "rebuilt at half the capacity";
    const auto held = bag.GetEnumerator();
    ASSERT_EQ(held.size(), 63u);
    std::vector<std::shared_ptr<Engine::IDisposable>> expected;
    // Rebuilds the survivors independently: 100 items less the 36 even ones below 72 and less item
    // 72 gives the 63 that the enumerator must return.
    for (int i = 0; i < 100; ++i)
        if (!(i < 72 && i % 2 == 0) && i != 72) expected.push_back(probes[static_cast<std::size_t>(i)]);
    EXPECT_EQ(held, expected) << "the remaining items in order";
    // Takes the count from 63 to 23, well below half of 64, to show that the halving rule stops
    // applying at this capacity.
    for (int i = 0; i < 40; ++i) bag.Remove(expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(bag.Capacity(), 64) << "a list of capacity 64 is never rebuilt";
    EXPECT_EQ(bag.Count(), 23);
}

// Follows ownership through each way an item can leave. A failed Remove must not dispose its
// argument, a successful one disposes it immediately, and Clear disposes the contents but leaves
// the collection usable, unlike Dispose.
TEST(AbstractDisposableTest, RemoveClearAndDisposeDisposeEachItemOnce) {
    ObjectDisposable bag;
    auto probes = Probes(3);
    for (auto& p : probes) bag.Add(p);
    auto stranger = std::make_shared<Probe>();
    EXPECT_FALSE(bag.Remove(stranger));
    EXPECT_EQ(stranger->disposed, 0);
    EXPECT_TRUE(bag.Remove(probes[0]));
    EXPECT_EQ(probes[0]->disposed, 1);

    // Taken by value while two items remain, so its size can be compared after the collection
    // itself is emptied.
    const auto before = bag.GetEnumerator();
    bag.Clear();
    EXPECT_EQ(before.size(), 2u) << "an enumerator taken before Clear keeps its items";
    EXPECT_EQ(probes[1]->disposed, 1);
    EXPECT_FALSE(bag.IsDisposed());

    // Adds back a probe that Clear has already disposed. The collection does not remember that, so
    // Dispose raises the counter from 1 to 2, and the repeated Dispose must leave it there.
    bag.Add(probes[1]);
    bag.Dispose();
    bag.Dispose();
    EXPECT_EQ(probes[1]->disposed, 2) << "once by Clear, once by Dispose";
    EXPECT_TRUE(bag.IsDisposed());
    auto late = std::make_shared<Probe>();
    bag.Add(late);
    EXPECT_EQ(late->disposed, 1) << "added to a disposed collection: disposed at once";
    EXPECT_EQ(bag.Count(), 0);
}

// Null items are rejected by the constructor as well as by Add and Contains, and a negative
// capacity is refused before anything is stored.
TEST(AbstractDisposableTest, ArgumentErrors) {
    EXPECT_THROW(SceneDisposable(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(SceneDisposable(std::vector<AbstractDisposable::Item>{nullptr}), ArgumentNullException);
    SceneDisposable bag(std::vector<AbstractDisposable::Item>{std::make_shared<Probe>(), std::make_shared<Probe>()});
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_THROW(bag.Add(nullptr), ArgumentNullException);
    EXPECT_THROW(bag.Contains(nullptr), ArgumentNullException);
    // Two items against three slots separate the two errors: start 3 lies outside the target,
    // start 2 is inside but leaves room for one item only, and start 1 fits exactly, leaving slot
    // 0 null.
    std::vector<AbstractDisposable::Item> target(3);
    EXPECT_THROW(bag.CopyTo(target, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(bag.CopyTo(target, 2), ArgumentException);
    bag.CopyTo(target, 1);
    EXPECT_EQ(target[0], nullptr);
    EXPECT_NE(target[2], nullptr);
}

class UniRxAssistantTest : public FrameworkFixture {};

// Each filter passes the original value on unchanged, so the recorded vectors show both which
// values got through and how many times.
TEST_F(UniRxAssistantTest, FiltersPassOnlyTheirValues) {
    Engine::Subject<bool> pause;
    std::vector<bool> trues, falses;
    auto a = UniRxAssistant::WhereTrue(pause.AsObservable()).Subscribe([&](bool v) { trues.push_back(v); });
    auto b = UniRxAssistant::WhereFalse(pause.AsObservable()).Subscribe([&](bool v) { falses.push_back(v); });
    for (bool v : {true, false, true}) pause.OnNext(v);
    EXPECT_EQ(trues, (std::vector<bool>{true, true}));
    EXPECT_EQ(falses, (std::vector<bool>{false}));

    Engine::Subject<std::shared_ptr<int>> values;
    int seen = 0;
    auto c =
        UniRxAssistant::WhereNotNull(values.AsObservable()).Subscribe([&](const std::shared_ptr<int>&) { ++seen; });
    values.OnNext(nullptr);
    values.OnNext(std::make_shared<int>(1));
    EXPECT_EQ(seen, 1);
}

// Changes are collected per frame: three adds yield one notification that carries a pointer to the
// observed list itself, not a copy.
TEST_F(UniRxAssistantTest, ObserveChangeBatchesOneFrame) {
    Engine::ReactiveCollection<int> list;
    int notifications = 0;
    const Engine::ReactiveCollection<int>* got = nullptr;
    auto sub = UniRxAssistant::ObserveChange(list).Subscribe([&](const Engine::ReactiveCollection<int>* c) {
        ++notifications;
        got = c;
    });
    list.Add(1);
    list.Add(2);
    list.Add(3);
    EXPECT_EQ(notifications, 0) << "delivered at the end of the frame";
    Runtime().RunFrames(1);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(got, &list);
    Runtime().RunFrames(2);
    EXPECT_EQ(notifications, 1) << "frames without changes deliver nothing";

    Engine::ReactiveDictionary<std::string, int> dict;
    int dictSignals = 0;
    // The second argument asks for an initial signal, which arrives even though the dictionary is
    // still empty and, like the others, waits for the end of the frame.
    auto dsub = UniRxAssistant::ObserveChange(dict, true).Subscribe([&](Engine::Unit) { ++dictSignals; });
    Runtime().RunFrames(1);
    EXPECT_EQ(dictSignals, 1) << "notifyCurrent reports the current count";
    // An insertion and a replacement of the same key fall into one frame, so together they raise
    // the signal count by one, from 1 to 2.
    dict.Set("a", 1);
    dict.Set("a", 2);
    Runtime().RunFrames(1);
    EXPECT_EQ(dictSignals, 2);
}

TEST_F(UniRxAssistantTest, SubscribeToSliderWritesUntilDisposed) {
    auto& obj = Engine::SceneObject::Create("slider");
    auto& slider = obj.AddComponent<Engine::Slider>();
    Engine::Subject<float> progress;
    auto sub = UniRxAssistant::SubscribeToSlider(progress.AsObservable(), slider);
    progress.OnNext(0.25f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    // Ends the subscription while the subject lives on; the next value, 0.75, must leave the
    // slider at 0.25.
    sub.Reset();
    progress.OnNext(0.75f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}
