/*
 * Checks a queue of actions that a trigger runs one after another, highest order first. Entry
 * builds an action that notes its start and asks the fixture to complete it some frames later, and
 * Frames steps the runtime and sets that completion. The tests then compare the start list, the
 * remaining queue and the state of the task returned by Update. An action can complete, refuse,
 * throw, time out or lose its manager, and each outcome has its own test.
 */
#include "Plugins/KQ/Runtime/Manager_Force.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "Plugins/KQ/Runtime/Manager_Signal.h"
#include "engine/core/Log.h"

using namespace KQ;

class ManagerForceTest : public FrameworkFixture {
protected:
    Manager_Force force{std::make_shared<Manager_Signal>()};
    std::vector<std::string> started;

    /// An action that records its start and completes after `frames` frames (never when < 0).
    std::shared_ptr<ForceInfo> Entry(const std::string& id, int order, ForceTrigger trigger = ForceTrigger::MainHub,
                                     int frames = 1) {
        auto info = std::make_shared<ForceInfo>(trigger, id);
        info->Order = order;
        // The action lives inside the info, so capturing the shared pointer would make the info
        // own itself and never be freed. The raw pointer is valid as long as the queue or the test
        // holds the entry.
        ForceInfo* raw = info.get();
        info->Action = [this, raw, frames] {
            started.push_back(raw->Id);
            // A negative count registers nothing, so the action starts but is never marked
            // complete.
            if (frames >= 0) Finish(raw, frames);
            return true;
        };
        return info;
    }
    // Stores the frame at which the action is due: started in frame 10 with a count of 1, it is
    // due in frame 11.
    void Finish(ForceInfo* info, int frames) { _pending.push_back({info, Runtime().TimeValues().frameCount + frames}); }
    /// Steps frames, completing the actions whose frame has come.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Runtime().Step();
            for (auto& p : _pending)
                if (p.info && Runtime().TimeValues().frameCount >= p.frame) {
                    // Completion is set after the step, so the waiting run can notice it in the
                    // next step at the earliest.
                    p.info->IsCompleted = true;
                    // Cleared because the queue may free a completed entry in a later step, and
                    // the pointer must not be used again.
                    p.info = nullptr;
                }
        }
    }

private:
    // An info of null marks an entry that has already been handled; entries are not erased.
    struct Pending {
        ForceInfo* info;
        std::int64_t frame;
    };
    std::vector<Pending> _pending;
};

TEST_F(ManagerForceTest, RunsByDescendingOrderEqualOrdersInAddingOrder) {
    EXPECT_FALSE(force.Contains("anything"));
    force.Add(Entry("one", 1));
    force.Add(Entry("firstFive", 5));
    force.Add(Entry("secondFive", 5));
    // Had this replaced the first entry, its order of 99 would show up as the order of the front
    // entry below.
    force.Add(Entry("firstFive", 99));  // same id: ignored
    ASSERT_EQ(force.Infos().size(), 3u);
    EXPECT_EQ(force.Infos()[0]->Order, 5);

    // The first action starts inside this call, before any frame has run.
    auto run = force.Update(ForceTrigger::MainHub);
    EXPECT_EQ(started, (std::vector<std::string>{"firstFive"})) << "one action at a time";
    Frames(20);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(started, (std::vector<std::string>{"firstFive", "secondFive", "one"}));
    EXPECT_TRUE(force.Infos().empty()) << "completed actions leave the queue";
}

TEST_F(ManagerForceTest, ASecondRunWhileOneIsInProgressDoesNothing) {
    force.Add(Entry("a", 0, ForceTrigger::MainHub, 5));
    auto first = force.Update(ForceTrigger::MainHub);
    // The second call returns a finished task instead of joining the first run or queueing behind
    // it.
    auto second = force.Update(ForceTrigger::MainHub);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(started.size(), 1u);
    Frames(10);
    EXPECT_TRUE(first.IsCompleted());
}

