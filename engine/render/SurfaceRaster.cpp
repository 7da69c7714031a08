#include "engine/render/SurfaceRaster.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

// The first pixel whose centre is at or right of (or below) `edge`.
inline int FirstCentreAtOrAfter(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// x / 255 rounded, for x = a × b + 128 with bytes a and b: exact, and it fits 16 bits, so the
// loops below work on eight channels at a time where the machine can.
inline std::uint8_t Divide255(std::uint16_t x) { return static_cast<std::uint8_t>((x + (x >> 8)) >> 8); }

// x × y / 255, rounded, for bytes.
inline std::uint8_t Mul255(std::uint32_t x, std::uint32_t y) {
    return Divide255(static_cast<std::uint16_t>(x * y + 128u));
}

// The channels of a 0xAARRGGBB word as they lie in memory.
enum Channel { kB, kG, kR, kA };

/// A solid colour ready to blend: each channel's share times 255 (alpha's own at 255, so that
/// the result's alpha is a + dst.a × (1 − a)), plus the half that rounds.
struct Solid {
    std::uint16_t add[4];
    std::uint16_t inverse;
    std::uint32_t packed;
    explicit Solid(Rgba8 c)
        : add{static_cast<std::uint16_t>(c.b * c.a + 128), static_cast<std::uint16_t>(c.g * c.a + 128),
              static_cast<std::uint16_t>(c.r * c.a + 128), static_cast<std::uint16_t>(255 * c.a + 128)},
          inverse(static_cast<std::uint16_t>(255 - c.a)),
          packed(static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
                 static_cast<std::uint32_t>(c.g) << 8 | c.b) {}
};

/// A tint as factors for each premultiplied channel (the colour's times its alpha).
struct Tint {
    std::uint8_t factor[4];
    explicit Tint(Rgba8 t) : factor{Mul255(t.b, t.a), Mul255(t.g, t.a), Mul255(t.r, t.a), t.a} {}
    bool IsNone() const { return factor[kB] == 255 && factor[kG] == 255 && factor[kR] == 255 && factor[kA] == 255; }
};

// One pixel of each loop below, as they do it four at a time.
inline void FillOne(std::uint8_t* d, const Solid& s) {
    for (int k = 0; k < 4; ++k) d[k] = Divide255(static_cast<std::uint16_t>(d[k] * s.inverse + s.add[k]));
}
// A premultiplied pixel over another: each channel plus what its alpha leaves of the one below.
inline void OverOne(std::uint8_t* d, const std::uint8_t* p) {
    const auto inverse = static_cast<std::uint16_t>(255 - p[kA]);
    for (int k = 0; k < 4; ++k)
        d[k] = static_cast<std::uint8_t>(p[k] + Divide255(static_cast<std::uint16_t>(d[k] * inverse + 128)));
}
inline void TintOne(std::uint8_t* p, const Tint& t) {
    for (int k = 0; k < 4; ++k) p[k] = Mul255(p[k], t.factor[k]);
}

#if defined(__SSE2__)
// Eight channels of two pixels at a time, in 16 bits.
inline __m128i Divide255(__m128i x) { return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8); }
inline __m128i Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Four pixels' channels times `factor` (two pixels of 16-bit factors), divided by 255.
inline __m128i Scale(__m128i pixels, __m128i factorLow, __m128i factorHigh, __m128i add) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Divide255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), factorLow), add));
    const __m128i high = Divide255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), factorHigh), add));
    return _mm_packus_epi16(low, high);
}

// Four premultiplied pixels over four others.
inline __m128i Over(__m128i d, __m128i p) {
    // 255 − alpha in both 16-bit halves of each pixel, then spread over its four channels.
    __m128i alpha = _mm_srli_epi32(p, 24);
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i half = _mm_set1_epi16(128);
    return _mm_add_epi8(p, Scale(d, _mm_unpacklo_epi32(inverse, inverse), _mm_unpackhi_epi32(inverse, inverse), half));
}
#endif

// A span of one colour; plain stores when it is opaque.
void FillRow(std::uint32_t* p, int n, const Solid& s) {
    if (s.inverse == 0) {
        std::fill(p, p + n, s.packed);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(s.inverse));
    const __m128i add = _mm_setr_epi16(s.add[0], s.add[1], s.add[2], s.add[3], s.add[0], s.add[1], s.add[2], s.add[3]);
    for (; i + 4 <= n; i += 4) Store(p + i, Scale(Load(p + i), inverse, inverse, add));
#endif
    for (; i < n; ++i) FillOne(reinterpret_cast<std::uint8_t*>(p + i), s);
}

