// One frame of a busy stage through the whole engine: the run's composition on the virtual clock,
// the stage with the most obstacle bodies spawned above the balloon with every obstacle behaviour
// activated, and the protector dragged back and forth through them.
#include <benchmark/benchmark.h>
#include "Project/Scripts/Configs/Provider_Stages.h"

#include <cstdlib>

#include "Project/Scripts/Stages/Behaviour_Obstacle.h"
#include "RunComposition.h"
#include "engine/core/Objects.h"

namespace {

const Vorn::Stages::BaseStage* BusiestStage(const Vorn::Configs::Provider_Stages& stages, int* bodies) {
    const Vorn::Stages::BaseStage* best = nullptr;
    *bodies = 0;
    for (const auto* stage : stages.Stages()) {
        if (!stage) continue;
        const int n =
            static_cast<int>(stage->GetSceneObject().GetComponentsInChildren<Engine::Rigidbody2D>(true).size());
        if (n > *bodies) {
            *bodies = n;
            best = stage;
        }
    }
    return best;
}

void BM_BusyStageFrame(benchmark::State& state) {
    setenv("VORN_ASSETS", VORN_ASSETS_DIR, 0);
    RunTest::RunComposition run;
    run.Open();
    run.Compose();
    SROptions::IsImmune = true;  // the balloon survives whatever the stage throws
    run.run.game->StartArcadeMode({});
    run.PressStart();
    run.Frames(5);
    int bodies = 0;
    const auto* busiest = BusiestStage(*run.configsInstaller.Stages(), &bodies);
    if (!busiest) {
        state.SkipWithError("no stage with bodies");
        return;
    }
    auto* stage = Engine::Instantiate(*busiest, &run.run.level->GetTransform());
    stage->GetTransform().SetPosition({0.0f, run.CameraY() + 2.0f, 0.0f});
    run.Frames(1);
    for (auto* behaviour : stage->GetSceneObject().GetComponentsInChildren<Vorn::Stages::Behaviour_Obstacle>())
        if (!behaviour->IsActivated()) behaviour->Activate();
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    Engine::Input::Feed(Engine::PointerPhase::Down, {w * 0.5f, h * 0.4f});
    run.Frames(1);
    int frame = 0;
    for (auto _ : state) {
        // A sweep across the view every second keeps the protector pushing.
        const float phase = static_cast<float>(frame++ % 60) / 60.0f;
        const float x = w * (0.15f + 0.7f * (phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase));
        Engine::Input::Feed(Engine::PointerPhase::Move, {x, h * 0.6f});
        run.runtime->Step();
    }
    state.counters["bodies"] = bodies;
    state.counters["stage_bodies_left"] =
        static_cast<double>(stage ? stage->GetSceneObject().GetComponentsInChildren<Engine::Rigidbody2D>().size() : 0);
    SROptions::IsImmune = false;
    run.Close();
}
BENCHMARK(BM_BusyStageFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