TEST_F(ManagerForceTest, AnActionThatNeverCompletesTimesOutAfterTwentySecondsOfGameTime) {
    Engine::LogCapture log;
    force.Add(Entry("stuck", 5, ForceTrigger::MainHub, -1));
    force.Add(Entry("next", 1));
    auto run = force.Update(ForceTrigger::MainHub);
    // 19.5 seconds stay below the limit of 20. The further second brings the total to 20.5, past
    // the time-out, and the next action starts.
    Runtime().RunFor(19.5);
    EXPECT_EQ(started, (std::vector<std::string>{"stuck"}));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "[Manager_Force] 超时 stuck"));
    Runtime().RunFor(1.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[Manager_Force] 超时 stuck"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "the time-out is an information line";
    EXPECT_EQ(started, (std::vector<std::string>{"stuck", "next"}));
    // "next" needs one frame to complete, and the run needs a further one to see it.
    Frames(3);
    EXPECT_TRUE(run.IsCompleted());
    ASSERT_EQ(force.Infos().size(), 1u) << "the timed-out entry stays queued";
    EXPECT_EQ(force.Infos()[0]->Id, "stuck");

    // The queue now holds only "stuck", and it is started before Update returns, so no frame is
    // needed before the check.
    force.Update(ForceTrigger::MainHub).Forget();
    EXPECT_EQ(started.back(), "stuck") << "offered again at the next run";
}

TEST_F(ManagerForceTest, TriggersAndNotDestoryEntries) {
    force.Add(Entry("elsewhere", 9, ForceTrigger::None));
    auto keeper = Entry("keeper", 5);
    keeper->NotDestory = true;
    force.Add(keeper);
    // Returning false means there is nothing to wait for: the run moves on at once, and the entry
    // stays queued and is asked again next time.
    auto refusing = Entry("refusing", 1);
    refusing->Action = [this] {
        started.push_back("refusing");
        return false;
    };
    force.Add(refusing);

    // The entry with the other trigger never starts although its order of 9 is the highest. The
    // keeper completes in each run and still starts in the next.
    for (int run = 0; run < 3; ++run) {
        auto task = force.Update(ForceTrigger::MainHub);
        Frames(5);
        EXPECT_TRUE(task.IsCompleted());
    }
    EXPECT_EQ(started, (std::vector<std::string>{"keeper", "refusing", "keeper", "refusing", "keeper", "refusing"}));
    EXPECT_EQ(force.Infos().size(), 3u) << "the None entry, the keeper and the refusing one stay";
    EXPECT_FALSE(keeper->IsCompleted) << "re-armed";
}

TEST_F(ManagerForceTest, AFailingActionFailsItsRunButDoesNotBlockTheQueue) {
    auto failing = Entry("failing", 5);
    failing->Action = []() -> bool { throw std::runtime_error("broken action"); };
    force.Add(failing);
    force.Add(Entry("after", 1));
    // The exception must not escape from Update. It is stored in the task, which is already
    // finished when the call returns.
    auto run = force.Update(ForceTrigger::MainHub);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_THROW(run.GetResult(), std::runtime_error);
    EXPECT_TRUE(started.empty()) << "the rest of that pass is not visited";
    EXPECT_FALSE(force.IsRunning());

    // The throwing entry was not removed, so its action is swapped for a refusing one. The second
    // run can then reach "after", provided the failed run released the running state.
    failing->Action = [] { return false; };
    auto next = force.Update(ForceTrigger::MainHub);
    Frames(5);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_EQ(started, (std::vector<std::string>{"after"}));
}

TEST_F(ManagerForceTest, ReplacingTheManagerDuringAWaitEndsTheRunWithoutTouchingIt) {
    auto replaced = std::make_unique<Manager_Force>(std::make_shared<Manager_Signal>());
    // The action never completes, so the run is certain to be waiting when the manager goes away,
    // and the fixture keeps no pointer to the entry.
    replaced->Add(Entry("waits", 1, ForceTrigger::MainHub, -1));
    auto run = replaced->Update(ForceTrigger::MainHub);
    Frames(2);
    ASSERT_FALSE(run.IsCompleted());
    replaced.reset();  // as Manager_Holder::Add does with the one it replaces
    Frames(2);
    EXPECT_TRUE(run.IsCanceled()) << "the run ends with its manager, not after the time-out";
    // Runs past the moment the time-out would have fired, to show that nothing resumes on the
    // destroyed manager.
    Runtime().RunFor(Manager_Force::kTimeoutSeconds + 1.0);
    EXPECT_EQ(started, (std::vector<std::string>{"waits"}));
}
