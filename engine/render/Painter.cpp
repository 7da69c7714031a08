#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SvgArt.h"
#include "engine/render/TextRasterizer.h"

namespace Engine {

namespace {

constexpr float kTwoPi = 6.2831853f;

SDL_Renderer* AsRenderer(void* p) { return static_cast<SDL_Renderer*>(p); }
SDL_Texture* AsTexture(void* p) { return static_cast<SDL_Texture*>(p); }

SDL_Color ToSdl(Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

SDL_Vertex Vertex(Vector2 p, SDL_Color c, Vector2 uv = {}) { return {{p.x, p.y}, c, {uv.x, uv.y}}; }

// Enough segments that an ellipse's edge looks round at its size.
int SegmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.75f), 12, 96); }

}  // namespace

std::unique_ptr<Painter> Painter::OffScreen() {
    std::unique_ptr<Painter> p(new Painter());
    p->_ownsRenderer = true;
    return p;
}

std::unique_ptr<Painter> Painter::ForRenderer(void* sdlRenderer) {
    std::unique_ptr<Painter> p(new Painter());
    p->_renderer = sdlRenderer;
    SDL_SetRenderDrawBlendMode(AsRenderer(sdlRenderer), SDL_BLENDMODE_BLEND);
    return p;
}

Painter::~Painter() {
    DropTextures();
    if (_ownsRenderer && _renderer) SDL_DestroyRenderer(AsRenderer(_renderer));
    if (_surface) SDL_FreeSurface(static_cast<SDL_Surface*>(_surface));
}

void Painter::DropTextures() {
    for (auto& [key, t] : _textures)
        if (t.texture) SDL_DestroyTexture(AsTexture(t.texture));
    _textures.clear();
    _pixels = 0;
}

void Painter::BeginFrame(int width, int height, Rgba8 background) {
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
        if (!_renderer) {
            Log::Error(std::string("nothing can be drawn: the software renderer did not start (") + SDL_GetError() +
                       ")");
            return;
        }
        SDL_SetRenderDrawBlendMode(AsRenderer(_renderer), SDL_BLENDMODE_BLEND);
    }
    _width = width;
    _height = height;
    SDL_Renderer* r = AsRenderer(_renderer);
    SDL_SetRenderDrawColor(r, background.r, background.g, background.b, background.a);
    SDL_RenderClear(r);
}

void Painter::EndFrame() {
    if (_pixels <= kPixelBudget) return;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(AsTexture(it->second.texture));
            _pixels -= static_cast<std::size_t>(it->second.width) * it->second.height;
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void Painter::Geometry(const void* vertices, int count, const int* indices, int indexCount, void* texture) {
    if (!_renderer || count == 0) return;
    SDL_RenderGeometry(AsRenderer(_renderer), AsTexture(texture), static_cast<const SDL_Vertex*>(vertices), count,
                       indices, indexCount);
}

void Painter::FillRect(float x0, float y0, float x1, float y1, Rgba8 colour) {
    if (colour.a == 0 || x1 <= x0 || y1 <= y0) return;
    FillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, colour);
}

void Painter::FillRectShaded(float x0, float y0, float x1, float y1, Rgba8 top, Rgba8 bottom) {
    if ((top.a == 0 && bottom.a == 0) || x1 <= x0 || y1 <= y0) return;
    const SDL_Color t = ToSdl(top), b = ToSdl(bottom);
    const SDL_Vertex v[4] = {Vertex({x0, y0}, t), Vertex({x1, y0}, t), Vertex({x1, y1}, b), Vertex({x0, y1}, b)};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Geometry(v, 4, kQuad, 6, nullptr);
}

void Painter::SetClip(float x0, float y0, float x1, float y1) {
    if (!_renderer) return;
    // Whole pixels whose centres are inside.
    const int left = static_cast<int>(std::ceil(x0 - 0.5f)), right = static_cast<int>(std::ceil(x1 - 0.5f));
    const int topRow = static_cast<int>(std::ceil(y0 - 0.5f)), bottomRow = static_cast<int>(std::ceil(y1 - 0.5f));
    const SDL_Rect clip{left, topRow, std::max(0, right - left), std::max(0, bottomRow - topRow)};
    SDL_RenderSetClipRect(AsRenderer(_renderer), &clip);
}

void Painter::ResetClip() {
    if (_renderer) SDL_RenderSetClipRect(AsRenderer(_renderer), nullptr);
}

void Painter::FillEllipse(float cx, float cy, float rx, float ry, Rgba8 colour) {
    if (colour.a == 0 || rx <= 0.0f || ry <= 0.0f) return;
    const int n = SegmentsFor(std::max(rx, ry));
    std::vector<Vector2> ring;
    ring.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        ring.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    FillPolygon(ring, colour);
}

void Painter::FillPolygon(const std::vector<Vector2>& points, Rgba8 colour) {
    if (points.size() < 3 || colour.a == 0) return;
    const SDL_Color c = ToSdl(colour);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (Vector2 p : points) v.push_back(Vertex(p, c));
    std::vector<int> index;
    index.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) index.insert(index.end(), {0, i, i + 1});
    Geometry(v.data(), static_cast<int>(v.size()), index.data(), static_cast<int>(index.size()), nullptr);
}

void Painter::FillTriangles(const std::vector<Vector2>& points, Rgba8 colour) {
    if (points.size() < 3 || colour.a == 0) return;
    const SDL_Color c = ToSdl(colour);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (Vector2 p : points) v.push_back(Vertex(p, c));
    Geometry(v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0, nullptr);
}

