// Frames of a worst-case stage through the whole engine: the run's composition on the virtual
// clock, every shipped stage stacked above the balloon (three times over, so that at least 150 dynamic
// bodies are awake), every obstacle behaviour activated, and the protector swept back and forth
// through them. Target: one frame at most 1 ms.
//
// The same stage is then copied side by side, 1 to 128 times; the cost per awake body must stay
// flat (at 128 copies at most 1.5 times what it is at one). `box2d_us_per_body` is the part of it
// spent inside Box2D's own step (its profile), the floor the engine's loops add to.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "Project/Scripts/Configs/Provider_Stages.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle.h"
#include "RunComposition.h"
#include "engine/core/Objects.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCatalogueRounds = 3;    // each shipped stage this many times in the stack
constexpr int kMinimumAwake = 150;     // a frame is measured only with at least this many awake
constexpr float kCopySpacing = 60.0f;  // side by side, far enough apart that copies never meet
constexpr int kCheckEvery = 20;        // frames between counts of the awake bodies

int AwakeDynamicBodies() {
    auto* world = Engine::PhysicsWorld2D::Current();
    if (!world) return 0;
    int n = 0;
    for (const b2Body* b = world->World().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled()) ++n;
    return n;
}

/// The run under way, with the worst-case stage copied `copies` times.
class WorstCase {
public:
    explicit WorstCase(int copies) : _copies(copies) {
        setenv("VORN_ASSETS", VORN_ASSETS_DIR, 0);
        _run.Open();
        _run.Compose();
        SROptions::IsImmune = true;  // the balloon survives whatever the stage throws
        _run.run.game->StartArcadeMode({});
        _run.PressStart();
        _run.Frames(5);
        Build();
        const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
        Engine::Input::Feed(Engine::PointerPhase::Down, {w * 0.5f, h * 0.4f});
        _run.Frames(1);
    }
    ~WorstCase() {
        SROptions::IsImmune = false;
        _run.Close();
    }

    /// A new stack in place of the old one (untimed: only between measured frames).
    void Build() {
        if (auto* old = _root.Get()) Engine::DestroyImmediate(old);
        Engine::SceneObject& root = Engine::SceneObject::Create("WorstCase", &_run.run.level->GetTransform());
        _root = &root;
        const auto& stages = _run.configsInstaller.Stages()->Stages();
        for (int copy = 0; copy < _copies; ++copy) {
            float y = _run.CameraY() + 2.0f;
            for (int round = 0; round < kCatalogueRounds; ++round)
                for (const auto* stage : stages) {
                    if (!stage) continue;
                    auto* placed = Engine::Instantiate(*stage, &root.GetTransform());
                    placed->GetTransform().SetPosition({static_cast<float>(copy) * kCopySpacing, y, 0.0f});
                    y += std::max(placed->GetBackHeight(), 1.0f);
                }
        }
        _run.Frames(1);
        for (auto* behaviour : root.GetComponentsInChildren<Vorn::Stages::Behaviour_Obstacle>())
            if (!behaviour->IsActivated()) behaviour->Activate();
        _run.Frames(1);
        ++_builds;
    }

    /// One frame with the protector sweeping across the view once a second; its duration.
    /// `box2dSeconds` gets the time Box2D's own step took in it.
    double Frame(double* box2dSeconds = nullptr) {
        const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
        const float phase = static_cast<float>(_frame++ % 60) / 60.0f;
        const float x = w * (0.15f + 0.7f * (phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase));
        Engine::Input::Feed(Engine::PointerPhase::Move, {x, h * 0.6f});
        const auto steps = _run.runtime->TimeValues().fixedSteps;
        const auto start = Clock::now();
        _run.runtime->Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // At 60 frames a second and 50 steps, a frame holds at most one step: the profile is all of it.
        if (box2dSeconds && _run.runtime->TimeValues().fixedSteps != steps)
            if (auto* world = Engine::PhysicsWorld2D::Current())
                *box2dSeconds += world->World().GetProfile().step / 1000.0;
        return seconds;
    }

    /// Counts the awake bodies every few frames; rebuilds the stack when too few are left.
    int CheckAwake(int minimum) {
        if (_frame % kCheckEvery == 0 || _awake < 0) {
            _awake = AwakeDynamicBodies();
            if (_awake < minimum) {
                Build();
                _awake = AwakeDynamicBodies();
            }
        }
        return _awake;
    }
    int Builds() const { return _builds; }

private:
    RunTest::RunComposition _run;
    int _copies;
    Engine::Handle<Engine::SceneObject> _root;
    int _frame = 0;
    int _awake = -1;
    int _builds = 0;
};

void BM_WorstCaseStageFrame(benchmark::State& state) {
    WorstCase worst(1);
    int fewest = 1 << 30;
    for (auto _ : state) {
        fewest = std::min(fewest, worst.CheckAwake(kMinimumAwake));
        state.SetIterationTime(worst.Frame());
    }
    state.counters["awake_bodies_min"] = fewest;
    state.counters["stack_builds"] = worst.Builds();
}
BENCHMARK(BM_WorstCaseStageFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The stack copied side by side: time per frame and per awake body.
void BM_WorstCaseStageCopies(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    WorstCase worst(copies);
    double seconds = 0.0;
    double box2d = 0.0;
    double bodyFrames = 0.0;
    for (auto _ : state) {
        const int awake = worst.CheckAwake(kMinimumAwake * copies);
        const double frame = worst.Frame(&box2d);
        state.SetIterationTime(frame);
        seconds += frame;
        bodyFrames += awake;
    }
    state.counters["awake_bodies"] = bodyFrames / static_cast<double>(state.iterations());
    state.counters["us_per_body"] = seconds * 1e6 / bodyFrames;
    state.counters["box2d_us_per_body"] = box2d * 1e6 / bodyFrames;
    // Box2D's broad phase is a tree: its height, and so each moving body's cost, grows with the log.
    if (auto* world = Engine::PhysicsWorld2D::Current()) {
        state.counters["bodies"] = world->World().GetBodyCount();
        state.counters["tree_height"] = world->World().GetTreeHeight();
    }
}
BENCHMARK(BM_WorstCaseStageCopies)
    ->RangeMultiplier(2)
    ->Range(1, 128)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
