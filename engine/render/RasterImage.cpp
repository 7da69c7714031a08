/*
 * Draws flat shapes into a 32-bit pixel buffer on the CPU, blending source over destination. The
 * shape methods turn geometry into horizontal runs of pixels, cut them to the clip, and hand them
 * to BlendSpan, which writes without bounds checks; BlendMask does its own clipping and blends
 * pixel by pixel. Strokes are built from the fills: StrokeRect from rectangles, StrokePolyline
 * from one polygon per segment. The clip is kept inside the image by Resize, SetClip and
 * ResetClip, and the writes depend on that.
 */
#include "engine/render/RasterImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds away from zero to 128.
std::uint8_t ToByte(float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

// x * y / 255, rounded, for bytes.
inline unsigned Mul255(unsigned x, unsigned y) {
    // Divides by 255 without a division: for 255 × 255, t is 65153, adding t >> 8 (254) gives
    // 65407, and the last shift yields exactly 255.
    unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Picks two bytes with an empty byte above each, so a byte times a byte fits its lane without
// spilling into the next.
constexpr std::uint32_t kLanes = 0x00FF00FFu;

inline std::uint32_t Pack(Rgba8 c) {
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

/// A colour ready to blend at coverage `a`: its red-blue and green-alpha lanes times `a`, with
/// the alpha lane at 255 so that the result's alpha is a + dst.a × (1 − a).
struct Source {
    std::uint32_t rb, ga, inverse;
    // The colour's own alpha is ignored here; callers pass it, or mask coverage times it, as `a`.
    Source(Rgba8 c, unsigned a)
        : rb((static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.b) << 16) * a),
          ga((static_cast<std::uint32_t>(c.g) | 255u << 16) * a),
          inverse(255u - a) {}
};

// Source over destination for two 8-bit lanes at a time, rounded as x × y / 255.
inline std::uint32_t Blend(std::uint32_t dst, const Source& s) {
    // The two weights add up to 255, so a lane stays at or below 65025, and with the rounding
    // terms at or below 65407: no carry reaches the neighbouring lane.
    std::uint32_t rb = s.rb + (dst & kLanes) * s.inverse + 0x00800080u;
    std::uint32_t ga = s.ga + ((dst >> 8) & kLanes) * s.inverse + 0x00800080u;
    // The same division as Mul255, on both lanes at once; the masks drop bits that the shifts
    // bring down from the upper lane.
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    ga = ((ga + ((ga >> 8) & kLanes)) >> 8) & kLanes;
    return rb | ga << 8;
}

// The first pixel whose centre is at or right of `edge`.
inline int FirstCentreAtOrAfter(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

}  // namespace

Rgba8 Rgba8::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

RasterImage::RasterImage(int width, int height) { Resize(width, height); }

// Negative sizes become 0 and the pixels become transparent black. The clip is reset because an
// old, larger one would let spans write past the new buffer.
void RasterImage::Resize(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    _pixels.assign(static_cast<std::size_t>(_width) * _height, 0u);
    ResetClip();
}

// Corners may come in either order. The new clip replaces the previous one rather than narrowing
// it, and clamping keeps it within the image.
void RasterImage::SetClip(float x0, float y0, float x1, float y1) {
    _clipX0 = std::clamp(FirstCentreAtOrAfter(std::min(x0, x1)), 0, _width);
    _clipX1 = std::clamp(FirstCentreAtOrAfter(std::max(x0, x1)), 0, _width);
    _clipY0 = std::clamp(FirstCentreAtOrAfter(std::min(y0, y1)), 0, _height);
    _clipY1 = std::clamp(FirstCentreAtOrAfter(std::max(y0, y1)), 0, _height);
}

void RasterImage::ResetClip() {
    _clipX0 = _clipY0 = 0;
    _clipX1 = _width;
    _clipY1 = _height;
}

Rgba8 RasterImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    std::uint32_t p = _pixels[static_cast<std::size_t>(y) * _width + x];
    return {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p >> 16),
            static_cast<std::uint8_t>(p >> 24)};
}

// Ignores the clip and replaces alpha as well.
void RasterImage::Clear(Rgba8 colour) { std::fill(_pixels.begin(), _pixels.end(), Pack(colour)); }

// The caller guarantees that the row and columns lie in the image; an empty span returns before
// any pixel address is formed.
void RasterImage::BlendSpan(int y, int x0, int x1, Rgba8 c) {
    if (x0 >= x1 || c.a == 0) return;
    std::uint32_t* p = &_pixels[static_cast<std::size_t>(y) * _width + x0];
    std::uint32_t* end = p + (x1 - x0);
    // At full alpha nothing of the destination survives, so a plain fill gives the same result as
    // blending.
    if (c.a == 255) {
        std::fill(p, end, Pack(c));
        return;
    }
    const Source s(c, c.a);
    for (; p != end; ++p) *p = Blend(*p, s);
}

