#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Camera.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/outside/ScreenCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/OverlayView.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/UiPainter.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kTwoPi = 6.2831853f;
constexpr int kCircleSegments = 32;
// Trigger colliders and edges are outlines this many pixels wide.
constexpr float kOutlinePixels = 2.0f;
// World-space text sorts after every picture of its layer that sets no higher order.
constexpr int kTextMeshOrder = 1000;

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
    const std::uint8_t* bytes = frame.Bytes();
    image.Rgb.resize(frame.ByteCount() / 4 * 3);
    for (std::size_t i = 0, j = 0; i < frame.ByteCount(); i += 4, j += 3) {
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

WorldView SceneRenderer::CurrentView() const {
    WorldView view = _fallbackView;
    if (!Runtime::Exists()) return view;
    if (const Camera* camera = Camera::Main()) {
        Vector3 p = camera->GetTransform().Position();
        view.centre = {p.x, p.y};
        view.orthographicSize = camera->OrthographicSize();
    }
    return view;
}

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

    // One shape of one object, in the colour its sprite (or name) gives it.
    auto drawCollider = [&](const Placement& at, const Collider2D& collider, Rgba8 colour) {
        const bool outline = collider.IsTrigger();
        const Vector2 offset = collider.Offset();
        std::vector<Vector2> local;
        bool closed = true;
        if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
            const float r = circle->Radius() * std::max(std::abs(at.scale.x), std::abs(at.scale.y));
            if (!outline) {
                Vector2 c = WorldToPixel(view, at.Apply(offset), w, h);
                _frame.FillEllipse(c.x, c.y, r * ppu, r * ppu, colour);
                return;
            }
            // In world units around the centre; Apply would scale it again, so place it by hand.
            Vector2 c = at.Apply(offset);
            std::vector<Vector2> ring;
            for (int i = 0; i < kCircleSegments; ++i) {
                float a = static_cast<float>(i) * kTwoPi / kCircleSegments;
                ring.push_back(WorldToPixel(view, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, w, h));
            }
            _frame.StrokePolyline(ring, kOutlinePixels, true, colour);
            return;
        }
        if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
            Vector2 e = box->Size() / 2.0f;
            local = {{-e.x, -e.y}, {e.x, -e.y}, {e.x, e.y}, {-e.x, e.y}};
        } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&collider)) {
            local = poly->Points();
        } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
            local = edge->Points();
            closed = false;
        }
        std::vector<Vector2> pixels = toPixels(at, local, offset);
        if (outline || !closed) _frame.StrokePolyline(pixels, kOutlinePixels, closed, colour);
        else _frame.FillPolygon(pixels, colour);
    };

    // A sprite's picture: its look's shape over the sprite's rectangle, turned with its object.
    auto drawSprite = [&](const Placement& at, const SpriteRenderer& sr, Rgba8 colour) {
        const Vector2 size = sr.Size();
        if (size.x <= 0.0f || size.y <= 0.0f) return;
        Vector2 pivot = sr.GetSprite()->Pivot();
        if (sr.FlipX()) pivot.x = 1.0f - pivot.x;
        if (sr.FlipY()) pivot.y = 1.0f - pivot.y;
        const Vector2 lo{-pivot.x * size.x, -pivot.y * size.y};
        const Vector2 hi = lo + size;
        std::vector<Vector2> local;
        if (SpriteLook::ForName(sr.SpriteName()).shape == SpriteLook::Shape::Ellipse) {
            const Vector2 c = (lo + hi) / 2.0f, r = size / 2.0f;
            for (int i = 0; i < kCircleSegments; ++i) {
                float a = static_cast<float>(i) * kTwoPi / kCircleSegments;
                local.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
            }
        } else {
            local = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        }
        _frame.FillPolygon(toPixels(at, local, {}), colour);
    };

    auto drawMesh = [&](const Placement& at, const Mesh& mesh, Rgba8 colour) {
        const auto& v = mesh.Vertices();
        const auto& t = mesh.Triangles();
        std::vector<Vector2> tri(3);
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            bool valid = true;
            for (std::size_t k = 0; k < 3; ++k) {
                auto index = static_cast<std::size_t>(t[i + k]);
                if (t[i + k] < 0 || index >= v.size()) {
                    valid = false;
                    break;
                }
                tri[k] = WorldToPixel(view, at.Apply({v[index].x, v[index].y}), w, h);
            }
            if (valid) _frame.FillPolygon(tri, colour);
        }
    };

    // Renderers sort by layer, then order in layer, then scene order; bare colliders (shapes
    // with no picture of their own) draw in scene order at order 0 of the default layer.
    struct Item {
        int layer = 0, order = 0, sequence = 0;
        const SceneObject* object = nullptr;
        const Component* what = nullptr;
    };
    std::vector<Item> items;
    int sequence = 0;
    auto collect = [&](auto& self, const SceneObject& o) -> void {
        if (!o.ActiveInHierarchy()) return;
        const Component* picture = nullptr;
        for (const auto& c : o.Components()) {
            auto* r = dynamic_cast<const Renderer*>(c.get());
            if (r && r->IsEnabled() && !r->IsDestroyMarked()) {
                picture = r;
                items.push_back(
                    {Canvas::SortingLayerIndex(r->SortingLayerName()), r->SortingOrder(), sequence++, &o, r});
            }
            // World-space text (the best line's score) draws over the default layer's pictures.
            auto* text = dynamic_cast<const TextMesh*>(c.get());
            if (text && text->IsEnabled() && !text->IsDestroyMarked()) {
                picture = text;
                items.push_back({Canvas::SortingLayerIndex("Default"), kTextMeshOrder, sequence++, &o, text});
            }
        }
        if (!picture)
            for (const auto& c : o.Components())
                if (auto* col = dynamic_cast<const Collider2D*>(c.get());
                    col && col->IsEnabled() && !col->IsDestroyMarked())
                    items.push_back({Canvas::SortingLayerIndex("Default"), 0, sequence++, &o, col});
        const Transform& t = o.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) self(self, t.GetChild(i).GetSceneObject());
    };
    for (const auto& root : Runtime::Current().Roots()) collect(collect, *root);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });

    for (const Item& item : items) {
        const Placement at(item.object->GetTransform());
        if (auto* col = dynamic_cast<const Collider2D*>(item.what)) {
            drawCollider(at, *col, ColliderColour(*col));
        } else if (auto* sr = dynamic_cast<const SpriteRenderer*>(item.what)) {
            if (!sr->GetSprite()) continue;
            Rgba8 colour =
                Rgba8::From(SpriteLook::Tinted(SpriteLook::ForName(sr->SpriteName()).colour, sr->GetColor()));
            // An object that collides shows its collision shape in the sprite's colour: obstacles
            // are recognisable by their outline, and what is drawn is what hits.
            bool drewShape = false;
            for (const Collider2D* collider : item.object->GetComponents<Collider2D>())
                if (collider->IsEnabled() && !collider->IsTrigger()) {
                    drawCollider(at, *collider, colour);
                    drewShape = true;
                }
            if (!drewShape) drawSprite(at, *sr, colour);
        } else if (dynamic_cast<const MeshRenderer*>(item.what)) {
            auto* filter = item.object->GetComponent<MeshFilter>();
            if (!filter || !filter->SharedMesh()) continue;
            const MaterialPtr& m = static_cast<const Renderer*>(item.what)->SharedMaterial();
            auto texture = m ? m->GetTexture("_MainTex") : nullptr;
            const Color look = SpriteLook::ForName(texture ? texture->name : filter->SharedMesh()->Name()).colour;
            // The material's colour tints the picture and fades it.
            const Color tint = m && m->HasProperty("_Color") ? m->GetColor("_Color") : Color::White();
            drawMesh(at, *filter->SharedMesh(), Rgba8::From(SpriteLook::Tinted(look, tint)));
        } else if (auto* text = dynamic_cast<const TextMesh*>(item.what)) {
            if (text->Text().empty()) continue;
            // One line centred on its object, a character size tall in world units.
            const Vector2 centre = WorldToPixel(view, at.position, w, h);
            TextStyle style;
            style.pixelSize = std::max(1.0f, text->CharacterSize() * std::abs(at.scale.y) * ppu);
            style.anchor = TextAnchor::Center;
            style.wrap = false;
            const float half = style.pixelSize;
            _text->Draw(_frame, text->Text(), centre.x - static_cast<float>(w), centre.y - half,
                        centre.x + static_cast<float>(w), centre.y + half, style, Rgba8::From(text->GetColor()));
        }
    }
}

bool SceneRenderer::WritePng(const std::string& path) const {
    if (_frame.Width() == 0 || _frame.Height() == 0) {
        Log::Error("no frame was drawn, so no screenshot is written to '" + path + "'");
        return false;
    }
    // Straight to the file: the outside capture API records its calls, and this is not one.
    std::vector<std::uint8_t> png = Outside::ScreenCapture::EncodeToPng(ToCaptured(_frame));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (png.empty() ||
        !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size())) ||
        !out.flush()) {
        Log::Error("the screenshot could not be written to '" + path +
                   "'; check that its folder exists and is writable");
        return false;
    }
    return true;
}

}  // namespace Engine