void Painter::StrokePolyline(const std::vector<Vector2>& points, float width, bool closed, Rgba8 colour) {
    if (points.size() < 2 || colour.a == 0) return;
    const float half = width / 2.0f;
    std::vector<Vector2> quads;
    const std::size_t n = points.size(), segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % n];
        const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if (length <= 0.0f) continue;
        // Each segment is a rectangle reaching half the width past its ends, so joints close.
        const Vector2 along{dx / length * half, dy / length * half}, across{-along.y, along.x};
        const Vector2 p0 = a - along + across, p1 = b + along + across, p2 = b + along - across,
                      p3 = a - along - across;
        quads.insert(quads.end(), {p0, p1, p2, p0, p2, p3});
    }
    FillTriangles(quads, colour);
}

void Painter::StrokeRect(float x0, float y0, float x1, float y1, float width, Rgba8 colour) {
    FillRect(x0, y0, x1, y0 + width, colour);
    FillRect(x0, y1 - width, x1, y1, colour);
    FillRect(x0, y0 + width, x0 + width, y1 - width, colour);
    FillRect(x1 - width, y0 + width, x1, y1 - width, colour);
}

Painter::Texture* Painter::ArtTexture(std::string_view name, int width, int height) {
    if (!_renderer || width <= 0 || height <= 0) return nullptr;
    std::string key;
    key.reserve(name.size() + 16);
    key.append(name).append("@").append(std::to_string(width)).append("x").append(std::to_string(height));
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUsed = _frame;
        return it->second.texture ? &it->second : nullptr;
    }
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
            _pixels += static_cast<std::size_t>(width) * height;
        }
    }
    // A failed drawing is kept too, as nothing, so it is not tried every frame.
    auto& kept = _textures[key] = t;
    return kept.texture ? &kept : nullptr;
}

bool Painter::DrawArt(std::string_view name, int textureWidth, int textureHeight, const Vector2 (&corners)[4],
                      Rgba8 tint, const float (&uv)[4]) {
    Texture* t = ArtTexture(name, textureWidth, textureHeight);
    if (!t) return false;
    if (tint.a == 0) return true;
    SDL_Texture* texture = AsTexture(t->texture);
    SDL_SetTextureBlendMode(texture, t->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Color c = ToSdl(tint);
    const float u0 = uv[0], v0 = uv[1], u1 = uv[0] + uv[2], v1 = uv[1] + uv[3];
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
    if (tint.a == 0 || points.empty() || uvs.size() != points.size()) return true;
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
        const int n = static_cast<int>(points.size());
        if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) continue;
        index.insert(index.end(), {a, b, d});
    }
    Geometry(v.data(), static_cast<int>(v.size()), index.data(), static_cast<int>(index.size()), texture);
    return true;
}

void Painter::DrawText(TextRasterizer& text, std::string_view shown, float x0, float y0, float x1, float y1,
                       const TextStyle& style, Rgba8 colour, float dx, float dy) {
    if (!_renderer || shown.empty() || colour.a == 0) return;
    const int boxW = std::max(0, static_cast<int>(std::lround(x1 - x0)));
    const int boxH = std::max(0, static_cast<int>(std::lround(y1 - y0)));
    // Text may stand out of its box, as on the phone: the block is drawn with room around it.
    const int pad = static_cast<int>(std::ceil(std::max(style.pixelSize, 1.0f)));
    const int w = std::min(boxW + 2 * pad, SvgArt::kMaxSide), h = std::min(boxH + 2 * pad, SvgArt::kMaxSide);
    std::string key = "\x01text\x1f";
    key.append(shown).append("\x1f");
    for (int n : {boxW, boxH, static_cast<int>(style.pixelSize * 8.0f), static_cast<int>(style.minPixelSize * 8.0f),
                  static_cast<int>(style.anchor), style.bold ? 1 : 0, style.wrap ? 1 : 0, style.autoSize ? 1 : 0})
        key.append(std::to_string(n)).append(",");
    Texture* t = nullptr;
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUsed = _frame;
        t = &it->second;
    } else {
        // White glyphs on clear white: the texture's alpha is the coverage, its colour the tint.
        _scratch.Resize(w, h);
        _scratch.Clear({255, 255, 255, 0});
        text.Draw(_scratch, shown, static_cast<float>(pad), static_cast<float>(pad), static_cast<float>(pad + boxW),
                  static_cast<float>(pad + boxH), style, {255, 255, 255, 255});
        Texture made;
        made.lastUsed = _frame;
        SDL_Texture* texture =
            SDL_CreateTexture(AsRenderer(_renderer), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, _scratch.Bytes(), w * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            made.texture = texture;
            made.width = w;
            made.height = h;
            _pixels += static_cast<std::size_t>(w) * h;
        }
        t = &(_textures[key] = made);
    }
    if (!t->texture) return;
    SDL_Texture* texture = AsTexture(t->texture);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    const SDL_Rect at{static_cast<int>(std::lround(x0 + dx)) - pad, static_cast<int>(std::lround(y0 + dy)) - pad,
                      t->width, t->height};
    SDL_RenderCopy(AsRenderer(_renderer), texture, nullptr, &at);
}

void Painter::ReadPixels(RasterImage& out) {
    auto* surface = static_cast<SDL_Surface*>(_surface);
    if (!surface || !_renderer) return;
    SDL_RenderFlush(AsRenderer(_renderer));
    if (out.Width() != surface->w || out.Height() != surface->h) out.Resize(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.MutableBytes(), surface->w * 4);
}

void Painter::Present() {
    if (_renderer && !_surface) SDL_RenderPresent(AsRenderer(_renderer));
}

}  // namespace Engine
