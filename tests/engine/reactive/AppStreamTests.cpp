/*
 * Checks how pause, focus and quit reports reach subscribers as streams, and how the frame loop
 * releases batched values. The fixture supplies the runtime, reports go in through it or through
 * the dispatcher, and a local vector records what comes out. The first test also follows the
 * dispatcher from uninitialised, through Initialize, to the state after Shutdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/MainThreadDispatcher.h"
#include "engine/reactive/ReactiveCollection.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace {

using namespace Engine;

using AppStreams = RuntimeFixture;

TEST_F(AppStreams, PauseFocusAndQuitMergeIntoOneBackgroundStream) {
    EXPECT_FALSE(MainThreadDispatcher::IsInitialized());
    MainThreadDispatcher::Initialize();
    ASSERT_TRUE(MainThreadDispatcher::IsInitialized());

    std::vector<std::string> seen;
    auto toBackground =
        Merge(MainThreadDispatcher::OnApplicationPauseAsObservable().Where([](bool p) { return p; }).Select([](bool) {
            return std::string("pause");
        }),
              MainThreadDispatcher::OnApplicationFocusAsObservable().Where([](bool f) { return !f; }).Select([](bool) {
                  return std::string("focus lost");
              }),
              MainThreadDispatcher::OnApplicationQuitAsObservable().Select([](Unit) { return std::string("quit"); }));
    // The vector is declared before the subscription, so the subscription ends before the storage
    // its callback writes to is destroyed.
    auto sub = toBackground.Subscribe([&](const std::string& s) { seen.push_back(s); });

    runtime->SetPaused(true);
    // Resuming must add nothing, because the filter passes only true; NotifyFocus(true) below is
    // dropped by the opposite filter.
    runtime->SetPaused(false);
    MainThreadDispatcher::NotifyFocus(false);
    MainThreadDispatcher::NotifyFocus(true);
    // Shutdown comes last because it has two effects under test: it delivers the quit entry and
    // leaves the dispatcher uninitialised.
    runtime->Shutdown();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "focus lost", "quit"}));
    EXPECT_FALSE(MainThreadDispatcher::IsInitialized());
}

TEST_F(AppStreams, FocusStreamFollowsTheRuntimesFocusReports) {
    std::vector<bool> seen;
    auto sub = MainThreadDispatcher::OnApplicationFocusAsObservable().Subscribe([&](bool f) { seen.push_back(f); });
    runtime->SetFocused(false);               // what a front end calls
    MainThreadDispatcher::NotifyFocus(true);  // the older entry point still works
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(AppStreams, FrameLoopDeliversBatchesOncePerFrame) {
    ReactiveCollection<int> items;
    int signals = 0;
    std::vector<int> counts;
    auto sub = Merge(items.ObserveAdd().AsUnit(), items.ObserveRemove().AsUnit())
                   .BatchFrame()
                   .Subscribe([&](const std::vector<Unit>& batch) {
                       ++signals;
                       counts.push_back(static_cast<int>(batch.size()));
                   });
    items.Add(1);
    items.Add(2);
    items.Add(3);
    Frames(1);
    // A frame without changes must not signal, so three frames give two signals, with batches of 3
    // and 1.
    Frames(1);
    items.RemoveAt(0);
    Frames(1);
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(counts, (std::vector<int>{3, 1}));
}

}  // namespace
