#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/RasterImage.h"

namespace Engine {

/// Draws straight into the pixels of a 32-bit surface (0xAARRGGBB words, rows from the top),
/// the quick way for a frame drawn in software: solid spans, rectangles and triangles, and
/// copies of premultiplied pictures, all blended source over (rounded to the nearest step),
/// row by row, within a clip.
/// A pixel is drawn when its centre lies inside the shape, so shapes that share an edge (the
/// triangles of a polygon) neither overlap nor leave a gap. Owns no pixels.
class SurfaceRaster {
public:
    /// A picture ready to copy: premultiplied 0xAARRGGBB words, rows from the top, not owned.
    struct Picture {
        const std::uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    /// Draws into width × height pixels with rows `pitch` bytes apart (null: draws nothing).
    void Attach(std::uint32_t* pixels, int width, int height, int pitch);
    int Width() const { return _width; }
    int Height() const { return _height; }

    // clipping, in whole pixels
    /// Later drawing reaches only [x0, x1) × [y0, y1), within the surface.
    void SetClip(int x0, int y0, int x1, int y1);
    void ResetClip();

    // shapes
    /// Every pixel becomes `colour`, clip or not.
    void Clear(Rgba8 colour);
    /// Whether the pixels whose centres lie in [x0, x1) × [y0, y1) are the whole surface, unclipped.
    bool Covers(float x0, float y0, float x1, float y1) const;
    /// Pixels [x0, x1) of row y, within the clip.
    void FillSpan(int y, int x0, int x1, Rgba8 colour);
    /// Pixels whose centres lie in [x0, x1) × [y0, y1).
    void FillRect(float x0, float y0, float x1, float y1, Rgba8 colour);
    /// A rectangle shading from `top` at its top edge to `bottom` at its bottom edge, row by row.
    void FillRectShaded(float x0, float y0, float x1, float y1, Rgba8 top, Rgba8 bottom);
    /// Pixels whose centres lie inside the triangle (either winding).
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Rgba8 colour);

    // pictures
    /// The part [sx, sx + sw) × [sy, sy + sh) of `picture` (in texels, clamped to the picture)
    /// stretched over the pixels whose centres lie in [x0, x1) × [y0, y1), nearest texel,
    /// mirrored as asked, each texel's colour times `tint` (straight colour and alpha).
    void Copy(const Picture& picture, float sx, float sy, float sw, float sh, float x0, float y0, float x1, float y1,
              Rgba8 tint, bool flipX = false, bool flipY = false);
    /// A triangle of `picture` (the texel positions of its corners, in texels from the picture's
    /// top-left) mapped onto the pixel triangle `points`, nearest texel, tinted as Copy is.
    /// Triangles sharing an edge draw each pixel once, as filled ones do.
    void CopyTriangle(const Picture& picture, const Vector2 (&points)[3], const Vector2 (&texels)[3], Rgba8 tint);

    /// A straight-alpha 0xAARRGGBB pixel premultiplied, rounded.
    static std::uint32_t Premultiply(std::uint32_t straight);

private:
    /// Calls span(y, left, right) for each row of the pixels whose centres lie in the triangle.
    template <class Span>
    void TriangleSpans(Vector2 a, Vector2 b, Vector2 c, Span&& span) const;
    std::uint32_t* Row(int y) const {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(_pixels) +
                                                static_cast<std::ptrdiff_t>(y) * _pitch);
    }

    std::uint32_t* _pixels = nullptr;
    int _width = 0;
    int _height = 0;
    int _pitch = 0;
    int _clipX0 = 0, _clipY0 = 0, _clipX1 = 0, _clipY1 = 0;
    // A copy's texel column for each pixel, and a row's texels: kept between copies.
    std::vector<int> _columns;
    std::vector<std::uint32_t> _gathered;
};

}  // namespace Engine