// Premultiplied pixels over a span, tinted unless the tint is none.
void OverRow(std::uint32_t* d, const std::uint32_t* p, int n, const Tint& t) {
    const bool tinted = !t.IsNone();
    int i = 0;
#if defined(__SSE2__)
    const __m128i factor = _mm_setr_epi16(t.factor[0], t.factor[1], t.factor[2], t.factor[3], t.factor[0], t.factor[1],
                                          t.factor[2], t.factor[3]);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        __m128i src = Load(p + i);
        if (tinted) src = Scale(src, factor, factor, half);
        // Pictures are mostly solid inside and clear around: those pixels need no blending.
        const int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, opaque), opaque));
        if (solid == 0xFFFF) Store(d + i, src);
        else if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, _mm_setzero_si128())) != 0xFFFF)
            Store(d + i, Over(Load(d + i), src));
    }
#endif
    for (; i < n; ++i) {
        std::uint32_t src = p[i];
        auto* bytes = reinterpret_cast<std::uint8_t*>(&src);
        if (tinted) TintOne(bytes, t);
        OverOne(reinterpret_cast<std::uint8_t*>(d + i), bytes);
    }
}

inline Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Where the edge from `u` to `v` crosses the row centre `y`. The same edge gives the same x in
// both of the triangles that share it, whichever way round they name its ends.
inline float EdgeX(Vector2 u, Vector2 v, float y) {
    if (v.y < u.y || (v.y == u.y && v.x < u.x)) std::swap(u, v);
    return u.x + (y - u.y) * (v.x - u.x) / (v.y - u.y);
}

}  // namespace

void SurfaceRaster::Attach(std::uint32_t* pixels, int width, int height, int pitch) {
    _pixels = pixels;
    _width = pixels ? std::max(0, width) : 0;
    _height = pixels ? std::max(0, height) : 0;
    _pitch = pitch;
    ResetClip();
}

void SurfaceRaster::SetClip(int x0, int y0, int x1, int y1) {
    _clipX0 = std::clamp(x0, 0, _width);
    _clipX1 = std::clamp(x1, _clipX0, _width);
    _clipY0 = std::clamp(y0, 0, _height);
    _clipY1 = std::clamp(y1, _clipY0, _height);
}

void SurfaceRaster::ResetClip() {
    _clipX0 = _clipY0 = 0;
    _clipX1 = _width;
    _clipY1 = _height;
}

std::uint32_t SurfaceRaster::Premultiply(std::uint32_t s) {
    const std::uint32_t a = s >> 24;
    return a << 24 | static_cast<std::uint32_t>(Mul255((s >> 16) & 255u, a)) << 16 |
           static_cast<std::uint32_t>(Mul255((s >> 8) & 255u, a)) << 8 | Mul255(s & 255u, a);
}

void SurfaceRaster::Clear(Rgba8 c) {
    const std::uint32_t packed = Solid(c).packed;
    for (int y = 0; y < _height; ++y) std::fill(Row(y), Row(y) + _width, packed);
}

bool SurfaceRaster::Covers(float x0, float y0, float x1, float y1) const {
    return _width > 0 && _clipX0 == 0 && _clipY0 == 0 && _clipX1 == _width && _clipY1 == _height &&
           FirstCentreAtOrAfter(x0) <= 0 && FirstCentreAtOrAfter(y0) <= 0 && FirstCentreAtOrAfter(x1) >= _width &&
           FirstCentreAtOrAfter(y1) >= _height;
}

void SurfaceRaster::FillSpan(int y, int x0, int x1, Rgba8 colour) {
    if (colour.a == 0 || y < _clipY0 || y >= _clipY1) return;
    x0 = std::max(x0, _clipX0);
    x1 = std::min(x1, _clipX1);
    if (x0 < x1) FillRow(Row(y) + x0, x1 - x0, Solid(colour));
}

void SurfaceRaster::FillRect(float x0, float y0, float x1, float y1, Rgba8 colour) {
    if (colour.a == 0) return;
    const int left = std::max(_clipX0, FirstCentreAtOrAfter(std::min(x0, x1)));
    const int right = std::min(_clipX1, FirstCentreAtOrAfter(std::max(x0, x1)));
    const int top = std::max(_clipY0, FirstCentreAtOrAfter(std::min(y0, y1)));
    const int bottom = std::min(_clipY1, FirstCentreAtOrAfter(std::max(y0, y1)));
    if (left >= right) return;
    const Solid s(colour);
    for (int y = top; y < bottom; ++y) FillRow(Row(y) + left, right - left, s);
}

