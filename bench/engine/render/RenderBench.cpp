// A busy frame drawn off-screen at 540 × 960: a full-screen backdrop, 80 world objects with
// sprites and colliders of every kind (some turned, some triggers), and a UI of three canvases
// with a half-transparent full-screen panel, 40 images (buttons, filled bars, round icons) and
// 24 texts, the texture and glyph caches warm. Target: at most 2 ms per frame in a Release build.
// BM_BusyFrameOffscreen draws sprites with no art (plain shapes); ...WithArt the same scene with
// the game's own art, so that every sprite is a texture and 79 of them are turned.
//
// Figures (Release, the shared machine, load 1 to 10, best of 8 runs):
//   through SDL's software renderer:           5.3 ms shapes, 9.5 ms with art
//   drawn straight into the frame's pixels:    0.8 to 1.3 ms shapes, 1.7 ms with art
// SDL's renderer cost 1.3 ms for one translucent full-screen fill and about 1 ns a pixel for
// turned textures; the painter's own rows blend eight channels at a time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace {

using namespace Engine;

RectTransform& Ui(const std::string& name, Transform& parent, Vector2 size, Vector2 at) {
    auto& r = SceneObject::Create(name, &parent).AddComponent<RectTransform>();
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return r;
}

Canvas& MakeCanvas(const std::string& name, int order) {
    auto& o = SceneObject::Create(name);
    o.AddComponent<RectTransform>();
    auto& c = o.AddComponent<Canvas>();
    c.SetSortingOrder(order);
    c.FitToScreen();
    return c;
}

// The sprites of the scene: names with no art (drawn as plain shapes), or the game's own art
// (drawn as textures, each once at its size and then copied).
struct Sprites {
    const char *backdrop, *block, *ball, *button, *icon;
};
constexpr Sprites kShapes{"Background", "Block", "Ball", "ButtonGreen", "RoundIcon"};
constexpr Sprites kArt{"bg", "block", "ball", "Optin_ButtonPlain", "icon_play"};

void BuildBusyScene(const Sprites& sprites) {
    auto& cam = SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().SetOrthographicSize(960.0f / 540.0f * 7.5f * 0.5f);

    auto& backdrop = SceneObject::Create("Backdrop").AddComponent<SpriteRenderer>();
    backdrop.SetSprite(Sprite::Named(sprites.backdrop, 100));
    backdrop.GetTransform().SetLocalScale({8, 14, 1});
    backdrop.SetSortingOrder(-10);

    for (int i = 0; i < 80; ++i) {
        auto& o = SceneObject::Create("Obstacle" + std::to_string(i));
        o.SetTag(i % 2 ? "Enemy" : "StaticObstacle");
        o.GetTransform().SetPosition({-3.5f + static_cast<float>(i % 8), -6.0f + static_cast<float>(i / 8) * 1.3f, 0});
        o.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 17 % 90)});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.SetSprite(Sprite::Named(i % 3 ? sprites.block : sprites.ball));
        switch (i % 5) {
            case 0: o.AddComponent<CircleCollider2D>().SetRadius(0.4f); break;
            case 1: o.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.5f}); break;
            case 2: o.AddComponent<PolygonCollider2D>().SetPoints({{-0.4f, -0.3f}, {0.4f, -0.3f}, {0, 0.5f}}); break;
            case 3: o.AddComponent<EdgeCollider2D>().SetPoints({{-0.5f, 0}, {0, 0.3f}, {0.5f, 0}}); break;
            default: o.AddComponent<BoxCollider2D>().SetIsTrigger(true); break;
        }
    }

    Canvas& hud = MakeCanvas("HUD", 0);
    auto& shade = Ui("Shade", hud.GetTransform(), {540, 960}, {}).GetSceneObject().AddComponent<Image>();
    shade.SetColor({0, 0, 0, 0.5f});
    for (int i = 0; i < 20; ++i) {
        auto& b = Ui("Button" + std::to_string(i), hud.GetTransform(), {220, 70},
                     {i % 2 ? 120.0f : -120.0f, 400.0f - static_cast<float>(i / 2) * 85.0f});
        auto& img = b.GetSceneObject().AddComponent<Image>();
        img.SetSprite(Sprite::Named(i % 4 ? sprites.button : sprites.icon));
        b.GetSceneObject().AddComponent<Button>().SetTargetGraphic(&img);
        auto& label = Ui("Label", b.GetTransform(), {200, 60}, {}).GetSceneObject().AddComponent<RichText>();
        label.SetText(i % 3 ? "Play" : "Continue for 100");
        label.SetFontSize(28);
        label.SetAlignment(RichText::Alignment::Center);
        if (i % 5 == 0) label.SetOutlineWidth(0.2f);
    }
    Canvas& popup = MakeCanvas("Popup", 10);
    auto& panel = Ui("Panel", popup.GetTransform(), {480, 600}, {}).GetSceneObject().AddComponent<Image>();
    panel.SetColor({1, 1, 1, 0.85f});
    for (int i = 0; i < 20; ++i) {
        auto& bar = Ui("Bar" + std::to_string(i), popup.GetTransform(), {400, 16}, {0, 260.0f - i * 26.0f});
        auto& fill = bar.GetSceneObject().AddComponent<Image>();
        fill.SetType(Image::Type::Filled);
        fill.SetFillAmount(static_cast<float>(i) / 20.0f);
        fill.SetColor({0.9f, 0.6f, 0.1f, 1});
    }
    Canvas& top = MakeCanvas("Top", 20);
    for (int i = 0; i < 4; ++i) {
        auto& t = Ui("Score" + std::to_string(i), top.GetTransform(), {500, 60}, {0, -300.0f - i * 60.0f})
                      .GetSceneObject()
                      .AddComponent<RichText>();
        t.SetText("Score 12 345 · best 67 890");
        t.SetFontSize(40);
        t.SetFontStyle(RichText::Bold);
    }
}

void BusyFrames(benchmark::State& state, const Sprites& sprites) {
    auto dir = std::filesystem::temp_directory_path() / "vorn-render-bench";
    RuntimeOptions options;
    options.dataDirectory = dir;
    Runtime runtime(std::move(options));
    BuildBusyScene(sprites);
    runtime.Step();
    SceneRenderer renderer;
    renderer.Render();  // warms the glyph and texture caches, as the frames before would
    for (auto _ : state) renderer.Render();
    runtime.Shutdown();
    std::filesystem::remove_all(dir);
}

void BM_BusyFrameOffscreen(benchmark::State& state) { BusyFrames(state, kShapes); }
BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_BusyFrameOffscreenWithArt(benchmark::State& state) { BusyFrames(state, kArt); }
BENCHMARK(BM_BusyFrameOffscreenWithArt)->Unit(benchmark::kMillisecond);

}  // namespace
