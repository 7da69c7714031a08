/*
 * Draws the running scene, then the interface, then the overlay through a Painter that targets
 * either a window or an off-screen image. DrawScene fixes that order for both targets; DrawWorld
 * gathers the visible components into a list, sorts it and draws it back to front, using a picture
 * where there is art and flat shapes otherwise. Frame supplies the pixels for captures and
 * WritePng, reading them back when asked rather than after every Render. The constructor registers
 * callbacks that point at this object and the destructor removes them.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Camera.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/outside/ScreenCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/OverlayView.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/SvgArt.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/UiPainter.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kTwoPi = 6.2831853f;
constexpr int kCircleSegments = 32;
// Trigger colliders and edges are outlines this many pixels wide.
constexpr float kOutlinePixels = 2.0f;
// World-space text sorts after every picture of its layer that sets no higher order.
constexpr int kTextMeshOrder = 1000;
// Particles (a pop, confetti) fly over the pictures of their layer, under world text.
constexpr int kParticleOrder = 900;
// A material whose shader has this name makes meshPoints move the vertices by WaveOffset.
constexpr const char* kWavyShader = "Custom/WavySprite";
// At force 1 the free edge swings four grid heights; the default 0.03 about an eighth of one.
constexpr float kWaveReach = 4.0f;

// A picture's size in whole pixels: what its art is drawn at.
int PixelSide(float pixels) { return std::clamp(static_cast<int>(std::lround(std::abs(pixels))), 1, SvgArt::kMaxSide); }

/// An object's local-to-world map, computed once per object instead of once per point.
struct Placement {
    Vector2 position;
    float cosA = 1, sinA = 0;
    Vector2 scale{1, 1};

    // Position, scale and Z rotation are taken in world terms, so parents are already accounted
    // for and Apply needs no walk up the hierarchy.
    explicit Placement(const Transform& t) {
        Vector3 p = t.Position(), s = t.LossyScale();
        float a = t.WorldRotationZ() * kDegToRad;
        position = {p.x, p.y};
        cosA = std::cos(a);
        sinA = std::sin(a);
        scale = {s.x, s.y};
    }
    // Scales, then turns, then moves. With scale (2, 1), a quarter turn and position (5, 5), the
    // local point (1, 0) becomes (2, 0), then (0, 2), then (5, 7).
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

// Drops the alpha byte: i steps over four bytes while j steps over three, so the pixel at bytes 8
// to 10 lands at 6 to 8.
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

SceneRenderer::SceneRenderer() : _painter(Painter::OffScreen()), _text(std::make_unique<TextRasterizer>()) {
    // Both callbacks capture `this`, so the renderer must stay at one address while they are
    // registered. A capture may draw the scene again, since it goes through Frame.
    Outside::ScreenCapture::SetFrameSource([this] { return ToCaptured(Frame()); });
    // Links are found where this renderer draws their text.
    RichText::SetGlyphLayout(
        [this](const RichText& rt) { return UiPainter::GlyphRects(*_text, rt, static_cast<float>(Screen::Height())); });
}

// Runs before the members are destroyed, so neither callback can reach a painter or text
// rasteriser that is gone.
SceneRenderer::~SceneRenderer() {
    RichText::SetGlyphLayout(nullptr);
    Outside::ScreenCapture::SetFrameSource(nullptr);
}

// The orthographic size is half the visible height: 720 rows at size 5 give 72 pixels per unit.
// The lower bound avoids dividing by zero.
float SceneRenderer::PixelsPerUnit(const WorldView& view, int height) {
    return static_cast<float>(height) / (2.0f * std::max(view.orthographicSize, 1e-4f));
}

// World y grows upwards and rows grow downwards, hence the minus. In a 1280 × 720 frame at size 5
// centred on the origin, (1, 2) lands at (712, 216).
Vector2 SceneRenderer::WorldToPixel(const WorldView& view, Vector2 world, int width, int height) {
    float ppu = PixelsPerUnit(view, height);
    return {static_cast<float>(width) / 2.0f + (world.x - view.centre.x) * ppu,
            static_cast<float>(height) / 2.0f - (world.y - view.centre.y) * ppu};
}

// Without a runtime or a main camera the fallback view is used unchanged, so there is always a
// background and a scale to draw with.
WorldView SceneRenderer::CurrentView() const {
    WorldView view = _fallbackView;
    if (!Runtime::Exists()) return view;
    if (const Camera* camera = Camera::Main()) {
        Vector3 p = camera->GetTransform().Position();
        view.centre = {p.x, p.y};
        view.orthographicSize = camera->OrthographicSize();
        view.background = camera->BackgroundColor();
    }
    return view;
}

// Null switches back to drawing off-screen. A window's renderer is not owned and must outlive its
// painter, so call this with null before destroying that renderer.
void SceneRenderer::DrawOn(void* sdlRenderer) {
    // Read before _painter is replaced, as the new painter can no longer tell where the last
    // picture was shown.
    const bool fromWindow = !_painter->IsOffScreen();
    _painter = sdlRenderer ? Painter::ForRenderer(sdlRenderer) : Painter::OffScreen();
    _offScreen.reset();
    // The window's last picture stays the frame, as if it had been drawn off-screen.
    if (!sdlRenderer && fromWindow) Render();
}

void SceneRenderer::Render() {
    DrawScene(*_painter);
    // Only marks the copy in _frame as out of date; the read-back waits until Frame is called, so
    // frames nobody asks for cost no copy.
    if (_painter->IsOffScreen()) _frameStale = true;
}

void SceneRenderer::Present() { _painter->Present(); }

// Returns a reference to _frame, which a later call may overwrite; copy it to keep it.
const RasterImage& SceneRenderer::Frame() {
    // A window's painter cannot be read back, so the scene is drawn again by a second, off-screen
    // painter. It shows the scene as it is at this call, which may be later than the last Render.
    if (!_painter->IsOffScreen()) {
        if (!_offScreen) _offScreen = Painter::OffScreen();
        DrawScene(*_offScreen);
        _offScreen->ReadPixels(_frame);
    } else if (_frameStale) {
        _painter->ReadPixels(_frame);
        _frameStale = false;
    }
    return _frame;
}

void SceneRenderer::DrawScene(Painter& painter) {
    const WorldView view = CurrentView();
    // Comes first because it sets the painter's size, which DrawWorld reads for its pixel mapping.
    // EndFrame comes last, once the frame's textures have been used.
    painter.BeginFrame(Screen::Width(), Screen::Height(), Rgba8::From(view.background));
    if (Runtime::Exists()) {
        DrawWorld(painter, view);
        UiPainter::Draw(painter, *_text);
    }
    // Outside the runtime check, so the overlay is drawn even with no scene, and on top of
    // everything else.
    OverlayView::Draw(painter, *_text);
    painter.EndFrame();
}

// Returns the shift of one point in local units. With force 0.03 and height 2, the free edge
// swings at most 0.03 × 4 × 2 = 0.24 units, fading evenly to 0 at the static side.
Vector2 SceneRenderer::WaveOffset(Vector2 local, float width, float height, float time, float frequency, float force,
                                  float speed, float direction, float staticSide) {
    const bool alongHeight = direction == 0.0f;
    // Position along the wave (0..1) and distance from the static side (0..1).
    const float v = height > 0.0f ? std::clamp(local.y / height, 0.0f, 1.0f) : 0.0f;
    // Takes x as centred on 0, hence the half added, while y counts up from the bottom edge;
    // meshPoints shifts y to suit.
    const float u = width > 0.0f ? std::clamp(local.x / width + 0.5f, 0.0f, 1.0f) : 0.0f;
    // A staticSide of 1 holds the top edge still; other values hold the bottom. This goes by
    // height even when the wave runs along the width.
    const float free = staticSide == 1.0f ? 1.0f - v : v;
    const float along = alongHeight ? v : u;
    // Subtracting the time term moves the wave towards growing `along` when speed is positive; one
    // unit of speed is one full cycle per unit of time.
    const float swing = std::sin(frequency * along - kTwoPi * speed * time) * force * kWaveReach * height * free;
    return alongHeight ? Vector2{swing, 0.0f} : Vector2{0.0f, swing};
}

// Expects a current runtime and a painter whose frame has begun. The lambdas below hold this
// call's locals by reference and must not outlive it.
void SceneRenderer::DrawWorld(Painter& painter, const WorldView& view) {
    const int w = painter.Width(), h = painter.Height();
    const float ppu = PixelsPerUnit(view, h);
    // The offset is added in local space, before Apply, so a collider's offset scales and turns
    // with its object.
    auto toPixels = [&](const Placement& at, const std::vector<Vector2>& local, Vector2 offset) {
        std::vector<Vector2> out;
        out.reserve(local.size());
        for (Vector2 p : local) out.push_back(WorldToPixel(view, at.Apply(p + offset), w, h));
        return out;
    };

    // One shape of one object, in the colour its sprite (or name) gives it.
    auto drawCollider = [&](const Placement& at, const Collider2D& collider, Rgba8 colour) {
        // Triggers are stroked instead of filled, which sets them apart from solid colliders.
        const bool outline = collider.IsTrigger();
        const Vector2 offset = collider.Offset();
        std::vector<Vector2> local;
        bool closed = true;
        if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
            // Takes the larger scale axis so that a circle stays a circle under uneven scaling:
            // radius 0.5 at scale (2, -3) becomes 1.5 units.
            const float r = circle->Radius() * std::max(std::abs(at.scale.x), std::abs(at.scale.y));
            if (!outline) {
                Vector2 c = WorldToPixel(view, at.Apply(offset), w, h);
                painter.FillEllipse(c.x, c.y, r * ppu, r * ppu, colour);
                return;
            }
            // In world units around the centre; Apply would scale it again, so place it by hand.
            Vector2 c = at.Apply(offset);
            std::vector<Vector2> ring;
            for (int i = 0; i < kCircleSegments; ++i) {
                float a = static_cast<float>(i) * kTwoPi / kCircleSegments;
                ring.push_back(WorldToPixel(view, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, w, h));
            }
            painter.StrokePolyline(ring, kOutlinePixels, true, colour);
            return;
        }
        if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
            Vector2 e = box->Size() / 2.0f;
            local = {{-e.x, -e.y}, {e.x, -e.y}, {e.x, e.y}, {-e.x, e.y}};
        } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&collider)) {
            local = poly->Points();
        } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
            local = edge->Points();
            // An edge collider has no inside, so it is stroked even when it is not a trigger.
            closed = false;
        }
        std::vector<Vector2> pixels = toPixels(at, local, offset);
        if (outline || !closed) painter.StrokePolyline(pixels, kOutlinePixels, closed, colour);
        else painter.FillPolygon(pixels, colour);
    };

    // A sprite's art over the sprite's rectangle, turned with its object; false without art.
    auto drawArt = [&](const Placement& at, const SpriteRenderer& sr, Rgba8 tint) {
        const Vector2 size = sr.Size();
        // Nothing to show counts as drawn, so the caller does not go on to the flat fallback;
        // false is kept for missing art.
        if (size.x <= 0.0f || size.y <= 0.0f) return true;
        Vector2 pivot = sr.GetSprite()->Pivot();
        // Mirroring happens about the pivot: with pivot 0.25 and width 4 the sprite spans -1 to 3,
        // and flipped it spans -3 to 1.
        if (sr.FlipX()) pivot.x = 1.0f - pivot.x;
        if (sr.FlipY()) pivot.y = 1.0f - pivot.y;
        const Vector2 lo{-pivot.x * size.x, -pivot.y * size.y};
        const Vector2 hi = lo + size;
        float left = lo.x, right = hi.x, top = hi.y, bottom = lo.y;
        // Swapping the edges mirrors the picture itself, because the corners below are listed in
        // the picture's own order from its top-left.
        if (sr.FlipX()) std::swap(left, right);
        if (sr.FlipY()) std::swap(top, bottom);
        const Vector2 corners[4] = {
            WorldToPixel(view, at.Apply({left, top}), w, h), WorldToPixel(view, at.Apply({right, top}), w, h),
            WorldToPixel(view, at.Apply({right, bottom}), w, h), WorldToPixel(view, at.Apply({left, bottom}), w, h)};
        // The art is requested at its unrotated size on screen, so turning an object does not ask
        // for a new texture size. PixelSide drops the sign of a negative scale.
        return painter.DrawArt(sr.SpriteName(), PixelSide(size.x * at.scale.x * ppu),
                               PixelSide(size.y * at.scale.y * ppu), corners, tint);
    };

    // A sprite's picture: its look's shape over the sprite's rectangle, turned with its object.
    auto drawSprite = [&](const Placement& at, const SpriteRenderer& sr, Rgba8 colour) {
        const Vector2 size = sr.Size();
        if (size.x <= 0.0f || size.y <= 0.0f) return;
        // Places the same rectangle as drawArt. A flip only moves it here, since a flat rectangle
        // or ellipse looks the same mirrored.
        Vector2 pivot = sr.GetSprite()->Pivot();
        if (sr.FlipX()) pivot.x = 1.0f - pivot.x;
        if (sr.FlipY()) pivot.y = 1.0f - pivot.y;
        const Vector2 lo{-pivot.x * size.x, -pivot.y * size.y};
        const Vector2 hi = lo + size;
        std::vector<Vector2> local;
        if (SpriteLook::ForName(sr.SpriteName()).shape == SpriteLook::Shape::Ellipse) {
            const Vector2 c = (lo + hi) / 2.0f, r = size / 2.0f;
            // Built as a polygon because Painter::FillEllipse takes no angle, and this ellipse has
            // to turn with its object.
            for (int i = 0; i < kCircleSegments; ++i) {
                float a = static_cast<float>(i) * kTwoPi / kCircleSegments;
                local.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
            }
        } else {
            local = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        }
        painter.FillPolygon(toPixels(at, local, {}), colour);
    };

    // A mesh's vertices in pixels, moved first by the wave of a wavy material; its size in units.
    auto meshPoints = [&](const Placement& at, const Mesh& mesh, const Material* m, std::vector<Vector2>& points) {
        // Overwrites the caller's vector and returns the size of the mesh at rest, measured before
        // the wave. The texture size requested in drawArtMesh therefore does not change as the
        // mesh waves.
        const auto& v = mesh.Vertices();
        points.clear();
        if (v.empty()) return Vector2{};
        float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
        for (const Vector3& p : v) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        const float width = maxX - minX, height = maxY - minY;
        const bool wavy = m && m->ShaderName() == kWavyShader;
        const float time = static_cast<float>(Time::GameTime());
        points.reserve(v.size());
        for (const Vector3& p : v) {
            // The wave is applied in local space, before the placement, so the swing scales and
            // turns with the object.
            Vector2 local{p.x, p.y};
            if (wavy)
                local +=
                    WaveOffset({local.x, local.y - minY}, width, height, time, m->GetFloat("_WaveFrequency", 10.0f),
                               m->GetFloat("_WaveForce", 0.03f), m->GetFloat("_WaveSpeed", 1.0f),
                               m->GetFloat("_WaveDirection", 0.0f), m->GetFloat("_StaticSide", 1.0f));
            points.push_back(WorldToPixel(view, at.Apply(local), w, h));
        }
        return Vector2{width, height};
    };

    // A mesh with art: its texture coordinates (from the bottom) into the picture, which is drawn
    // at the mesh's size.
    std::vector<Vector2> points, uvs;
    // `points` and `uvs` are scratch buffers shared by all meshes of the frame; they hold the last
    // mesh prepared, so use them before preparing another.
    auto drawArtMesh = [&](const Placement& at, const Mesh& mesh, const Material& m, const std::string& art,
                           Rgba8 tint) {
        const auto& uv = mesh.UVs();
        // Texture coordinates must pair one to one with vertices; otherwise false sends the caller
        // to the flat-coloured drawMesh.
        if (mesh.Vertices().empty() || uv.size() != mesh.Vertices().size()) return false;
        const Vector2 size = meshPoints(at, mesh, &m, points);
        uvs.clear();
        // Turns coordinates counted from the bottom into the top-left ones DrawArtMesh expects: 0
        // becomes 1.
        for (const Vector3& t : uv) uvs.push_back({t.x, 1.0f - t.y});
        return painter.DrawArtMesh(art, PixelSide(size.x * at.scale.x * ppu), PixelSide(size.y * at.scale.y * ppu),
                                   points, uvs, mesh.Triangles(), tint);
    };

    // Each live particle: its picture (or a plain square of its colour), turned as it spins.
    auto drawParticles = [&](const Placement& at, const ParticleSystem& system) {
        // One factor for both axes keeps particles square when the object is scaled unevenly.
        const float scale = std::max(std::abs(at.scale.x), std::abs(at.scale.y));
        const bool art = SvgArt::Has(system.SpriteName());
        for (const ParticleSystem::Particle& particle : system.Particles()) {
            const ParticleSystem::Pose pose = system.PoseOf(particle);
            const Rgba8 colour = Rgba8::From(pose.colour);
            if (colour.a == 0 || pose.size <= 0.0f) continue;
            // The object's rotation moves the particle's position, but the picture's turn comes
            // from pose.angle alone.
            const Vector2 c = WorldToPixel(view, at.Apply(pose.position), w, h);
            const float half = pose.size * scale * ppu / 2.0f;
            // Screen rows grow downwards, so a turn to the left is a negative angle here.
            const float a = -pose.angle * kDegToRad, cx = std::cos(a) * half, sx = std::sin(a) * half;
            // The corners of a square turned by `a`, from the top-left onwards as DrawArt expects.
            // With half 4 and no turn they are (-4, -4), (4, -4), (4, 4) and (-4, 4) around the
            // centre.
            const Vector2 corners[4] = {{c.x - cx + sx, c.y - sx - cx},
                                        {c.x + cx + sx, c.y + sx - cx},
                                        {c.x + cx - sx, c.y + sx + cx},
                                        {c.x - cx - sx, c.y - sx + cx}};
            const int side = PixelSide(2.0f * half);
            if (!art || !painter.DrawArt(system.SpriteName(), side, side, corners, colour))
                painter.FillPolygon({corners[0], corners[1], corners[2], corners[3]}, colour);
        }
    };

    auto drawMesh = [&](const Placement& at, const Mesh& mesh, const Material* m, Rgba8 colour) {
        // Prepared afresh even after a failed drawArtMesh, which can return before it fills
        // `points`.
        meshPoints(at, mesh, m, points);
        const auto& t = mesh.Triangles();
        std::vector<Vector2> tri(3);
        // The bound ignores an incomplete triple at the end of the index list.
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            bool valid = true;
            for (std::size_t k = 0; k < 3; ++k) {
                auto index = static_cast<std::size_t>(t[i + k]);
                // Indices come from mesh data, so a triangle that points outside the vertices is
                // left out while the rest of the mesh is still drawn.
                if (t[i + k] < 0 || index >= points.size()) {
                    valid = false;
                    break;
                }
                tri[k] = points[index];
            }
            if (valid) painter.FillPolygon(tri, colour);
        }
    };

    // Renderers sort by layer, then order in layer, then scene order; bare colliders (shapes
    // with no picture of their own) draw in scene order at order 0 of the default layer.
    struct Item {
        // The pointers are not owned and are used within this call only. `sequence` is the order
        // of collection and differs for every item.
        int layer = 0, order = 0, sequence = 0;
        const SceneObject* object = nullptr;
        const Component* what = nullptr;
    };
    std::vector<Item> items;
    int sequence = 0;
    // A lambda cannot name itself, so it receives itself as `self` to recurse.
    auto collect = [&](auto& self, const SceneObject& o) -> void {
        // Returning here also skips all children of an inactive object.
        if (!o.ActiveInHierarchy()) return;
        // Set by an enabled renderer or world text, and it keeps the object's colliders out of the
        // list. Particles do not set it, so an emitter's collider is still drawn.
        const Component* picture = nullptr;
        for (const auto& c : o.Components()) {
            auto* r = dynamic_cast<const Renderer*>(c.get());
            if (r && r->IsEnabled() && !r->IsDestroyMarked()) {
                picture = r;
                items.push_back(
                    {Canvas::SortingLayerIndex(r->SortingLayerName()), r->SortingOrder(), sequence++, &o, r});
            }
            auto* particles = dynamic_cast<const ParticleSystem*>(c.get());
            // Systems with no live particles are left out of the list.
            if (particles && particles->IsEnabled() && !particles->Particles().empty())
                items.push_back({Canvas::SortingLayerIndex("Default"), kParticleOrder, sequence++, &o, particles});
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
        // Children are collected after their parent, so at equal layer and order they draw over
        // it.
        for (int i = 0; i < t.ChildCount(); ++i) self(self, t.GetChild(i).GetSceneObject());
    };
    for (const auto& root : Runtime::Current().Roots()) collect(collect, *root);
    // Layer decides before order: order 5 in layer 0 still draws beneath order 0 in layer 1. Later
    // items cover earlier ones.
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
            // A renderer without a sprite draws nothing, and its object's colliders were not
            // collected either.
            if (!sr->GetSprite()) continue;
            // Art takes the sprite's colour as a plain tint; the flat fallbacks below mix it with
            // the look's colour instead.
            if (drawArt(at, *sr, Rgba8::From(sr->GetColor()))) continue;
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
            // With no solid collider to stand for it, the sprite falls back to its look's ellipse
            // or rectangle.
            if (!drewShape) drawSprite(at, *sr, colour);
        } else if (dynamic_cast<const MeshRenderer*>(item.what)) {
            auto* filter = item.object->GetComponent<MeshFilter>();
            if (!filter || !filter->SharedMesh()) continue;
            const MaterialPtr& m = static_cast<const Renderer*>(item.what)->SharedMaterial();
            // A missing material or texture leaves this null, and the mesh is then drawn in a flat
            // colour chosen by its own name.
            auto texture = m ? m->GetTexture("_MainTex") : nullptr;
            // The material's colour tints the picture and fades it.
            const Color tint = m && m->HasProperty("_Color") ? m->GetColor("_Color") : Color::White();
            // Every condition must hold for the picture to be used; when drawArtMesh returns
            // false, the flat drawing below takes over.
            if (m && texture && SvgArt::Has(texture->name) &&
                drawArtMesh(at, *filter->SharedMesh(), *m, texture->name, Rgba8::From(tint)))
                continue;
            const Color look = SpriteLook::ForName(texture ? texture->name : filter->SharedMesh()->Name()).colour;
            drawMesh(at, *filter->SharedMesh(), m.get(), Rgba8::From(SpriteLook::Tinted(look, tint)));
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(item.what)) {
            drawParticles(at, *particles);
        } else if (auto* text = dynamic_cast<const TextMesh*>(item.what)) {
            if (text->Text().empty()) continue;
            // One line centred on its object, a character size tall in world units.
            const Vector2 centre = WorldToPixel(view, at.position, w, h);
            TextStyle style;
            // The height follows the object's vertical scale: character size 0.5 at scale 1 and 72
            // pixels per unit gives 36. The lower bound keeps distant text at one pixel or more.
            style.pixelSize = std::max(1.0f, text->CharacterSize() * std::abs(at.scale.y) * ppu);
            style.anchor = TextAnchor::Center;
            style.wrap = false;
            const float half = style.pixelSize;
            // The box reaches a full frame width to either side of the centre and is twice the
            // text's height, giving a long unwrapped line room to stay centred. The object's
            // rotation plays no part.
            painter.DrawText(*_text, text->Text(), centre.x - static_cast<float>(w), centre.y - half,
                             centre.x + static_cast<float>(w), centre.y + half, style, Rgba8::From(text->GetColor()));
        }
    }
}

// Works through Frame, so with a window painter it draws the scene once more before saving.
bool SceneRenderer::WritePng(const std::string& path) {
    const RasterImage& frame = Frame();
    if (frame.Width() == 0 || frame.Height() == 0) {
        Log::Error("no frame was drawn, so no screenshot is written to '" + path + "'");
        return false;
    }
    // Straight to the file: the outside capture API records its calls, and this is not one.
    std::vector<std::uint8_t> png = Outside::ScreenCapture::EncodeToPng(ToCaptured(frame));
    // Opening truncates an existing file, so a failure from here on does not leave the previous
    // screenshot in place.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The flush is part of the test because buffered bytes may fail only when they are written
    // out, and the stream's destructor would not report that.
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
