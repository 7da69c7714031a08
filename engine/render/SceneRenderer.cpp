#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/ScreenCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/OverlayView.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Trigger colliders and edges are outlines this many pixels wide.
constexpr float kOutlinePixels = 2.0f;

/// An object's local-to-world map, computed once per object instead of once per point.
struct Placement {
    Vector2 position;
    float cosA = 1, sinA = 0;
    Vector2 scale{1, 1};

    explicit Placement(const Transform& t) {
        Vector3 p = t.Position(), s = t.LossyScale();
        float a = t.WorldRotationZ() * kDegToRad;
        position = {p.x, p.y};
        cosA = std::cos(a);
        sinA = std::sin(a);
        scale = {s.x, s.y};
    }
    Vector2 Apply(Vector2 local) const {
        Vector2 s{local.x * scale.x, local.y * scale.y};
        return {position.x + s.x * cosA - s.y * sinA, position.y + s.x * sinA + s.y * cosA};
    }
};

// The colour of a collider: its object's tag, or its name when untagged.
Rgba8 ColliderColour(const Component& c) {
    const SceneObject& o = c.GetSceneObject();
    return Rgba8::From(SpriteLook::ForName(o.Tag() == "Untagged" ? o.Name() : o.Tag()).colour);
}

Outside::CapturedImage ToCaptured(const RasterImage& frame) {
    Outside::CapturedImage image;
    image.Width = frame.Width();
    image.Height = frame.Height();
    const auto& bytes = frame.Bytes();
    image.Rgb.resize(bytes.size() / 4 * 3);
    for (std::size_t i = 0, j = 0; i < bytes.size(); i += 4, j += 3) {
        image.Rgb[j] = bytes[i];
        image.Rgb[j + 1] = bytes[i + 1];
        image.Rgb[j + 2] = bytes[i + 2];
    }
    return image;
}

}  // namespace

SceneRenderer::SceneRenderer() : _text(std::make_unique<TextRasterizer>()) {
    Outside::ScreenCapture::SetFrameSource([this] { return ToCaptured(_frame); });
}

SceneRenderer::~SceneRenderer() { Outside::ScreenCapture::SetFrameSource(nullptr); }

float SceneRenderer::PixelsPerUnit(const WorldView& view, int height) {
    return static_cast<float>(height) / (2.0f * std::max(view.orthographicSize, 1e-4f));
}

Vector2 SceneRenderer::WorldToPixel(const WorldView& view, Vector2 world, int width, int height) {
    float ppu = PixelsPerUnit(view, height);
    return {static_cast<float>(width) / 2.0f + (world.x - view.centre.x) * ppu,
            static_cast<float>(height) / 2.0f - (world.y - view.centre.y) * ppu};
}

WorldView SceneRenderer::CurrentView() const { return _fallbackView; }

void SceneRenderer::Render() {
    const int width = Screen::Width(), height = Screen::Height();
    if (_frame.Width() != width || _frame.Height() != height) _frame.Resize(width, height);
    WorldView view = CurrentView();
    _frame.Clear(Rgba8::From(view.background));
    if (Runtime::Exists()) {
        DrawWorld(view);
        UiPainter::Draw(_frame, *_text);
    }
    OverlayView::Draw(_frame, *_text);
}

void SceneRenderer::DrawWorld(const WorldView& view) {
    const int w = _frame.Width(), h = _frame.Height();
    const float ppu = PixelsPerUnit(view, h);
    auto toPixels = [&](const Placement& at, const std::vector<Vector2>& local, Vector2 offset) {
        std::vector<Vector2> out;
        out.reserve(local.size());
        for (Vector2 p : local) out.push_back(WorldToPixel(view, at.Apply(p + offset), w, h));
        return out;
    };
    auto drawObject = [&](auto& self, const SceneObject& o) -> void {
        if (!o.ActiveInHierarchy()) return;
        std::optional<Placement> at;
        for (const auto& c : o.Components()) {
            auto* collider = dynamic_cast<const Collider2D*>(c.get());
            if (!collider || !collider->IsActiveAndEnabled() || collider->IsDestroyMarked()) continue;
            if (!at) at.emplace(o.GetTransform());
            Rgba8 colour = ColliderColour(*collider);
            const bool outline = collider->IsTrigger();
            const Vector2 offset = collider->Offset();
            if (auto* circle = dynamic_cast<const CircleCollider2D*>(collider)) {
                Vector2 centre = WorldToPixel(view, at->Apply(offset), w, h);
                float r = circle->Radius() * std::max(std::abs(at->scale.x), std::abs(at->scale.y)) * ppu;
                if (outline) {
                    std::vector<Vector2> ring;
                    for (int i = 0; i < 32; ++i) {
                        float a = static_cast<float>(i) * 6.2831853f / 32.0f;
                        ring.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
                    }
                    _frame.StrokePolyline(ring, kOutlinePixels, true, colour);
                } else {
                    _frame.FillEllipse(centre.x, centre.y, r, r, colour);
                }
                continue;
            }
            std::vector<Vector2> local;
            bool closed = true;
            if (auto* box = dynamic_cast<const BoxCollider2D*>(collider)) {
                Vector2 e = box->Size() / 2.0f;
                local = {{-e.x, -e.y}, {e.x, -e.y}, {e.x, e.y}, {-e.x, e.y}};
            } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(collider)) {
                local = poly->Points();
            } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(collider)) {
                local = edge->Points();
                closed = false;
            }
            std::vector<Vector2> pixels = toPixels(*at, local, offset);
            if (outline || !closed)
                _frame.StrokePolyline(pixels, kOutlinePixels, closed, colour);
            else
                _frame.FillPolygon(pixels, colour);
        }
        const Transform& t = o.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) self(self, t.GetChild(i).GetSceneObject());
    };
    for (const auto& root : Runtime::Current().Roots()) drawObject(drawObject, *root);
}

bool SceneRenderer::WritePng(const std::string& path) const {
    if (_frame.Width() == 0 || _frame.Height() == 0) {
        Log::Error("no frame was drawn, so no screenshot is written to '" + path + "'");
        return false;
    }
    // Straight to the file: the outside capture API records its calls, and this is not one.
    std::vector<std::uint8_t> png = Outside::ScreenCapture::EncodeToPng(ToCaptured(_frame));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size())) ||
        !out.flush()) {
        Log::Error("the screenshot could not be written to '" + path + "'; check that its folder exists and is writable");
        return false;
    }
    return true;
}

}  // namespace Engine
