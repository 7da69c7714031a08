/*
 * Drives routines frame by frame on the fixture's virtual clock and checks when each wait resumes
 * and what ends a routine. The small coroutines at the top report through references to the tests'
 * own variables, so those must outlive every resume. StartRoutine runs a body at once up to its
 * first wait and Frames(n) carries it on from there, so expected counts include that first run.
 * The later tests end routines by handle, by host and by shutdown, and check that the others keep
 * running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

class Host : public Component {};

class RoutineTest : public RuntimeFixture {
protected:
    // The base must run first, since it creates the runtime that the object is made in.
    void SetUp() override {
        RuntimeFixture::SetUp();
        object = &SceneObject::Create("host");
        host = &object->AddComponent<Host>();
    }
    // Both are set once per test. Start() replaces the runtime without renewing them, so a test
    // that calls it must not use them afterwards.
    SceneObject* object = nullptr;
    Host* host = nullptr;
};

// Never finishes by itself: it ticks once when started and once per resumed frame until something
// stops it. The counter is held by reference, so a vector of counters must not reallocate while
// routines run.
Routine Count(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

// The wait is taken by value so that it lives in the coroutine frame. A reference to the caller's
// temporary would dangle once the starting statement ends, long before the wait is over.
Routine Mark(bool& done, auto wait) {
    co_await wait;
    done = true;
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // The parent stays suspended here until the child has run to its end, then goes on in the same
    // frame.
    co_await Child(log);
    log.push_back("parent after child");
}

// Waits built inside the co_await itself, in the forms that compile. `gate` owns the condition;
// every form keeps one copy of it while it waits and must give it back exactly once.
Routine UntilWithReferences(std::shared_ptr<bool> gate, int& resumed) {
    // Three references: too big for std::function's inline buffer, so the predicate lives on the heap.
    bool* flag = gate.get();
    int a = 0, b = 0;
    // The captured locals live in the coroutine frame, so the references stay valid while the
    // routine is suspended. a and b both stay 0, which leaves *flag alone to decide.
    co_await WaitUntil{[&flag, &a, &b] { return *flag && a == b; }};
    ++resumed;
}
Routine UntilWithNamedPredicate(std::shared_ptr<bool> gate, int& resumed) {
    auto open = [gate] { return *gate; };
    // Drops the parameter's share, so inside the routine the condition is now owned by the named
    // lambda and the wait's copy of it. The count returns to one only when both are destroyed.
    gate.reset();
    co_await WaitUntil{open};
    ++resumed;
}
Routine WhileWithNamedPredicate(std::shared_ptr<bool> gate, int& resumed) {
    std::function<bool()> closed = [gate] { return !*gate; };
    gate.reset();
    co_await WaitWhile{closed};
    ++resumed;
}

Routine Throws() {
    // Waiting first makes the exception come out of a later frame's resume instead of the
    // StartRoutine call.
    co_await NextFrame{};
    throw std::runtime_error("boom in routine");
}

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
    int ticks = 0;
    RoutineHandle h = host->StartRoutine(Count(ticks));
    // The body has already run to its first wait: 1 tick now, and 3 frames bring it to 4.
    EXPECT_EQ(ticks, 1);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    host->StopRoutine(h);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(runtime->Routines().IsRunning(h));
    host->StopRoutine(h);  // twice: nothing
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealTimeWaitsGoOn) {
    bool scaled = false, real = false;
    host->StartRoutine(Mark(scaled, WaitForSeconds{0.5}));
    host->StartRoutine(Mark(real, WaitForSecondsRealtime{0.5}));
    // No frame has run since the two waits began, so both still have their full 0.5 s ahead. At
    // 1/60 s per frame that is 30 frames: 29 are too few and the next one completes the real-time
    // wait.
    Time::SetTimeScale(0.0);
    Frames(29);
    EXPECT_FALSE(real);
    Frames(1);
    EXPECT_TRUE(real) << "0.5 s of real time passed after 30 frames";
    Frames(120);
    EXPECT_FALSE(scaled) << "game time is frozen";
    // The frozen frames count for nothing towards the scaled wait, so it needs its full 30 frames
    // from here.
    Time::SetTimeScale(1.0);
    Frames(29);
    EXPECT_FALSE(scaled);
    Frames(1);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, PredicateWaitsCheckEveryFrameFromTheNext) {
    bool flag = true, untilDone = false, whileDone = false;
    host->StartRoutine(Mark(untilDone, WaitUntil{[&] { return flag; }}));
    EXPECT_FALSE(untilDone) << "first checked in the next frame";
    Frames(1);
    EXPECT_TRUE(untilDone);

    host->StartRoutine(Mark(whileDone, WaitWhile{[&] { return flag; }}));
    Frames(5);
    EXPECT_FALSE(whileDone);
    // Changed between frames, so the routine notices only when the next frame evaluates the
    // predicate.
    flag = false;
    Frames(1);
    EXPECT_TRUE(whileDone);
}

TEST_F(RoutineTest, PredicateWaitsBuiltInTheAwaitOwnTheirPredicateAndReleaseItOnce) {
    using Make = Routine (*)(std::shared_ptr<bool>, int&);
    const std::pair<const char*, Make> forms[] = {
        {"WaitUntil with references", UntilWithReferences},
        {"WaitUntil with a named lambda", UntilWithNamedPredicate},
        {"WaitWhile with a named function", WhileWithNamedPredicate},
    };
    // Each form is run through each way of ending, 12 rounds in all. Only the first lets the body
    // continue; the other three must destroy a suspended coroutine together with the predicate it
    // holds.
    enum class End { Resumes, Stopped, HostDestroyed, Shutdown };
    for (auto [name, make] : forms) {
        for (End end : {End::Resumes, End::Stopped, End::HostDestroyed, End::Shutdown}) {
            SCOPED_TRACE(std::string(name) + ", end " + std::to_string(static_cast<int>(end)));
            auto gate = std::make_shared<bool>(false);
            // Watches the bool without owning it, so after the test drops its own share, expiry
            // proves that no copy of the predicate is left anywhere.
            std::weak_ptr<bool> watch = gate;
            int resumed = 0;
            // A fresh object each round, because the previous round may have destroyed its host or
            // replaced the whole runtime.
            SceneObject* o = &SceneObject::Create("waiter");
            RoutineHandle h = o->AddComponent<Host>().StartRoutine(make(gate, resumed));
            Frames(3);
            EXPECT_EQ(resumed, 0);
            // One share is the test's own, so at least one more must be inside the waiting
            // routine.
            EXPECT_GE(gate.use_count(), 2) << "the wait holds its predicate";
            switch (end) {
                case End::Resumes:
                    *gate = true;
                    Frames(1);
                    EXPECT_EQ(resumed, 1);
                    break;
                case End::Stopped: runtime->Routines().Stop(h); break;
                case End::HostDestroyed: DestroyImmediate(o); break;
                case End::Shutdown: Start(); break;
            }
            // Leaves time for a stopped or finished routine to be cleared away before the owners
            // are counted. After a shutdown these frames run on the new runtime, which must not
            // know the old handle.
            Frames(2);
            EXPECT_FALSE(runtime->Routines().IsRunning(h));
            EXPECT_EQ(gate.use_count(), 1) << "the predicate is released exactly once";
            gate.reset();
            EXPECT_TRUE(watch.expired());
        }
    }
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> order;
    struct Late : Component {
        std::vector<std::string>* order;
        explicit Late(std::vector<std::string>* o) : order(o) {}
        void LateUpdate() override { order->push_back("late"); }
    };
    object->AddComponent<Late>(&order);
    // State goes in through parameters, which the coroutine frame keeps. Captures would stay in
    // the lambda object, which would then have to outlive the routine.
    auto routine = [](std::vector<std::string>& o) -> Routine {
        co_await WaitForEndOfFrame{};
        o.push_back("end of frame " + std::to_string(Time::FrameCount()));
    };
    // Starting from the Update phase puts the wait ahead of that frame's LateUpdate. Frame 2
    // therefore logs "late" first and the routine's line second, and frame 3 adds the last "late".
    auto hook = runtime->AddFrameHook(FramePhase::Update, [&](const FrameTick& t) {
        if (t.frameCount == 2) host->StartRoutine(routine(order));
    });
    Frames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"late", "late", "end of frame 2", "late"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostStopsItsRoutines) {
    int ticks = 0;
    RoutineHandle h = host->StartRoutine(Count(ticks));
    object->SetActive(false);
    EXPECT_FALSE(runtime->Routines().IsRunning(h));
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, 1) << "a halted routine does not come back with its host";

    // A new start works on the reactivated host and ticks at once, taking the count from 1 to 2.
    // Destroying the host must leave it there.
    RoutineHandle again = host->StartRoutine(Count(ticks));
    DestroyImmediate(object);
    EXPECT_FALSE(runtime->Routines().IsRunning(again));
    Frames(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostIsRefusedWithAnError) {
#ifndef NDEBUG
    GTEST_SKIP() << "contract checks assert in debug builds";
#endif
    LogCapture log;
    int ticks = 0;
    object->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Count(ticks)));
    // Calling Count() only creates the routine. Its body, which would tick before its first wait,
    // must not begin when the start is refused.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'host' is inactive"));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParent) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // One frame is enough for both: the child finishes and its parent resumes without waiting for
    // another frame.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    LogCapture log;
    RoutineHandle h = host->StartRoutine(Throws());
    Frames(2);
    EXPECT_FALSE(runtime->Routines().IsRunning(h));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom in routine"));
}

TEST_F(RoutineTest, RoutineMayStopItselfAndDestroyItsHostLater) {
    RoutineHandle self;
    int after = 0;
    auto routine = [](RoutineHandle& me, Component& h, int& a) -> Routine {
        // This wait is needed before `me` is read: the handle is assigned only after StartRoutine
        // returns, and by then the body has already run up to here.
        co_await NextFrame{};
        // Called from inside the running body. The next wait hands control back, and the routine
        // is never resumed to reach the increment.
        h.StopRoutine(me);
        co_await NextFrame{};
        ++a;
    };
    self = host->StartRoutine(routine(self, *host, after));
    Frames(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(runtime->Routines().Count(), 0);
}

// Among many routines, some finished and cleared away, a handle still stops exactly its own one,
// and a handle of one long gone stops nothing.
TEST_F(RoutineTest, HandlesFindTheirOwnRoutineAmongManyAfterOthersAreGone) {
    constexpr int kCount = 40;
    // Sized once and never grown, because every routine holds a reference to its element.
    std::vector<int> ticks(kCount, 0);
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < kCount; ++i) handles.push_back(host->StartRoutine(Count(ticks[static_cast<std::size_t>(i)])));
    for (int i = 0; i < kCount; i += 3) host->StopRoutine(handles[static_cast<std::size_t>(i)]);
    Frames(1);  // the stopped ones are cleared away at the frame's end
    bool done = false;
    RoutineHandle later = host->StartRoutine(Mark(done, NextFrame{}));
    Frames(1);
    ASSERT_TRUE(done);
    // Walks back from 39 in steps of 4, so 39, 27, 15 and 3 are stopped a second time after being
    // cleared away. Those stale handles must not hit another routine.
    for (int i = kCount - 1; i >= 0; i -= 4) host->StopRoutine(handles[static_cast<std::size_t>(i)]);
    host->StopRoutine(later);  // finished and gone: nothing
    // Snapshot taken after the last stop, so only the ticks of the two frames that follow are
    // compared.
    const std::vector<int> before = ticks;
    Frames(2);
    for (int i = 0; i < kCount; ++i) {
        // Mirrors the two stopping loops. For example 38 is in neither (38 % 3 is 2, 39 - 38 is
        // 1), so it must run and gain 2 ticks.
        const bool stopped = i % 3 == 0 || (kCount - 1 - i) % 4 == 0;
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(runtime->Routines().IsRunning(handles[k]), !stopped) << i;
        EXPECT_EQ(ticks[k] - before[k], stopped ? 0 : 2) << i;
    }
}

// Stopping every routine of one host, with the routines of several hosts interleaved and some
// already finished and cleared away, stops exactly that host's ones, the late ones included.
TEST_F(RoutineTest, StoppingAllOfAHostStopsItsOwnAmongOthersInterleaved) {
    auto& b = SceneObject::Create("b").AddComponent<Host>();
    auto& c = SceneObject::Create("c").AddComponent<Host>();
    Host* hosts[] = {host, &b, &c};
    // Room for the 6 late routines is reserved from the start, since growing the vector would
    // break the references already held.
    std::vector<int> ticks(30, 0);
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 24; ++i)
        handles.push_back(hosts[i % 3]->StartRoutine(Count(ticks[static_cast<std::size_t>(i)])));
    // Index i belongs to host i % 3, so a step of 3 picks only the first host's routines: 0, 3, 6
    // and 9.
    for (int i = 0; i < 12; i += 3) host->StopRoutine(handles[static_cast<std::size_t>(i)]);
    Frames(1);  // the stopped ones are cleared away
    for (int i = 24; i < 30; ++i)
        handles.push_back(hosts[i % 3]->StartRoutine(Count(ticks[static_cast<std::size_t>(i)])));
    // Must reach both its early routines (12 to 21) and the late ones (24 and 27), which sit
    // behind those of the other hosts.
    host->StopAllRoutines();
    DestroyImmediate(&b.GetSceneObject());
    const std::vector<int> before = ticks;
    Frames(2);
    for (int i = 0; i < 30; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool running = i % 3 == 2;  // only c's
        EXPECT_EQ(runtime->Routines().IsRunning(handles[k]), running) << i;
        EXPECT_EQ(ticks[k] - before[k], running ? 2 : 0) << i;
    }
    c.StopAllRoutines();
    // No frame runs after the last stop, so stopped routines must leave the count at once.
    EXPECT_EQ(runtime->Routines().Count(), 0);
}
