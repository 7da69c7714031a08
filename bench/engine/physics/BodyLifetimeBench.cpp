// Creating and destroying many objects with bodies (target: at most 2 ms per 1,000, whatever the
// number): the objects spread over a field, each with a dynamic body and a circle, as obstacles are.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Field {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "vorn-bench-bodies";
    std::unique_ptr<Engine::Runtime> runtime;

    Field() {
        std::filesystem::create_directories(dir);
        Engine::RuntimeOptions options;
        options.clock = std::make_unique<Engine::VirtualClock>(0.02);  // one fixed step per frame
        options.dataDirectory = dir;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        runtime->Step();
    }
    ~Field() {
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
    /// `count` objects with bodies, a grid far enough apart that none touch.
    static std::vector<Engine::SceneObject*> Add(int count) {
        std::vector<Engine::SceneObject*> out;
        out.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& o = Engine::SceneObject::Create("obstacle");
            o.GetTransform().SetPosition({static_cast<float>(i % 100) * 3.0f, static_cast<float>(i / 100) * 3.0f, 0});
            auto& body = o.AddComponent<Engine::Rigidbody2D>();
            body.SetGravityScale(0.0f);
            o.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
            out.push_back(&o);
        }
        return out;
    }
};

void Report(benchmark::State& state, double totalSeconds) {
    const double perIteration = totalSeconds / static_cast<double>(state.iterations());
    state.counters["ms_per_1000"] = perIteration * 1e3 * 1000.0 / static_cast<double>(state.range(0));
}

// The objects made, and the frame that builds their bodies.
void BM_CreateBodies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double total = 0.0, adding = 0.0;
    for (auto _ : state) {
        Field field;
        const auto start = Clock::now();
        Field::Add(count);
        const auto added = Clock::now();
        field.runtime->Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        adding += std::chrono::duration<double>(added - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    Report(state, total);
    state.counters["objects_ms"] = adding / static_cast<double>(state.iterations()) * 1e3;  // before the frame
}
BENCHMARK(BM_CreateBodies)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseManualTime();

// Every object destroyed in one frame: the marks, and the frame that flushes them.
void BM_DestroyObjectsWithBodies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double total = 0.0;
    for (auto _ : state) {
        Field field;
        auto objects = Field::Add(count);
        field.runtime->Step();
        const auto start = Clock::now();
        for (Engine::SceneObject* o : objects) Engine::Destroy(o);
        field.runtime->Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    Report(state, total);
}
BENCHMARK(BM_DestroyObjectsWithBodies)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
