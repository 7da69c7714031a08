#include "engine/render/RasterImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

std::uint8_t ToByte(float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

// x * y / 255, rounded, for bytes.
inline unsigned Mul255(unsigned x, unsigned y) {
    unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// The first pixel whose centre is at or right of `edge`.
inline int FirstCentreAtOrAfter(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

}  // namespace

Rgba8 Rgba8::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

RasterImage::RasterImage(int width, int height) { Resize(width, height); }

void RasterImage::Resize(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    _bytes.assign(static_cast<std::size_t>(_width) * _height * 4, 0);
}

Rgba8 RasterImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const std::uint8_t* p = &_bytes[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void RasterImage::Clear(Rgba8 colour) {
    if (_bytes.empty()) return;
    std::uint8_t px[4] = {colour.r, colour.g, colour.b, colour.a};
    for (std::size_t i = 0; i < 4; ++i) _bytes[i] = px[i];
    // Doubling copies fill the buffer in O(log n) memcpy calls.
    std::size_t filled = 4;
    while (filled < _bytes.size()) {
        std::size_t n = std::min(filled, _bytes.size() - filled);
        std::memcpy(&_bytes[filled], &_bytes[0], n);
        filled += n;
    }
}

void RasterImage::BlendSpan(int y, int x0, int x1, Rgba8 c) {
    if (x0 >= x1 || c.a == 0) return;
    std::uint8_t* p = &_bytes[(static_cast<std::size_t>(y) * _width + x0) * 4];
    std::uint8_t* end = p + static_cast<std::size_t>(x1 - x0) * 4;
    if (c.a == 255) {
        for (; p != end; p += 4) {
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
        return;
    }
    const unsigned a = c.a, ia = 255 - a;
    const unsigned sr = c.r * a, sg = c.g * a, sb = c.b * a;
    for (; p != end; p += 4) {
        unsigned r = sr + p[0] * ia + 128, g = sg + p[1] * ia + 128, b = sb + p[2] * ia + 128;
        p[0] = static_cast<std::uint8_t>((r + (r >> 8)) >> 8);
        p[1] = static_cast<std::uint8_t>((g + (g >> 8)) >> 8);
        p[2] = static_cast<std::uint8_t>((b + (b >> 8)) >> 8);
        p[3] = static_cast<std::uint8_t>(a + Mul255(p[3], ia));
    }
}

void RasterImage::FillRect(float x0, float y0, float x1, float y1, Rgba8 colour) {
    int ix0 = std::max(0, FirstCentreAtOrAfter(std::min(x0, x1)));
    int ix1 = std::min(_width, FirstCentreAtOrAfter(std::max(x0, x1)));
    int iy0 = std::max(0, FirstCentreAtOrAfter(std::min(y0, y1)));
    int iy1 = std::min(_height, FirstCentreAtOrAfter(std::max(y0, y1)));
    for (int y = iy0; y < iy1; ++y) BlendSpan(y, ix0, ix1, colour);
}

void RasterImage::StrokeRect(float x0, float y0, float x1, float y1, float width, Rgba8 colour) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    float w = std::min({width, (x1 - x0) / 2.0f, (y1 - y0) / 2.0f});
    if (w <= 0.0f) return;
    FillRect(x0, y0, x1, y0 + w, colour);
    FillRect(x0, y1 - w, x1, y1, colour);
    FillRect(x0, y0 + w, x0 + w, y1 - w, colour);
    FillRect(x1 - w, y0 + w, x1, y1 - w, colour);
}

void RasterImage::FillEllipse(float cx, float cy, float rx, float ry, Rgba8 colour) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx <= 0.0f || ry <= 0.0f) return;
    int iy0 = std::max(0, FirstCentreAtOrAfter(cy - ry));
    int iy1 = std::min(_height, FirstCentreAtOrAfter(cy + ry));
    for (int y = iy0; y < iy1; ++y) {
        float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        float k = 1.0f - dy * dy;
        if (k <= 0.0f) continue;
        float dx = rx * std::sqrt(k);
        int x0 = std::max(0, FirstCentreAtOrAfter(cx - dx));
        int x1 = std::min(_width, FirstCentreAtOrAfter(cx + dx));
        BlendSpan(y, x0, x1, colour);
    }
}

void RasterImage::FillPolygon(const std::vector<Vector2>& points, Rgba8 colour) {
    const std::size_t n = points.size();
    if (n < 3 || colour.a == 0) return;
    float minY = points[0].y, maxY = points[0].y;
    for (const Vector2& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int iy0 = std::max(0, FirstCentreAtOrAfter(minY));
    int iy1 = std::min(_height, FirstCentreAtOrAfter(maxY));
    std::vector<float> crossings;
    crossings.reserve(8);
    for (int y = iy0; y < iy1; ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vector2 a = points[j], b = points[i];
            // Half-open in y so that a vertex on the scan line counts once.
            if ((a.y <= sy) == (b.y <= sy)) continue;
            crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            int x0 = std::max(0, FirstCentreAtOrAfter(crossings[k]));
            int x1 = std::min(_width, FirstCentreAtOrAfter(crossings[k + 1]));
            BlendSpan(y, x0, x1, colour);
        }
    }
}

void RasterImage::StrokePolyline(const std::vector<Vector2>& points, float width, bool closed, Rgba8 colour) {
    if (points.size() < 2 || width <= 0.0f) return;
    const float h = width / 2.0f;
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % points.size()];
        Vector2 d = b - a;
        float len = d.Magnitude();
        if (len < 1e-4f) continue;
        Vector2 nrm{-d.y / len * h, d.x / len * h};
        FillPolygon({a + nrm, b + nrm, b - nrm, a - nrm}, colour);
    }
}

void RasterImage::BlendMask(int x, int y, int maskWidth, int maskHeight, const std::uint8_t* mask, int pitch,
                            Rgba8 colour) {
    if (!mask || colour.a == 0) return;
    int cx0 = std::max(0, x), cx1 = std::min(_width, x + maskWidth);
    int cy0 = std::max(0, y), cy1 = std::min(_height, y + maskHeight);
    for (int py = cy0; py < cy1; ++py) {
        const std::uint8_t* m = mask + static_cast<std::ptrdiff_t>(py - y) * pitch;
        std::uint8_t* p = &_bytes[(static_cast<std::size_t>(py) * _width + cx0) * 4];
        for (int px = cx0; px < cx1; ++px, p += 4) {
            unsigned a = Mul255(m[px - x], colour.a);
            if (a == 0) continue;
            unsigned ia = 255 - a;
            p[0] = static_cast<std::uint8_t>(Mul255(colour.r, a) + Mul255(p[0], ia));
            p[1] = static_cast<std::uint8_t>(Mul255(colour.g, a) + Mul255(p[1], ia));
            p[2] = static_cast<std::uint8_t>(Mul255(colour.b, a) + Mul255(p[2], ia));
            p[3] = static_cast<std::uint8_t>(a + Mul255(p[3], ia));
        }
    }
}

}  // namespace Engine