void SurfaceRaster::FillRectShaded(float x0, float y0, float x1, float y1, Rgba8 top, Rgba8 bottom) {
    if (x1 <= x0 || y1 <= y0) return;
    const int left = std::max(_clipX0, FirstCentreAtOrAfter(x0)), right = std::min(_clipX1, FirstCentreAtOrAfter(x1));
    const int first = std::max(_clipY0, FirstCentreAtOrAfter(y0)), last = std::min(_clipY1, FirstCentreAtOrAfter(y1));
    if (left >= right) return;
    for (int y = first; y < last; ++y) {
        // Each row takes the colour at its centre.
        const Rgba8 c = Mix(top, bottom, (static_cast<float>(y) + 0.5f - y0) / (y1 - y0));
        if (c.a != 0) FillRow(Row(y) + left, right - left, Solid(c));
    }
}

template <class Span>
void SurfaceRaster::TriangleSpans(Vector2 a, Vector2 b, Vector2 c, Span&& span) const {
    // Top to bottom: a, b, c.
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    if (!(c.y > a.y)) return;  // flat, or not a number
    const int first = std::max(_clipY0, FirstCentreAtOrAfter(a.y));
    const int last = std::min(_clipY1, FirstCentreAtOrAfter(c.y));
    for (int y = first; y < last; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float along = EdgeX(a, c, yc);
        const float other = yc < b.y ? EdgeX(a, b, yc) : EdgeX(b, c, yc);
        const int left = std::max(_clipX0, FirstCentreAtOrAfter(std::min(along, other)));
        const int right = std::min(_clipX1, FirstCentreAtOrAfter(std::max(along, other)));
        if (left < right) span(y, left, right);
    }
}

void SurfaceRaster::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Rgba8 colour) {
    if (colour.a == 0) return;
    const Solid s(colour);
    TriangleSpans(a, b, c, [&](int y, int left, int right) { FillRow(Row(y) + left, right - left, s); });
}

void SurfaceRaster::CopyTriangle(const Picture& picture, const Vector2 (&points)[3], const Vector2 (&texels)[3],
                                 Rgba8 tint) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || tint.a == 0) return;
    // The texel under a pixel is an affine map of the pixel: texel = t0 + M (pixel − p0).
    const Vector2 e1 = points[1] - points[0], e2 = points[2] - points[0];
    const Vector2 f1 = texels[1] - texels[0], f2 = texels[2] - texels[0];
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (!(std::abs(det) > 1e-6f)) return;  // no area, or not a number
    const float m00 = (f1.x * e2.y - f2.x * e1.y) / det, m01 = (f2.x * e1.x - f1.x * e2.x) / det;
    const float m10 = (f1.y * e2.y - f2.y * e1.y) / det, m11 = (f2.y * e1.x - f1.y * e2.x) / det;
    // Texels stay within the part of the picture the triangle shows, as on a graphics card
    // that clamps: an edge pixel takes no colour from beyond it.
    auto range = [](float a, float b, float c, int limit, int& lo, int& hi) {
        lo = std::clamp(static_cast<int>(std::floor(std::min({a, b, c}))), 0, limit - 1);
        hi = std::clamp(static_cast<int>(std::ceil(std::max({a, b, c}))) - 1, lo, limit - 1);
    };
    int uLo, uHi, vLo, vHi;
    range(texels[0].x, texels[1].x, texels[2].x, picture.width, uLo, uHi);
    range(texels[0].y, texels[1].y, texels[2].y, picture.height, vLo, vHi);
    const Tint t(tint);
    const bool copies = picture.opaque && t.IsNone();
    TriangleSpans(points[0], points[1], points[2], [&](int y, int left, int right) {
        const float dx = static_cast<float>(left) + 0.5f - points[0].x, dy = static_cast<float>(y) + 0.5f - points[0].y;
        const float u = texels[0].x + m00 * dx + m01 * dy, v = texels[0].y + m10 * dx + m11 * dy;
        const int n = right - left;
        if (_gathered.size() < static_cast<std::size_t>(n)) _gathered.resize(static_cast<std::size_t>(n));
        // In locals: the stores below could alias anything reached by reference.
        std::uint32_t* out = _gathered.data();
        const std::uint32_t* pixels = picture.pixels;
        const std::ptrdiff_t width = picture.width;
        const int u0 = uLo, u1 = uHi, v0 = vLo, v1 = vHi;
        const float du = m00, dv = m10;
        // Truncation is the floor here: what it rounds up (from −1 to 0) is clamped anyway, and
        // it costs no call where the processor has no floor instruction. Each texel position is
        // reckoned from the row's start, so that pixels do not wait on one another.
        int i = 0;
#if defined(__SSE2__)
        const __m128 steps = _mm_setr_ps(0, 1, 2, 3);
        const __m128i lo = _mm_setr_epi16(static_cast<short>(u0), static_cast<short>(u0), static_cast<short>(u0),
                                          static_cast<short>(u0), static_cast<short>(v0), static_cast<short>(v0),
                                          static_cast<short>(v0), static_cast<short>(v0));
        const __m128i hi = _mm_setr_epi16(static_cast<short>(u1), static_cast<short>(u1), static_cast<short>(u1),
                                          static_cast<short>(u1), static_cast<short>(v1), static_cast<short>(v1),
                                          static_cast<short>(v1), static_cast<short>(v1));
        // u + v × width for each (u, v) pair of 16-bit texel positions (the picture's sides are below 32768).
        const __m128i place = _mm_set1_epi32(static_cast<int>(width) << 16 | 1);
        alignas(16) std::int32_t index[4];
        for (; i + 4 <= n; i += 4) {
            const __m128 at = _mm_add_ps(_mm_set1_ps(static_cast<float>(i)), steps);
            const __m128i tu = _mm_cvttps_epi32(_mm_add_ps(_mm_set1_ps(u), _mm_mul_ps(at, _mm_set1_ps(du))));
            const __m128i tv = _mm_cvttps_epi32(_mm_add_ps(_mm_set1_ps(v), _mm_mul_ps(at, _mm_set1_ps(dv))));
            const __m128i both = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(tu, tv), lo), hi);
            const __m128i pairs = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
            _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_madd_epi16(pairs, place));
            out[i] = pixels[index[0]];
            out[i + 1] = pixels[index[1]];
            out[i + 2] = pixels[index[2]];
            out[i + 3] = pixels[index[3]];
        }
