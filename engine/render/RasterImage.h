#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace Engine {

/// A colour as the rasteriser blends it: 8 bits per channel, straight (not premultiplied) alpha.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr bool operator==(const Rgba8&) const = default;
    /// Channels clamped to [0, 1] and rounded.
    static Rgba8 From(Color c);
};

/// An off-screen RGBA image, rows from the top, and the few shapes the renderer draws into it.
/// Coordinates are pixels from the top-left corner; shapes are clipped to the image and blended
/// over what is there ("source over"). No anti-aliasing: the looks stay simple and the pixels exact.
class RasterImage {
public:
    RasterImage() = default;
    RasterImage(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Resizes and keeps nothing of the old pixels.
    void Resize(int width, int height);
    /// Width × height × 4 bytes, R G B A per pixel, rows from the top.
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(_pixels.data()); }
    std::size_t ByteCount() const { return _pixels.size() * 4; }
    /// The same bytes, to be written in place.
    std::uint8_t* MutableBytes() { return reinterpret_cast<std::uint8_t*>(_pixels.data()); }
    /// Reads one pixel; out of the image: transparent black.
    Rgba8 At(int x, int y) const;

    // clipping
    /// Later drawing reaches only the pixels whose centres lie in [x0, x1) × [y0, y1) (and in the image).
    void SetClip(float x0, float y0, float x1, float y1);
    /// Drawing reaches the whole image again.
    void ResetClip();

    // drawing
    /// Every pixel becomes `colour` (no blending).
    void Clear(Rgba8 colour);
    /// Pixels whose centres lie in [x0, x1) × [y0, y1).
    void FillRect(float x0, float y0, float x1, float y1, Rgba8 colour);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba8 colour);
    /// A simple polygon (either winding; concave allowed), even-odd rule.
    void FillPolygon(const std::vector<Vector2>& points, Rgba8 colour);
    /// Segments through `points`, `width` pixels wide; `closed` joins the last point to the first.
    void StrokePolyline(const std::vector<Vector2>& points, float width, bool closed, Rgba8 colour);
    void StrokeRect(float x0, float y0, float x1, float y1, float width, Rgba8 colour);
    /// Blends `colour` through an 8-bit coverage mask (a glyph) placed with its top-left at (x, y).
    void BlendMask(int x, int y, int maskWidth, int maskHeight, const std::uint8_t* mask, int pitch, Rgba8 colour);

private:
    /// Blends `colour` over the pixels [x0, x1) of row y (already clipped).
    void BlendSpan(int y, int x0, int x1, Rgba8 colour);

    int _width = 0;
    int _height = 0;
    // The clip, in whole pixels: [_clipX0, _clipX1) × [_clipY0, _clipY1).
    int _clipX0 = 0, _clipY0 = 0, _clipX1 = 0, _clipY1 = 0;
    // One word per pixel, R in the lowest byte: the bytes read R G B A on the little-endian
    // machines this runs on, and two channels blend per multiply.
    std::vector<std::uint32_t> _pixels;
};

}  // namespace Engine
