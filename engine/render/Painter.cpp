/*
 * Draws rectangles, ellipses, polygons, cached artwork and text in one of two ways. An off-screen
 * painter owns a surface whose pixels the raster writes directly; a painter made for a given
 * renderer sends everything through SDL. Each drawing method asks Direct which way applies, and
 * Direct also carries out a delayed clear and keeps SDL's queued work in order with direct writes.
 * A frame runs from BeginFrame through the drawing calls to EndFrame, then Present for a given
 * renderer, or ShowIn and ReadPixels for an off-screen image. Artwork and text bitmaps share one
 * cache, keyed by content and size and trimmed in EndFrame.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SvgArt.h"
#include "engine/render/TextRasterizer.h"

namespace Engine {

namespace {

SDL_Renderer* AsRenderer(void* p) { return static_cast<SDL_Renderer*>(p); }
SDL_Texture* AsTexture(void* p) { return static_cast<SDL_Texture*>(p); }

SDL_Color ToSdl(Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

SDL_Vertex Vertex(Vector2 p, SDL_Color c, Vector2 uv = {}) { return {{p.x, p.y}, c, {uv.x, uv.y}}; }

// Whether four corners (in order around) make a rectangle with upright sides; its box
// (left, top, right, bottom) then goes to `box`.
bool IsUprightRect(const Vector2* p, float (&box)[4], bool turnedToo = true) {
    // Corners that come out of float transforms rarely match exactly, so a hundredth of a pixel of
    // difference still counts as equal.
    constexpr float kSlack = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) <= kSlack; };
    // `across` has the first edge running horizontally, mirrored or not; `down` has it vertical,
    // as after a quarter turn. Solid fills accept both, but a picture copy can only mirror, so
    // DrawArt passes false for turnedToo.
    const bool across = same(p[0].y, p[1].y) && same(p[2].y, p[3].y) && same(p[1].x, p[2].x) && same(p[3].x, p[0].x);
    const bool down = same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[1].y, p[2].y) && same(p[3].y, p[0].y);
    if (!across && !(down && turnedToo)) return false;
    box[0] = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    box[1] = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    box[2] = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    box[3] = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    // A box without area is refused too, so callers never divide by or copy to a zero width or
    // height.
    return box[2] > box[0] && box[3] > box[1];
}

// Rows of the ellipse being filled, kept between calls.
std::vector<SDL_FRect>& Spans() {
    // One vector serves every painter, which saves an allocation per ellipse but means ellipses
    // must not be filled from two threads at once.
    static std::vector<SDL_FRect> spans;
    return spans;
}

}  // namespace

std::unique_ptr<Painter> Painter::OffScreen() {
    std::unique_ptr<Painter> p(new Painter());
    // No renderer exists yet; the first BeginFrame creates it, because only then is the size
    // known. Until then the drawing calls return without effect.
    p->_ownsRenderer = true;
    return p;
}

std::unique_ptr<Painter> Painter::ForRenderer(void* sdlRenderer) {
    std::unique_ptr<Painter> p(new Painter());
    // The renderer stays the caller's and must outlive this painter, whose destructor still
    // destroys textures made with it.
    p->_renderer = sdlRenderer;
    SDL_SetRenderDrawBlendMode(AsRenderer(sdlRenderer), SDL_BLENDMODE_BLEND);
    return p;
}

Painter::~Painter() {
    // The order matters: textures belong to the renderer, and the software renderer draws into the
    // surface, so each goes before what it depends on.
    DropTextures();
    if (_ownsRenderer && _renderer) SDL_DestroyRenderer(AsRenderer(_renderer));
    if (_surface) SDL_FreeSurface(static_cast<SDL_Surface*>(_surface));
}

void Painter::DropTextures() {
    for (auto& [key, t] : _textures)
        if (t.texture) SDL_DestroyTexture(AsTexture(t.texture));
    // Forgetting the entries, not only their textures, makes the next use of each drawing or text
    // build it again for the current renderer.
    _textures.clear();
    _pixels = 0;
}

void Painter::BeginFrame(int width, int height, Rgba8 background) {
    // The frame number is the cache's clock: entries are stamped with it when used, and EndFrame
    // measures their age against it.
    ++_frame;
    if (_ownsRenderer && (!_renderer || width != _width || height != _height)) {
        // An off-screen painter makes its image and software renderer at the frame's size.
        DropTextures();
        if (_renderer) SDL_DestroyRenderer(AsRenderer(_renderer));
        if (_surface) SDL_FreeSurface(static_cast<SDL_Surface*>(_surface));
        _renderer = nullptr;
        _surface =
            SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
        if (_surface) _renderer = SDL_CreateSoftwareRenderer(static_cast<SDL_Surface*>(_surface));
        _ownsRenderer = true;
        // The raster writes straight into the surface's memory, so it must be attached again
        // whenever the surface is replaced, and detached when there is nothing to draw on. Its
        // width then doubles as the flag for the direct path.
        if (auto* s = static_cast<SDL_Surface*>(_surface); s && _renderer)
            _raster.Attach(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch);
        else _raster.Attach(nullptr, 0, 0, 0);
        // With _renderer left null, drawing calls do nothing and the next BeginFrame tries again,
        // whatever its size.
        if (!_renderer) {
            Log::Error(std::string("nothing can be drawn: the software renderer did not start (") + SDL_GetError() +
                       ")");
            return;
        }
        SDL_SetRenderDrawBlendMode(AsRenderer(_renderer), SDL_BLENDMODE_BLEND);
    }
    _width = width;
    _height = height;
    if (_raster.Width()) {
        // A backdrop over the whole frame usually comes first: then there is nothing to clear.
        _clearPending = true;
        _background = background;
        return;
    }
    SDL_Renderer* r = AsRenderer(_renderer);
    SDL_SetRenderDrawColor(r, background.r, background.g, background.b, background.a);
    SDL_RenderClear(r);
}

// Tells whether the caller may write pixels through the raster, and prepares the frame for it.
// `hidesFrame` promises that the coming draw opaquely covers the whole frame, so the pending clear
// can be dropped. Call it only when really about to draw: with true and no draw after it, the
// previous frame's pixels would remain.
bool Painter::Direct(bool hidesFrame) {
    if (!_raster.Width()) return false;
    // SDL may hold drawing commands back in a batch. Flushing first keeps them beneath the pixels
    // about to be written directly.
    if (_sdlQueued) SDL_RenderFlush(AsRenderer(_renderer));
    _sdlQueued = false;
    if (_clearPending && !hidesFrame) _raster.Clear(_background);
    _clearPending = false;
    return true;
}

void Painter::KeepPixels(Texture& t, const std::uint32_t* straight, int pitchWords) {
    // Only the raster reads this copy; with a renderer of the caller's, the SDL texture is enough
    // and the memory is saved.
    if (!_raster.Width()) return;
    // Rows are packed without padding here, while the source may step by `pitchWords` pixels,
    // which can be more than the width.
    t.premultiplied.resize(static_cast<std::size_t>(t.width) * t.height);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            t.premultiplied[static_cast<std::size_t>(y) * t.width + x] =
                SurfaceRaster::Premultiply(straight[static_cast<std::ptrdiff_t>(y) * pitchWords + x]);
}

void Painter::EndFrame() {
    // Off-screen, the frame is finished in its image now, not when it is first read.
    Direct();
    // Age alone removes nothing: below the budget even old entries stay. Above it, every entry
    // unused for more than kKeepFrames frames goes, and recent ones stay even if the total is
    // still over.
    if (_pixels <= kPixelBudget) return;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(AsTexture(it->second.texture));
            // _pixels counts pixels, not bytes, and must fall by exactly what ArtTexture or
            // DrawText added for this entry.
            _pixels -= static_cast<std::size_t>(it->second.width) * it->second.height;
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void Painter::Geometry(const void* vertices, int count, const int* indices, int indexCount, void* texture,
                       bool opaque) {
    if (!_renderer || count == 0) return;
    Direct();  // software: the frame is cleared first
    // Shapes blend by the renderer's mode; opaque ones copy, the quicker way.
    if (!texture) SDL_SetRenderDrawBlendMode(AsRenderer(_renderer), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // With a texture, SDL blends by the texture's own mode, so callers passing one set that mode
    // beforehand. Null indices mean the vertices are taken in order, three to a triangle.
    SDL_RenderGeometry(AsRenderer(_renderer), AsTexture(texture), static_cast<const SDL_Vertex*>(vertices), count,
                       indices, indexCount);
    _sdlQueued = true;
}

void Painter::SetDrawColour(Rgba8 colour) {
    SDL_Renderer* r = AsRenderer(_renderer);
    // Opaque fills copy instead of blending: the software renderer's fastest path.
    SDL_SetRenderDrawBlendMode(r, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
}

void Painter::FillRect(float x0, float y0, float x1, float y1, Rgba8 colour) {
    if (!_renderer || colour.a == 0 || x1 <= x0 || y1 <= y0) return;
    // Only an opaque colour over the whole frame may replace the clear; a see-through one needs
    // the background beneath it.
    if (Direct(colour.a == 255 && _raster.Covers(x0, y0, x1, y1))) {
        _raster.FillRect(x0, y0, x1, y1, colour);
        return;
    }
    SetDrawColour(colour);
    const SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRectF(AsRenderer(_renderer), &rect);
}

void Painter::FillRectShaded(float x0, float y0, float x1, float y1, Rgba8 top, Rgba8 bottom) {
    if ((top.a == 0 && bottom.a == 0) || x1 <= x0 || y1 <= y0) return;
    if (Direct()) {
        _raster.FillRectShaded(x0, y0, x1, y1, top, bottom);
        return;
    }
    const SDL_Color t = ToSdl(top), b = ToSdl(bottom);
    // The corners run clockwise from the top left, two in each colour, and the renderer blends
    // between them down the rectangle.
    const SDL_Vertex v[4] = {Vertex({x0, y0}, t), Vertex({x1, y0}, t), Vertex({x1, y1}, b), Vertex({x0, y1}, b)};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Geometry(v, 4, kQuad, 6, nullptr, top.a == 255 && bottom.a == 255);
}

void Painter::SetClip(float x0, float y0, float x1, float y1) {
    if (!_renderer) return;
    // Whole pixels whose centres are inside.
    const int left = static_cast<int>(std::ceil(x0 - 0.5f)), right = static_cast<int>(std::ceil(x1 - 0.5f));
    const int topRow = static_cast<int>(std::ceil(y0 - 0.5f)), bottomRow = static_cast<int>(std::ceil(y1 - 0.5f));
    // SDL wants a size and the raster wants end edges that are excluded. For example, x from 2.4
    // to 5.5 gives left 2 and right 5: pixel 2 has its centre at 2.5, inside, while pixel 5 has
    // its centre on the edge and is left out.
    const SDL_Rect clip{left, topRow, std::max(0, right - left), std::max(0, bottomRow - topRow)};
    SDL_RenderSetClipRect(AsRenderer(_renderer), &clip);
    _raster.SetClip(left, topRow, right, bottomRow);
}

void Painter::ResetClip() {
    if (_renderer) SDL_RenderSetClipRect(AsRenderer(_renderer), nullptr);
    _raster.ResetClip();
}

void Painter::FillEllipse(float cx, float cy, float rx, float ry, Rgba8 colour) {
    if (!_renderer || colour.a == 0 || rx <= 0.0f || ry <= 0.0f) return;
    // One span per pixel row, the row's centre inside the ellipse: spans never overlap, so a
    // see-through colour blends once everywhere.
    std::vector<SDL_FRect>& spans = Spans();
    spans.clear();
    // The first and last rows whose centres can lie inside. With cy 10 and ry 3 they are 7 and 12,
    // whose centres 7.5 and 12.5 are both 2.5 from the middle.
    const int top = static_cast<int>(std::ceil(cy - ry - 0.5f)), bottom = static_cast<int>(std::floor(cy + ry - 0.5f));
    // Limiting the rows to the frame keeps a huge or mostly hidden ellipse from costing more than
    // the rows that show.
    for (int y = std::max(top, 0); y <= std::min(bottom, _height - 1); ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        // Rounding can put an edge row just outside, and the square root below would then get a
        // negative number.
        if (dy * dy > 1.0f) continue;
        const float half = rx * std::sqrt(1.0f - dy * dy);
        // Whole-pixel ends keep the edge hard and the same on both paths. With cx 10 and half 2.4
        // the span runs from 8 to 12, four pixels; a span rounded to nothing is left out.
        const float left = std::round(cx - half), right = std::round(cx + half);
        if (right > left) spans.push_back({left, static_cast<float>(y), right - left, 1.0f});
    }
    if (spans.empty()) return;
    if (Direct()) {
        for (const SDL_FRect& span : spans)
            _raster.FillSpan(static_cast<int>(span.y), static_cast<int>(span.x), static_cast<int>(span.x + span.w),
                             colour);
        return;
    }
    SetDrawColour(colour);
    SDL_RenderFillRectsF(AsRenderer(_renderer), spans.data(), static_cast<int>(spans.size()));
}

// The fan covers the right area for convex outlines given in order around. Four points that form
// an upright rectangle go to FillRect instead, which can also spare the frame's clear.
void Painter::FillPolygon(const std::vector<Vector2>& points, Rgba8 colour) {
    if (points.size() < 3 || colour.a == 0) return;
    if (float box[4]; points.size() == 4 && IsUprightRect(points.data(), box)) {
        FillRect(box[0], box[1], box[2], box[3], colour);
        return;
    }
    if (Direct()) {
        // A fan from the first point: its triangles share edges, so each pixel is drawn once.
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            _raster.FillTriangle(points[0], points[i], points[i + 1], colour);
        return;
    }
    const SDL_Color c = ToSdl(colour);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (Vector2 p : points) v.push_back(Vertex(p, c));
    std::vector<int> index;
    index.reserve((points.size() - 2) * 3);
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4, so n points need 3(n − 2) indices.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) index.insert(index.end(), {0, i, i + 1});
    Geometry(v.data(), static_cast<int>(v.size()), index.data(), static_cast<int>(index.size()), nullptr,
             colour.a == 255);
}

void Painter::FillTriangles(const std::vector<Vector2>& points, Rgba8 colour) {
    if (points.size() < 3 || colour.a == 0) return;
    if (Direct()) {
        for (std::size_t i = 0; i + 2 < points.size(); i += 3)
            _raster.FillTriangle(points[i], points[i + 1], points[i + 2], colour);
        return;
    }
    const SDL_Color c = ToSdl(colour);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (Vector2 p : points) v.push_back(Vertex(p, c));
    // Leftover points that make no full triangle are dropped, as in the loop above: seven points
    // draw two triangles.
    Geometry(v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0, nullptr, colour.a == 255);
}

void Painter::StrokePolyline(const std::vector<Vector2>& points, float width, bool closed, Rgba8 colour) {
    if (points.size() < 2 || colour.a == 0) return;
    const float half = width / 2.0f;
    std::vector<Vector2> quads;
    // A closed line has one more segment, from the last point back to the first, which the modulo
    // below provides.
    const std::size_t n = points.size(), segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % n];
        const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        // Repeated points have no direction, and dividing by their zero length would spoil the
        // corners.
        if (length <= 0.0f) continue;
        // Each segment is a rectangle reaching half the width past its ends, so joints close.
        const Vector2 along{dx / length * half, dy / length * half}, across{-along.y, along.x};
        // From (0, 0) to (10, 0) with width 4, `along` is (2, 0) and `across` is (0, 2), so the
        // rectangle spans x −2 to 12 and y −2 to 2.
        const Vector2 p0 = a - along + across, p1 = b + along + across, p2 = b + along - across,
                      p3 = a - along - across;
        quads.insert(quads.end(), {p0, p1, p2, p0, p2, p3});
    }
    FillTriangles(quads, colour);
}

// The line lies inside the given box. The side strips run only between the top and bottom ones, so
// a see-through colour does not blend twice at the corners: a box 50 tall with width 2 has sides
// from 2 to 48.
void Painter::StrokeRect(float x0, float y0, float x1, float y1, float width, Rgba8 colour) {
    FillRect(x0, y0, x1, y0 + width, colour);
    FillRect(x0, y1 - width, x1, y1, colour);
    FillRect(x0, y0 + width, x0 + width, y1 - width, colour);
    FillRect(x1 - width, y0 + width, x1, y1 - width, colour);
}

// Finds or makes the bitmap of a drawing at one exact size; each size is a separate entry, such as
// "name@64x32". The pointer leads into the cache, so use it at once and do not keep it past the
// frame, since EndFrame and BeginFrame may erase entries.
Painter::Texture* Painter::ArtTexture(std::string_view name, int width, int height) {
    if (!_renderer || width <= 0 || height <= 0) return nullptr;
    std::string key;
    key.reserve(name.size() + 16);
    key.append(name).append("@").append(std::to_string(width)).append("x").append(std::to_string(height));
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUsed = _frame;
        return it->second.texture ? &it->second : nullptr;
    }
    // An unknown name is not cached, so it is looked up again on each call.
    if (!SvgArt::Has(name)) return nullptr;
    SvgArt::Pixels pixels;
    Texture t;
    t.lastUsed = _frame;
    if (SvgArt::Render(name, width, height, pixels)) {
        SDL_Texture* texture =
            SDL_CreateTexture(AsRenderer(_renderer), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, pixels.argb.data(), width * 4);
            t.texture = texture;
            t.width = width;
            t.height = height;
            t.opaque = pixels.opaque;
            KeepPixels(t, pixels.argb.data(), width);
            _pixels += static_cast<std::size_t>(width) * height;
        }
    }
    // A failed drawing is kept too, as nothing, so it is not tried every frame.
    auto& kept = _textures[key] = t;
    return kept.texture ? &kept : nullptr;
}

// Draws part of a drawing onto four corners, given in order from the picture's top left, top
// right, bottom right and bottom left. `uv` holds left, top, width and height as fractions of the
// picture. False means there was no picture to draw; a fully transparent tint still returns true.
bool Painter::DrawArt(std::string_view name, int textureWidth, int textureHeight, const Vector2 (&corners)[4],
                      Rgba8 tint, const float (&uv)[4]) {
    Texture* t = ArtTexture(name, textureWidth, textureHeight);
    if (!t) return false;
    if (tint.a == 0) return true;
    SDL_Texture* texture = AsTexture(t->texture);
    // Copying without blending is right only when neither the picture nor the tint lets anything
    // through.
    SDL_SetTextureBlendMode(texture, t->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const float u0 = uv[0], v0 = uv[1], u1 = uv[0] + uv[2], v1 = uv[1] + uv[3];
    // The upright test comes first, because Direct may drop the pending clear on the strength of
    // `box`, which is only filled in by that test.
    if (float box[4]; IsUprightRect(corners, box, false) &&
                      Direct(t->opaque && tint.a == 255 && _raster.Covers(box[0], box[1], box[2], box[3]))) {
        _raster.Copy(t->Picture(), u0 * t->width, v0 * t->height, uv[2] * t->width, uv[3] * t->height, box[0], box[1],
                     box[2], box[3], tint, corners[0].x > corners[1].x, corners[0].y > corners[3].y);
        return true;
    }
    if (float box[4]; IsUprightRect(corners, box, false)) {
        // Upright: a plain copy, mirrored where the corners are (the software renderer blits it).
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // SDL takes its source in whole texels, so the part is rounded and kept at least one texel
        // wide and high. A uv of 0.25 and 0.5 across 64 texels starts at 16 and is 32 wide.
        const SDL_Rect source{static_cast<int>(std::lround(u0 * t->width)),
                              static_cast<int>(std::lround(v0 * t->height)),
                              std::max(1, static_cast<int>(std::lround(uv[2] * t->width))),
                              std::max(1, static_cast<int>(std::lround(uv[3] * t->height)))};
        const SDL_FRect target{box[0], box[1], box[2] - box[0], box[3] - box[1]};
        int flip = SDL_FLIP_NONE;
        if (corners[0].x > corners[1].x) flip |= SDL_FLIP_HORIZONTAL;
        if (corners[0].y > corners[3].y) flip |= SDL_FLIP_VERTICAL;
        SDL_RenderCopyExF(AsRenderer(_renderer), texture, &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        _sdlQueued = true;
        // The tint is state of the cached texture, so it is put back to plain white for whoever
        // draws it next.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return true;
    }
    if (Direct()) {
        // Turned: two triangles sharing the diagonal.
        const float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
        // Corner i of the target takes texel i. The raster counts in texels, hence the
        // multiplication by the size, whereas the SDL vertices below keep fractions.
        const Vector2 texels[4] = {{u0 * w, v0 * h}, {u1 * w, v0 * h}, {u1 * w, v1 * h}, {u0 * w, v1 * h}};
        _raster.CopyTriangle(t->Picture(), {corners[0], corners[1], corners[2]}, {texels[0], texels[1], texels[2]},
                             tint);
        _raster.CopyTriangle(t->Picture(), {corners[0], corners[2], corners[3]}, {texels[0], texels[2], texels[3]},
                             tint);
        return true;
    }
    const SDL_Color c = ToSdl(tint);
    const SDL_Vertex v[4] = {Vertex(corners[0], c, {u0, v0}), Vertex(corners[1], c, {u1, v0}),
                             Vertex(corners[2], c, {u1, v1}), Vertex(corners[3], c, {u0, v1})};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Geometry(v, 4, kQuad, 6, texture);
    return true;
}

bool Painter::DrawArtMesh(std::string_view name, int textureWidth, int textureHeight,
                          const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                          const std::vector<int>& triangles, Rgba8 tint) {
    Texture* t = ArtTexture(name, textureWidth, textureHeight);
    if (!t) return false;
    // Points without matching uvs cannot be mapped, so nothing is drawn, but the result is still
    // true because the picture exists.
    if (tint.a == 0 || points.empty() || uvs.size() != points.size()) return true;
    const int n = static_cast<int>(points.size());
    // Indices come from the caller. A triangle naming a point outside the list is skipped alone
    // and the rest of the mesh still draws.
    auto valid = [n](int a, int b, int d) { return a >= 0 && b >= 0 && d >= 0 && a < n && b < n && d < n; };
    if (Direct()) {
        const float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], d = triangles[i + 2];
            if (!valid(a, b, d)) continue;
            auto texel = [&](int k) { return Vector2{uvs[k].x * w, uvs[k].y * h}; };
            _raster.CopyTriangle(t->Picture(), {points[a], points[b], points[d]}, {texel(a), texel(b), texel(d)}, tint);
        }
        return true;
    }
    SDL_Texture* texture = AsTexture(t->texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Color c = ToSdl(tint);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) v.push_back(Vertex(points[i], c, uvs[i]));
    std::vector<int> index;
    index.reserve(triangles.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], d = triangles[i + 2];
        if (!valid(a, b, d)) continue;
        index.insert(index.end(), {a, b, d});
    }
    Geometry(v.data(), static_cast<int>(v.size()), index.data(), static_cast<int>(index.size()), texture);
    return true;
}

// Lays text out once into a bitmap, caches it, and afterwards only copies it. The position, `dx`,
// `dy` and alpha are not in the key, so moving or fading text reuses the bitmap; a change of
// wording, box size, style or colour makes a new one.
void Painter::DrawText(TextRasterizer& text, std::string_view shown, float x0, float y0, float x1, float y1,
                       const TextStyle& style, Rgba8 colour, float dx, float dy) {
    if (!_renderer || shown.empty() || colour.a == 0) return;
    const int boxW = std::max(0, static_cast<int>(std::lround(x1 - x0)));
    const int boxH = std::max(0, static_cast<int>(std::lround(y1 - y0)));
    // Text may stand out of its box, as on the phone: the block is drawn with room around it.
    const int pad = static_cast<int>(std::ceil(std::max(style.pixelSize, 1.0f)));
    // The padding is one text size on each side: a 100 × 30 box with 20 pixel text gets a 140 × 70
    // bitmap, cut at the largest side allowed.
    const int w = std::min(boxW + 2 * pad, SvgArt::kMaxSide), h = std::min(boxH + 2 * pad, SvgArt::kMaxSide);
    // The glyphs keep their colour (copies without a colour change are the quick ones); only a
    // fading alpha is applied when drawn.
    std::string& key = _key;
    key.assign("\x01text\x1f").append(shown).append("\x1f");
    // Text sizes count in eighths of a pixel, so 12.25 and 12.3 both become 98 and share a bitmap
    // drawn at whichever came first. Anything new that changes the look of the glyphs must join
    // this list.
    for (int n : {boxW, boxH, static_cast<int>(style.pixelSize * 8.0f), static_cast<int>(style.minPixelSize * 8.0f),
                  static_cast<int>(style.anchor), style.bold ? 1 : 0, style.wrap ? 1 : 0, style.autoSize ? 1 : 0,
                  colour.r << 16 | colour.g << 8 | colour.b})
        key.append(std::to_string(n)).append(",");
    Texture* t = nullptr;
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUsed = _frame;
        t = &it->second;
    } else {
        _scratch.Resize(w, h);
        // Empty pixels hold the text's own colour at zero alpha, so soft glyph edges have no
        // foreign colour to mix with.
        _scratch.Clear({colour.r, colour.g, colour.b, 0});
        text.Draw(_scratch, shown, static_cast<float>(pad), static_cast<float>(pad), static_cast<float>(pad + boxW),
                  static_cast<float>(pad + boxH), style, {colour.r, colour.g, colour.b, 255});
        Texture made;
        made.lastUsed = _frame;
        // Only the inked part is kept, so that copies blend no empty pixels.
        int left = w, top = h, right = -1, bottom = -1;
        const std::uint8_t* alpha = _scratch.Bytes() + 3;  // R G B A bytes
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x, alpha += 4)
                if (*alpha != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        // Both ends are inked, hence the plus one. If nothing was inked, `right` is still −1 and
        // these sizes mean nothing; no texture is made from them.
        const int inkW = right - left + 1, inkH = bottom - top + 1;
        // In the frame's own layout, so that copies need no reordering of channels.
        SDL_Texture* texture = right < 0 ? nullptr
                                         : SDL_CreateTexture(AsRenderer(_renderer), SDL_PIXELFORMAT_ARGB8888,
                                                             SDL_TEXTUREACCESS_STATIC, inkW, inkH);
        if (texture) {
            std::vector<std::uint32_t> argb(static_cast<std::size_t>(inkW) * inkH);
            // Starts at the first inked pixel but steps by the full scratch row, four bytes to a
            // pixel, which cuts the inked part out of the larger bitmap.
            SDL_ConvertPixels(inkW, inkH, SDL_PIXELFORMAT_RGBA32, _scratch.Bytes() + (top * w + left) * 4, w * 4,
                              SDL_PIXELFORMAT_ARGB8888, argb.data(), inkW * 4);
            SDL_UpdateTexture(texture, nullptr, argb.data(), inkW * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            made.texture = texture;
            made.width = inkW;
            made.height = inkH;
            KeepPixels(made, argb.data(), inkW);
            // Kept relative to the box, not the padded bitmap. With padding 20, ink starting at
            // column 23 gives 3, and ink at column 15 gives −5, to the left of the box.
            made.left = left - pad;
            made.top = top - pad;
            _pixels += static_cast<std::size_t>(inkW) * inkH;
        }
        // Stored even without a texture, so text that leaves no ink, such as spaces, is not laid
        // out again each frame.
        t = &(_textures[key] = made);
    }
    if (!t->texture) return;
    SDL_Texture* texture = AsTexture(t->texture);
    // The position is rounded to whole pixels before the offset is added, so glyphs are copied one
    // to one and stay sharp while moving.
    const SDL_Rect at{static_cast<int>(std::lround(x0 + dx)) + t->left, static_cast<int>(std::lround(y0 + dy)) + t->top,
                      t->width, t->height};
    if (Direct()) {
        const auto tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
        const auto x = static_cast<float>(at.x), y = static_cast<float>(at.y);
        // White leaves the glyph colour alone; only the alpha fades the bitmap, which was drawn
        // fully opaque.
        _raster.Copy(t->Picture(), 0, 0, tw, th, x, y, x + tw, y + th, {255, 255, 255, colour.a});
        return;
    }
    // Set on every draw because the texture remembers the alpha of its last use.
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderCopy(AsRenderer(_renderer), texture, nullptr, &at);
}

// Copies the off-screen frame out as R G B A bytes, resizing `out` if needed. Without a surface,
// as with a caller's renderer, `out` is left as it was.
void Painter::ReadPixels(RasterImage& out) {
    auto* surface = static_cast<SDL_Surface*>(_surface);
    if (!surface || !_renderer) return;
    // Carries out a clear still pending and flushes queued SDL work, so the surface holds the
    // whole frame before it is read.
    Direct();
    if (out.Width() != surface->w || out.Height() != surface->h) out.Resize(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.MutableBytes(), surface->w * 4);
}

void Painter::Present() {
    // An off-screen frame has no window of its own; ShowIn puts it on one.
    if (_renderer && !_surface) SDL_RenderPresent(AsRenderer(_renderer));
}

Painter::Box Painter::Letterbox(int areaWidth, int areaHeight, int frameWidth, int frameHeight) {
    // An area or frame without size, such as a minimised window, gives the default box and avoids
    // dividing by zero.
    if (areaWidth <= 0 || areaHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {};
    // A 400 × 800 frame in a 1000 × 600 area is limited by height: it becomes 300 × 600 at x 350,
    // y 0. The sides are compared as 64-bit products, which neither round nor overflow.
    Box box;
    // The side that fits first sets the scale; the other is rounded and centred.
    if (static_cast<std::int64_t>(areaWidth) * frameHeight <= static_cast<std::int64_t>(areaHeight) * frameWidth) {
        box.width = areaWidth;
        box.height =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(areaWidth) * frameHeight / frameWidth)));
    } else {
        box.height = areaHeight;
        box.width =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(areaHeight) * frameWidth / frameHeight)));
    }
    box.x = (areaWidth - box.width) / 2;
    box.y = (areaHeight - box.height) / 2;
    return box;
}

bool Painter::ShowIn(void* sdlWindow) {
    auto* frame = static_cast<SDL_Surface*>(_surface);
    SDL_Window* window = static_cast<SDL_Window*>(sdlWindow);
    // Asked for on every call, because SDL makes a new window surface when the window is resized
    // and the old pointer is then invalid.
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!frame || !target) return false;
    Direct();
    // The frame replaces what the window shows; blending would let old window pixels through
    // wherever its alpha is below 255.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    const Box box = Letterbox(target->w, target->h, frame->w, frame->h);
    SDL_Rect at{box.x, box.y, box.width, box.height};
    if (box.width == frame->w && box.height == frame->h) {
        // At equal size the frame covers the whole window, so black is filled in only when bars
        // remain around it.
        if (box.width != target->w || box.height != target->h) SDL_FillRect(target, nullptr, 0);
        SDL_BlitSurface(frame, nullptr, target, &at);
    } else {
        SDL_FillRect(target, nullptr, 0);
        SDL_BlitScaled(frame, nullptr, target, &at);
    }
    return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace Engine
