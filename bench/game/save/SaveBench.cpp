// What saving costs the game: one save of the record (a save point) and one frame of a running
// Normal game in which the unsaved loose values are written on their one-second schedule, beside
// the same frame without a write.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "RunComposition.h"
#include "engine/core/PreferenceStore.h"

namespace {

/// A Normal run under way on the game's composition; the balloon cannot die.
struct RunningGame {
    RunTest::RunComposition run;
    RunningGame() {
        setenv("VORN_ASSETS", VORN_ASSETS_DIR, 0);
        // Every save writes its lines; the terminal is not what is measured.
        Engine::Log::SetStderrThreshold(Engine::LogLevel::Warning);
        run.Open();
        run.Compose();
        SROptions::IsImmune = true;
        run.run.game->StartArcadeMode({});
        run.PressStart();
        run.Frames(120);
    }
    ~RunningGame() {
        SROptions::IsImmune = false;
        run.Close();
    }
};

// Target: a save of the record (serialised and written with the loose values) stays under 2 ms.
void BM_SaveOfTheRecord(benchmark::State& state) {
    RunningGame game;
    auto* save = Vorn::Data::Manager_Save::Instance();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Vorn::Data::Manager_Save_Load::setBest(++round);
        state.ResumeTiming();
        save->SaveUserData();
    }
    if (Engine::Prefs::GetString(Vorn::Data::Manager_Save::DataPrefsKey).empty()) state.SkipWithError("no record");
    state.counters["record_bytes"] =
        static_cast<double>(Engine::Prefs::GetString(Vorn::Data::Manager_Save::DataPrefsKey).size());
}
BENCHMARK(BM_SaveOfTheRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame in which a changed loose value reaches the disk, and the same frame without one.
void FrameOfARunningGame(benchmark::State& state, bool withFlush) {
    RunningGame game;
    auto& store = game.run.runtime->Preferences();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (withFlush) Engine::Prefs::SetInt("attempt", ++round);
        // The change waits one second of frames; the next frame is the one that writes it.
        game.run.Frames(60);
        state.ResumeTiming();
        game.run.runtime->Step();
        if (store.HasPendingChanges()) {
            state.SkipWithError("the frame did not write the change");
            break;
        }
    }
}
void BM_RunFrameWithFlush(benchmark::State& state) { FrameOfARunningGame(state, true); }
void BM_RunFrameWithoutFlush(benchmark::State& state) { FrameOfARunningGame(state, false); }
BENCHMARK(BM_RunFrameWithFlush)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunFrameWithoutFlush)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
