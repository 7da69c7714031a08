/*
 * Drives the runtime frame by frame on a virtual clock and checks how frame time becomes fixed
 * steps, time values and phase calls. Scaled frame time gathers until it fills steps of 0.02 s,
 * and a frame runs the whole steps that fit between its input and update phases. Components and
 * frame hooks record what they see, and the tests compare the records with counts worked out by
 * hand. A hook lasts only as long as its subscription, so the tests keep those while frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

class FixedCounter : public Component {
public:
    int steps = 0;
    std::vector<double> deltas;

protected:
    void FixedUpdate() override {
        ++steps;
        // Inside FixedUpdate, DeltaTime gives the step's 0.02 s and not the length of the frame.
        deltas.push_back(Time::DeltaTime());
    }
};

class FrameLoopTest : public RuntimeFixture {};

/// Appends "update" to a shared log from its Update.
class UpdateLog : public Component {
public:
    // Must be set before the first frame runs, since Update uses it without a null check.
    std::vector<std::string>* log = nullptr;

protected:
    void Update() override { log->push_back("update"); }
};

}  // namespace

TEST_F(FrameLoopTest, FixedStepsPerFrameAt60Hz) {
    auto& counter = SceneObject::Create("c").AddComponent<FixedCounter>();
    Frames(1);  // Start
    int before = counter.steps;
    // A frame of 1/60 s is shorter than a step, so it runs one step or none. The 600 frames last
    // 10 s, and 10 / 0.02 gives 500 steps.
    for (int frame = 0; frame < 600; ++frame) {
        int at = counter.steps;
        Frames(1);
        int steps = counter.steps - at;
        ASSERT_TRUE(steps == 0 || steps == 1) << "frame " << frame << " ran " << steps << " steps";
    }
    // 5 steps in 6 frames on average: 600 frames of 1/60 s are 12 s, or 600 steps of 0.02 s... / 1.2
    EXPECT_EQ(counter.steps - before, 500);
    for (double d : counter.deltas) EXPECT_DOUBLE_EQ(d, 0.02);
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
    struct Case {
        double frameSeconds;
        double timeScale;
        int frames;
        int expectedSteps;
    };
    // The expected steps are frames times frame length times scale, divided by 0.02: 60 frames of
    // 1/60 s at scale 2 are 2 s, so 100. In the capped row 1/3 s holds 16 whole steps, and three
    // frames of 16 make 48; carrying the rest over would give 50.
    for (const Case& c : std::vector<Case>{
             {1.0 / 60.0, 1.0, 60, 50},  // one second
             {1.0 / 60.0, 0.0, 60, 0},   // frozen game time
             {1.0 / 60.0, 2.0, 60, 100},
             {0.05, 1.0, 20, 50},  // slow frames catch up with 2 or 3 steps
             {1.0, 1.0, 3, 48},    // catch-up capped at the maximum frame time (1/3 s)
         }) {
        // The scale and the counter are set after Start so that they belong to the run being
        // measured. No warm-up frame is spent here, so the first frame's steps count too.
        Start(c.frameSeconds);
        Time::SetTimeScale(c.timeScale);
        auto& counter = SceneObject::Create("c").AddComponent<FixedCounter>();
        Frames(c.frames);
        EXPECT_EQ(counter.steps, c.expectedSteps) << "frame " << c.frameSeconds << " scale " << c.timeScale;
    }
}

TEST_F(FrameLoopTest, TimeValuesOnTheVirtualClock) {
    Time::SetTimeScale(0.5);
    Frames(60);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_NEAR(Time::GameTime(), 0.5, 1e-9);
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 120.0, 1e-12);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 60.0, 1e-12);
    // Fixed time follows scaled time: half a second is 25 steps of 0.02 s.
    EXPECT_NEAR(Time::FixedTime(), 0.5, 1e-9);
}

TEST_F(FrameLoopTest, PhasesRunInFrameOrder) {
    std::vector<std::string> order;
    std::vector<Subscription> hooks;
    // The hooks are added in the reverse of the expected order, so the result cannot come from the
    // order of registration.
    for (auto [phase, name] : std::vector<std::pair<FramePhase, const char*>>{{FramePhase::Render, "render"},
                                                                              {FramePhase::Late, "late"},
                                                                              {FramePhase::Tween, "tween"},
                                                                              {FramePhase::Update, "update"},
                                                                              {FramePhase::Physics, "physics"},
                                                                              {FramePhase::Input, "input"}}) {
        hooks.push_back(runtime->AddFrameHook(phase, [&order, name](const FrameTick&) { order.push_back(name); }));
    }
    Frames(2);  // the second frame has one fixed step
    // The first frame of 1/60 s is too short for a step and leaves five entries, without physics.
    // The second brings the total to 1/30 s, enough for one step.
    std::vector<std::string> second(order.begin() + 5, order.end());
    EXPECT_EQ(second, (std::vector<std::string>{"input", "physics", "update", "tween", "late", "render"}));

    hooks.clear();
    order.clear();
    Frames(1);
    EXPECT_TRUE(order.empty()) << "a hook goes with its subscription";
}

TEST_F(FrameLoopTest, PreUpdateRunsOncePerFrameAfterEveryFixedStepAndBeforeUpdate) {
    // Frames of 0.05 s: two fixed steps in the first, three in the second (0.01 s carried over).
    Start(0.05);
    std::vector<std::string> order;
    SceneObject::Create("u").AddComponent<UpdateLog>().log = &order;
    std::vector<Subscription> hooks;
    hooks.push_back(runtime->AddFrameHook(FramePhase::Physics, [&](const FrameTick&) { order.push_back("physics"); }));
    hooks.push_back(runtime->AddFrameHook(FramePhase::PreUpdate, [&](const FrameTick& t) {
        order.push_back("pre-update");
        EXPECT_NEAR(t.deltaTime, 0.05, 1e-12) << "the frame's delta, not the step's";
        EXPECT_NEAR(runtime->TimeValues().accumulator, t.frameCount == 1 ? 0.01 : 0.0, 1e-9)
            << "the steps are done: what is left is the interpolation's share";
    }));
    // Hooks of the Update phase run after the components' own Update, so this entry comes last in
    // each frame.
    hooks.push_back(
        runtime->AddFrameHook(FramePhase::Update, [&](const FrameTick&) { order.push_back("update hook"); }));
    Frames(2);
    const std::vector<std::string> frame = {"pre-update", "update", "update hook"};
    std::vector<std::string> expected = {"physics", "physics"};
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), {"physics", "physics", "physics"});
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(order, expected);
}

TEST_F(FrameLoopTest, FocusReportsReachTheFocusedEvent) {
    std::vector<bool> seen;
    auto sub = runtime->Focused().Subscribe([&](bool hasFocus) { seen.push_back(hasFocus); });
    runtime->SetFocused(false);
    runtime->SetFocused(true);
    runtime->SetFocused(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true})) << "every report is raised, as the front end sent it";
}

TEST_F(FrameLoopTest, QuitRequestStopsTheLoopAndSettingsStick) {
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    Application::SetSleepTimeout(Application::kNeverSleep);
    Application::SetMultiTouchEnabled(false);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::VSyncCount(), 0);
    EXPECT_EQ(Application::SleepTimeout(), Application::kNeverSleep);
    EXPECT_FALSE(Application::MultiTouchEnabled());

    auto hook = runtime->AddFrameHook(FramePhase::Update, [](const FrameTick& t) {
        if (t.frameCount == 10) Application::Quit();
    });
    // Frame 10 calls Quit and is the last of the 100 to run. That ends the loop, but IsQuitting
    // stays false until Shutdown.
    runtime->RunFrames(100);
    EXPECT_EQ(Time::FrameCount(), 10);
    EXPECT_FALSE(Application::IsQuitting());
    runtime->Shutdown();
    EXPECT_TRUE(Application::IsQuitting());
}