// Going by pixel centres, 1.2 to 3.7 covers columns 1, 2 and 3, and rectangles that share an edge
// neither overlap nor leave a gap.
void RasterImage::FillRect(float x0, float y0, float x1, float y1, Rgba8 colour) {
    int ix0 = std::max(_clipX0, FirstCentreAtOrAfter(std::min(x0, x1)));
    int ix1 = std::min(_clipX1, FirstCentreAtOrAfter(std::max(x0, x1)));
    int iy0 = std::max(_clipY0, FirstCentreAtOrAfter(std::min(y0, y1)));
    int iy1 = std::min(_clipY1, FirstCentreAtOrAfter(std::max(y0, y1)));
    for (int y = iy0; y < iy1; ++y) BlendSpan(y, ix0, ix1, colour);
}

void RasterImage::StrokeRect(float x0, float y0, float x1, float y1, float width, Rgba8 colour) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // Limits the border to half the shorter side: a 10 × 4 rectangle with width 3 gets 2, so top
    // and bottom meet and the sides are empty.
    float w = std::min({width, (x1 - x0) / 2.0f, (y1 - y0) / 2.0f});
    if (w <= 0.0f) return;
    FillRect(x0, y0, x1, y0 + w, colour);
    FillRect(x0, y1 - w, x1, y1, colour);
    // The sides run between the top and bottom strips, so a translucent border blends its corners
    // once.
    FillRect(x0, y0 + w, x0 + w, y1 - w, colour);
    FillRect(x1 - w, y0 + w, x1, y1 - w, colour);
}

void RasterImage::FillEllipse(float cx, float cy, float rx, float ry, Rgba8 colour) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx <= 0.0f || ry <= 0.0f) return;
    int iy0 = std::max(_clipY0, FirstCentreAtOrAfter(cy - ry));
    int iy1 = std::min(_clipY1, FirstCentreAtOrAfter(cy + ry));
    for (int y = iy0; y < iy1; ++y) {
        float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        float k = 1.0f - dy * dy;
        // Rounding can put a row at the very rim slightly outside, where the square root would
        // have no real result.
        if (k <= 0.0f) continue;
        float dx = rx * std::sqrt(k);
        int x0 = std::max(_clipX0, FirstCentreAtOrAfter(cx - dx));
        int x1 = std::min(_clipX1, FirstCentreAtOrAfter(cx + dx));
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
    int iy0 = std::max(_clipY0, FirstCentreAtOrAfter(minY));
    int iy1 = std::min(_clipY1, FirstCentreAtOrAfter(maxY));
    std::vector<float> crossings;
    crossings.reserve(8);
    for (int y = iy0; y < iy1; ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        crossings.clear();
        // Starting j at the last point includes the edge that closes the outline.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vector2 a = points[j], b = points[i];
            // Half-open in y so that a vertex on the scan line counts once.
            if ((a.y <= sy) == (b.y <= sy)) continue;
            // The test above leaves one end at or above the scan line and the other below it, so
            // b.y - a.y cannot be zero.
            crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings alternate between entering and leaving the shape, so each pair bounds
        // one filled run; this is what allows concave outlines.
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            int x0 = std::max(_clipX0, FirstCentreAtOrAfter(crossings[k]));
            int x1 = std::min(_clipX1, FirstCentreAtOrAfter(crossings[k + 1]));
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
        // Skips near-zero segments, whose direction would come from dividing by almost nothing.
        if (len < 1e-4f) continue;
        Vector2 nrm{-d.y / len * h, d.x / len * h};
        FillPolygon({a + nrm, b + nrm, b - nrm, a - nrm}, colour);
    }
}

void RasterImage::BlendMask(int x, int y, int maskWidth, int maskHeight, const std::uint8_t* mask, int pitch,
                            Rgba8 colour) {
    if (!mask || colour.a == 0) return;
    // The loops run over image coordinates, and the mask is indexed relative to (x, y), so a glyph
    // cut by the clip starts partway into its mask.
    int cx0 = std::max(_clipX0, x), cx1 = std::min(_clipX1, x + maskWidth);
    int cy0 = std::max(_clipY0, y), cy1 = std::min(_clipY1, y + maskHeight);
    for (int py = cy0; py < cy1; ++py) {
        const std::uint8_t* m = mask + static_cast<std::ptrdiff_t>(py - y) * pitch;
        std::uint32_t* p = &_pixels[static_cast<std::size_t>(py) * _width];
        for (int px = cx0; px < cx1; ++px) {
            unsigned a = Mul255(m[px - x], colour.a);
            if (a != 0) p[px] = Blend(p[px], Source(colour, a));
        }
    }
}

}  // namespace Engine
