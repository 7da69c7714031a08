/*
 * Measures two costs of the engine's core: a frame with many updating components, and a save of
 * preferences with few changes among many keys. Each benchmark works in a temporary folder of its
 * own, and an inner block destroys the runtime or the store before that folder is removed.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace {

// Built with += : GCC 12 warns falsely (-Wrestrict) on "literal" + std::string at -O3.
std::string Key(const char* prefix, int i) {
    std::string key = prefix;
    key += std::to_string(i);
    return key;
}

// mkdtemp creates the folder and writes its unique name over the six X's, so it needs the string's
// own buffer.
std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorn-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Does next to nothing, so the time measured is mostly the engine's cost of calling it.
class Spin : public Engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 0.5f; }
};

// Target: one frame of 1,000 active components with an update hook costs at most 50 µs.
void BM_FrameOf1000UpdatingComponents(benchmark::State& state) {
    auto folder = TempFolder();
    {
        Engine::RuntimeOptions options;
        options.dataDirectory = folder;
        Engine::Runtime runtime(std::move(options));
        for (int i = 0; i < 1000; ++i) Engine::SceneObject::Create(Key("o", i)).AddComponent<Spin>();
        runtime.Step();  // Start
        for (auto _ : state) runtime.Step();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameOf1000UpdatingComponents)->Unit(benchmark::kMicrosecond);

// Target: Save() of 100 changed keys costs at most 2 ms.
void BM_SaveOf100ChangedKeys(benchmark::State& state) {
    auto folder = TempFolder();
    {
        Engine::PreferenceStore store(folder);
        for (int i = 0; i < 1000; ++i) store.SetString(Key("other", i), "value");
        // Saved up front, so the timed saves find only the 100 keys changed.
        store.Save();
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            // `round` makes the values new each time: 100 to 199 first, then 200 to 299.
            for (int i = 0; i < 100; ++i) store.SetInt(Key("key", i), round * 100 + i);
            state.ResumeTiming();
            if (!store.Save()) state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveOf100ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