#endif
        for (; i < n; ++i) {
            const auto at = static_cast<float>(i);
            const int tu = std::clamp(static_cast<int>(u + at * du), u0, u1);
            const int tv = std::clamp(static_cast<int>(v + at * dv), v0, v1);
            out[i] = pixels[tv * width + tu];
        }
        if (copies) std::copy(out, out + n, Row(y) + left);
        else OverRow(Row(y) + left, out, n, t);
    });
}

void SurfaceRaster::Copy(const Picture& picture, float sx, float sy, float sw, float sh, float x0, float y0, float x1,
                         float y1, Rgba8 tint, bool flipX, bool flipY) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || tint.a == 0 || x1 <= x0 || y1 <= y0) return;
    const int left = std::max(_clipX0, FirstCentreAtOrAfter(x0)), right = std::min(_clipX1, FirstCentreAtOrAfter(x1));
    const int top = std::max(_clipY0, FirstCentreAtOrAfter(y0)), bottom = std::min(_clipY1, FirstCentreAtOrAfter(y1));
    if (left >= right || top >= bottom) return;
    // The texel under each pixel's centre, within the part shown.
    auto texel = [](int pixel, float from, float to, float start, float size, bool flip, int limit) {
        float t = (static_cast<float>(pixel) + 0.5f - from) / (to - from);
        if (flip) t = 1.0f - t;
        const int lo = std::clamp(static_cast<int>(std::floor(start)), 0, limit - 1);
        const int hi = std::clamp(static_cast<int>(std::ceil(start + size)) - 1, lo, limit - 1);
        return std::clamp(static_cast<int>(std::floor(start + t * size)), lo, hi);
    };
    _columns.resize(static_cast<std::size_t>(right - left));
    bool contiguous = true;
    for (int x = left; x < right; ++x) {
        const int column = texel(x, x0, x1, sx, sw, flipX, picture.width);
        _columns[static_cast<std::size_t>(x - left)] = column;
        contiguous = contiguous && column == _columns[0] + (x - left);
    }
    const Tint t(tint);
    const int n = right - left;
    if (!contiguous && _gathered.size() < static_cast<std::size_t>(n)) _gathered.resize(static_cast<std::size_t>(n));
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* src =
            picture.pixels +
            static_cast<std::ptrdiff_t>(texel(y, y0, y1, sy, sh, flipY, picture.height)) * picture.width;
        std::uint32_t* row = Row(y) + left;
        if (contiguous) {
            src += _columns[0];
        } else {
            for (int i = 0; i < n; ++i)
                _gathered[static_cast<std::size_t>(i)] = src[_columns[static_cast<std::size_t>(i)]];
            src = _gathered.data();
        }
        if (picture.opaque && t.IsNone()) std::copy(src, src + n, row);
        else OverRow(row, src, n, t);
    }
}

}  // namespace Engine
