// Pointer events over an interface of 1,000 elements: a press held on a panel that has no drag
// handler, then moves (target: at most 20 µs each), and, for comparison, a press on nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kElements = 1000;

std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorn-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

/// A screen-sized canvas holding a grid of buttons with images, with a full-screen panel at the back.
struct Interface {
    std::filesystem::path folder = TempFolder();
    std::unique_ptr<Engine::Runtime> runtime;

    Interface() {
        Engine::RuntimeOptions options;
        options.dataDirectory = folder;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        Engine::Screen::Reset();
        Engine::EventSystem::Reset();
        auto& root = Engine::SceneObject::Create("Canvas");
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::GraphicRaycaster>();
        root.GetComponent<Engine::Canvas>()->FitToScreen();
        auto& panel = Element("Panel", root.GetTransform(), {540, 960}, {});
        panel.GetSceneObject().AddComponent<Engine::Image>();
        for (int i = 1; i < kElements; i += 2) {
            const Engine::Vector2 at{static_cast<float>(i % 20) * 25.0f - 240.0f,
                                     static_cast<float>(i / 20) * 18.0f - 440.0f};
            auto& button = Element("Button" + std::to_string(i), panel.GetTransform(), {20, 14}, at);
            button.GetSceneObject().AddComponent<Engine::Image>();
            button.GetSceneObject().AddComponent<Engine::Button>();
            auto& label = Element("Label", button.GetTransform(), {16, 10}, {});
            label.GetSceneObject().AddComponent<Engine::Image>().SetRaycastTarget(false);
        }
        runtime->Step();
    }
    ~Interface() {
        Engine::EventSystem::Reset();
        runtime.reset();
        std::filesystem::remove_all(folder);
    }
    static Engine::RectTransform& Element(const std::string& name, Engine::Transform& parent, Engine::Vector2 size,
                                          Engine::Vector2 position) {
        auto& r = Engine::SceneObject::Create(name, &parent).AddComponent<Engine::RectTransform>();
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return r;
    }
};

// A press on the panel (no drag handler there), then moves across it.
void BM_PointerMoveWithoutDragHandler(benchmark::State& state) {
    Interface ui;
    // Between the buttons: the panel takes the press.
    Engine::EventSystem::ProcessPointer({3.0f, 3.0f}, Engine::PointerPhase::Down);
    if (!Engine::EventSystem::IsPointerDownOnUI()) state.SkipWithError("the press did not land on the panel");
    float x = 3.0f;
    for (auto _ : state) {
        x = x > 500.0f ? 3.0f : x + 1.0f;
        Engine::EventSystem::ProcessPointer({x, 480.0f}, Engine::PointerPhase::Move);
    }
    Engine::EventSystem::ProcessPointer({x, 480.0f}, Engine::PointerPhase::Up);
}
BENCHMARK(BM_PointerMoveWithoutDragHandler)->Unit(benchmark::kMicrosecond);

// What one hit test over the same interface costs (a press does one).
void BM_HitTestOver1000Elements(benchmark::State& state) {
    Interface ui;
    for (auto _ : state) benchmark::DoNotOptimize(Engine::EventSystem::TopmostAt({270.0f, 480.0f}));
}
BENCHMARK(BM_HitTestOver1000Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
