/*
 * Draws into small blocks of memory and compares every result with an independent reference: the
 * exact blending formula, SDL's software renderer, or pixel positions worked out by hand. Canvas
 * holds the pixels and the raster attached to them, SdlCanvas does the same job through SDL, and
 * Pack and Unpack translate between colours and the 32-bit words both share. The last tests go one
 * level up and drive an off-screen Painter through whole frames, reading pixels back after each
 * frame has ended.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"
#include "engine/render/SurfaceRaster.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace Engine {
namespace {

// Alpha sits in the top byte, then red, green and blue, which is SDL's ARGB8888 layout, so one
// packed word suits both renderers. Opaque red becomes 0xFFFF0000.
std::uint32_t Pack(Rgba8 c) {
    return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
           static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// The narrowing casts drop the higher bytes, so no masks are needed. Alpha comes last in Rgba8
// although it is the top byte of the word.
Rgba8 Unpack(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}

// The largest difference in one channel, not the sum, so a limit of 2 lets every channel be off by
// 2. The subtractions are done in int and may go negative before abs.
int Distance(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// Pixels of a small surface the raster draws into.
struct Canvas {
    int width, height;
    std::vector<std::uint32_t> pixels;
    // Draws through the pointer given to Attach, so the pixels vector must keep its storage from
    // then on: write its elements, but do not resize or replace it.
    SurfaceRaster raster;
    Canvas(int w, int h, Rgba8 fill = {0, 0, 0, 255})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, Pack(fill)) {
        // The last argument is the row length in bytes: four per pixel, with no padding between
        // rows.
        raster.Attach(pixels.data(), w, h, w * 4);
    }
    Rgba8 At(int x, int y) const { return Unpack(pixels[static_cast<std::size_t>(y) * width + x]); }
    int Count(Rgba8 c) const {
        int n = 0;
        for (std::uint32_t p : pixels) n += Unpack(p) == c;
        return n;
    }
};

/// SDL's own software renderer over a surface of the same kind, to hold our results against.
struct SdlCanvas {
    // Both are owned here. The renderer draws into the surface, so it is made second and destroyed
    // first.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SdlCanvas(int w, int h, Rgba8 fill) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_FillRect(surface, nullptr, Pack(fill));
        // SDL's default draw mode overwrites the target, alpha and all; without this a translucent
        // fill would not be mixed with the background.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~SdlCanvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Rgba8 At(int x, int y) const {
        // SDL may queue draw commands, so they must be carried out before the surface memory is
        // read.
        SDL_RenderFlush(renderer);
        // The pitch is in bytes and may include padding, so the row step comes from it and not
        // from the width.
        return Unpack(static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x]);
    }
};

// Source over, exactly: what every blended pixel should be, rounded to the nearest step.
std::uint8_t Exact(int c, int a, int d) {
    // For c = 200, a = 128, d = 50 the sum is 25600 + 6350 = 31950, and 31950 / 255 = 125.3 gives
    // 125. The divisor is odd, so no quotient ends in exactly one half and there are no ties to
    // settle.
    return static_cast<std::uint8_t>(std::lround((c * a + d * (255 - a)) / 255.0));
}

TEST(SurfaceRasterTest, TranslucentFillsRoundSourceOverExactlyForEveryAlphaAndBackground) {
    // Rows of 259 pixels: four at a time where the machine can, the last three one by one.
    constexpr int kWidth = 259;
    // The alpha given here is a placeholder; the loop below replaces it with each value from 0 to
    // 255.
    const Rgba8 colours[] = {{255, 255, 255, 0}, {0, 0, 0, 0}, {200, 100, 50, 0}, {7, 250, 128, 0}};
    for (Rgba8 colour : colours) {
        for (int a = 0; a < 256; ++a) {
            colour.a = static_cast<std::uint8_t>(a);
            Canvas canvas(kWidth, 1);
            for (int x = 0; x < kWidth; ++x) {
                // Runs through all 256 background levels, then repeats 0, 1 and 2 in the last
                // three pixels, which gives the end of the row varied input too.
                const auto d = static_cast<std::uint8_t>(x % 256);
                // Red rises while green falls, blue moves at half the pace, and alpha varies as
                // well, so swapped channels or a background taken for opaque would show up.
                canvas.pixels[x] = Pack({d, static_cast<std::uint8_t>(255 - d), static_cast<std::uint8_t>(d / 2), d});
            }
            // The fill blends in place, so the old values have to be kept to work out what each
            // pixel should become.
            const std::vector<std::uint32_t> before = canvas.pixels;
            canvas.raster.FillSpan(0, 0, kWidth, colour);
            for (int x = 0; x < kWidth; ++x) {
                const Rgba8 d = Unpack(before[x]), got = canvas.At(x, 0);
                // Alpha blends as a channel whose source value is 255: with a = 128 over a
                // background alpha of 128 it becomes 191.75, rounded to 192.
                const Rgba8 want{Exact(colour.r, a, d.r), Exact(colour.g, a, d.g), Exact(colour.b, a, d.b),
                                 Exact(255, a, d.a)};
                ASSERT_EQ(got, want) << "alpha " << a << " at " << x << ", colour " << int(colour.r) << ","
                                     << int(colour.g) << "," << int(colour.b);
            }
        }
    }
}

TEST(SurfaceRasterTest, FillsMatchSdlsSoftwareRendererWithinItsRounding) {
    // SDL truncates where we round, so the two may differ by a step or two, never by more.
    const Rgba8 backgrounds[] = {{0, 0, 0, 255}, {255, 255, 255, 255}, {30, 60, 90, 255}};
    const Rgba8 colours[] = {{0, 0, 0, 128},   {255, 255, 255, 64}, {255, 0, 0, 200},
                             {10, 200, 30, 1}, {90, 90, 250, 254},  {255, 128, 0, 255}};
    for (Rgba8 background : backgrounds)
        for (Rgba8 colour : colours) {
            // New canvases for each pair of colours, since a second translucent fill on the same
            // pixels would build on the first.
            Canvas ours(8, 8, background);
            SdlCanvas sdl(8, 8, background);
            ours.raster.FillRect(2, 2, 6, 6, colour);
            SDL_SetRenderDrawColor(sdl.renderer, colour.r, colour.g, colour.b, colour.a);
            // SDL takes a corner and a size where FillRect takes two corners: 2 to 6 is a width of
            // 4.
            const SDL_Rect rect{2, 2, 4, 4};
            SDL_RenderFillRect(sdl.renderer, &rect);
            // The whole surface is compared, so the two-pixel border around the square also shows
            // a fill that reaches too far.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    ASSERT_LE(Distance(ours.At(x, y), sdl.At(x, y)), 2)
                        << x << "," << y << " colour " << int(colour.r) << "," << int(colour.a);
        }
}

TEST(SurfaceRasterTest, ShapesCoverThePixelsWhoseCentresAreInsideWithinTheClip) {
    const Rgba8 red{255, 0, 0, 255};
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
        int clip[4];                   // x0, y0, x1, y1; all zero: no clip
        // Right and bottom are one past the last pixel, so left equal to right means that nothing
        // is drawn.
        int left, top, right, bottom;  // the pixels drawn, or an empty box
    };
    const Case cases[] = {
        {"whole pixels", 2, 2, 5, 4, {}, 2, 2, 5, 4},
        {"centres 3.5 and 4.5 across, 2.5 down", 2.6f, 2, 5.4f, 3, {}, 3, 2, 5, 3},
        {"a centre on the right or bottom edge is out", 1, 1, 3.5f, 2.5f, {}, 1, 1, 3, 2},
        {"off the top-left", -5, -5, 3, 2, {}, 0, 0, 3, 2},
        {"off the bottom-right", 8, 8, 20, 20, {}, 8, 8, 10, 10},
        {"clipped", 0, 0, 10, 10, {3, 4, 6, 9}, 3, 4, 6, 9},
        {"a clip past the surface is the surface", 5, 5, 10, 10, {-3, -3, 40, 40}, 5, 5, 10, 10},
        {"outside the clip", 0, 0, 3, 3, {5, 5, 9, 9}, 0, 0, 0, 0},
        {"thinner than a centre", 2.6f, 2, 3.4f, 6, {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Canvas canvas(10, 10);
        // The third clip value is the right edge, which is above zero in every row that has a
        // clip, so it can tell the two kinds apart.
        if (c.clip[2] != 0) canvas.raster.SetClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        canvas.raster.FillRect(c.x0, c.y0, c.x1, c.y1, red);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                ASSERT_EQ(canvas.At(x, y) == red, inside) << c.what << " at " << x << "," << y;
            }
        // Spans and triangles keep to the same clip.
        Canvas spans(10, 10);
        if (c.clip[2] != 0) spans.raster.SetClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        // Two triangles make a square from -100 to 100 that covers the whole surface, leaving the
        // clip as the only thing that limits what is drawn.
        spans.raster.FillTriangle({-100, -100}, {100, -100}, {-100, 100}, red);
        spans.raster.FillTriangle({100, -100}, {100, 100}, {-100, 100}, red);
        // The clip is first cut to the surface: {3, 4, 6, 9} leaves 3 × 5 = 15 pixels, and {-3,
        // -3, 40, 40} leaves all 100.
        const int clipped = c.clip[2] == 0 ? 100
                                           : (std::clamp(c.clip[2], 0, 10) - std::clamp(c.clip[0], 0, 10)) *
                                                 (std::clamp(c.clip[3], 0, 10) - std::clamp(c.clip[1], 0, 10));
        EXPECT_EQ(spans.Count(red), clipped) << c.what;
    }
}

TEST(SurfaceRasterTest, APolygonsTrianglesBlendEachPixelOnceWithNoGaps) {
    // A fan over a turned octagon at fractional places: the triangles share edges that cross
    // pixel centres in every direction.
    constexpr int kSide = 40;
    // Translucent on purpose, because an opaque colour would hide double drawing: over black one
    // blend gives 100, a second would give 161.
    const Rgba8 shade{255, 255, 255, 100};
    std::vector<Vector2> ring;
    for (int i = 0; i < 8; ++i) {
        const float a = 0.3f + static_cast<float>(i) * 6.2831853f / 8.0f;
        ring.push_back({20.3f + 15.7f * std::cos(a), 19.6f + 15.7f * std::sin(a)});
    }
    Canvas canvas(kSide, kSide);
    // Six triangles, all starting at ring[0]. Each neighbouring pair shares the edge from ring[0]
    // to ring[i + 1], and pixels on that edge must go to exactly one of them.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) canvas.raster.FillTriangle(ring[0], ring[i], ring[i + 1], shade);
    const Rgba8 once{Exact(255, 100, 0), Exact(255, 100, 0), Exact(255, 100, 0), 255};
    // How far a point is inside the octagon (negative outside), whichever way round it goes.
    float area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
        // Adds up to twice the signed area, whose sign tells which way round the corners run.
        area += a.x * b.y - b.x * a.y;
    }
    const float sign = area > 0 ? -1.0f : 1.0f;
    // Signed distance from p to the line through each edge, keeping the smallest. The octagon is
    // convex, so a point is inside only when it is on the inner side of all eight lines, and the
    // smallest distance is then the one to the nearest edge.
    auto depth = [&](Vector2 p) {
        float d = 1e9f;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
            const float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
            d = std::min(d, sign * ((p.x - a.x) * ey - (p.y - a.y) * ex) / len);
        }
        return d;
    };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const Rgba8 got = canvas.At(x, y);
            const Rgba8 untouched{0, 0, 0, 255};
            ASSERT_TRUE(got == once || got == untouched) << "blended twice at " << x << "," << y;
            // Measured at the pixel's centre, the point that decides coverage.
            const float inside = depth({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // Centres within 0.01 of the outline are left out of both checks, since float rounding
            // may put them on either side. They still had to pass the test above, so even there no
            // pixel may be blended twice.
            if (inside > 0.01f) {
                ASSERT_EQ(got, once) << "a gap at " << x << "," << y;
            } else if (inside < -0.01f) {
                ASSERT_EQ(got, untouched) << "drawn outside at " << x << "," << y;
            }
        }
}

TEST(SurfaceRasterTest, PictureCopiesMatchSdlsForTintsFadesAndMirrors) {
    // A 6 × 4 picture of straight-alpha texels, every alpha from clear to opaque.
    constexpr int kW = 6, kH = 4;
    std::vector<std::uint32_t> straight, premultiplied;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Spreads alpha evenly over the 24 texels: index 0 gives 0, index 1 gives 255 / 23 =
            // 11, and index 23 gives 255.
            const auto a = static_cast<std::uint8_t>((y * kW + x) * 255 / (kW * kH - 1));
            straight.push_back(Pack({static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(60 * y), 200, a}));
            // The same picture in two forms: our raster takes colours already multiplied by alpha,
            // while SDL's blend mode does that multiplication itself and needs the straight ones.
            premultiplied.push_back(SurfaceRaster::Premultiply(straight.back()));
        }
    struct Case {
        Rgba8 tint;
        int flip;  // SDL_RendererFlip
    };
    const Case cases[] = {{{255, 255, 255, 255}, SDL_FLIP_NONE},
                          {{255, 255, 255, 128}, SDL_FLIP_NONE},
                          {{255, 128, 0, 255}, SDL_FLIP_HORIZONTAL},
                          {{30, 200, 90, 77}, SDL_FLIP_VERTICAL},
                          {{255, 255, 255, 255}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL}};
    const Rgba8 background{90, 20, 160, 255};
    for (const Case& c : cases) {
        Canvas ours(10, 8, background);
        // The source is given as a corner and a size, the target as two corners, so the picture
        // lands unscaled on columns 2 to 7 and rows 3 to 6.
        ours.raster.Copy({premultiplied.data(), kW, kH, false}, 0, 0, kW, kH, 2, 3, 2 + kW, 3 + kH, c.tint,
                         (c.flip & SDL_FLIP_HORIZONTAL) != 0, (c.flip & SDL_FLIP_VERTICAL) != 0);
        SdlCanvas sdl(10, 8, background);
        SDL_Texture* texture =
            SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
        SDL_UpdateTexture(texture, nullptr, straight.data(), kW * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // SDL splits the tint in two: the colour factors here, the fade in the alpha factor below.
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        const SDL_Rect at{2, 3, kW, kH};
        // The angle is zero, so this call is used just for its mirroring, which the plain copy
        // does not offer.
        SDL_RenderCopyEx(sdl.renderer, texture, nullptr, &at, 0.0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_LE(Distance(ours.At(x, y), sdl.At(x, y)), 3)
                    << x << "," << y << " tint " << int(c.tint.r) << "," << int(c.tint.a) << " flip " << c.flip;
        // Must happen while sdl is alive, because destroying a renderer also frees the textures
        // made for it.
        SDL_DestroyTexture(texture);
    }
}

TEST(SurfaceRasterTest, StretchedAndCutCopiesTakeTheTexelUnderEachPixelCentre) {
    // Texel i is opaque grey level 10 × i, one row.
    std::vector<std::uint32_t> row;
    for (int i = 0; i < 8; ++i) {
        const auto v = static_cast<std::uint8_t>(10 * i);
        row.push_back(Pack({v, v, v, 255}));
    }
    // The last member is true here, where every texel is opaque, and false for the pictures with
    // translucent texels.
    const SurfaceRaster::Picture picture{row.data(), 8, 1, true};
    struct Case {
        const char* what;
        float sx, sw, x0, x1;
        std::vector<int> texels;  // under pixels 0.. of the row, -1: untouched
    };
    // The texel is sx + (x + 0.5 - x0) × sw / (x1 - x0), rounded down. When halved, pixel 0 lands
    // at 1.0 and takes texel 1. Moved by 0.6, pixel 0 has its centre left of the edge and stays
    // untouched, and pixel 1 lands at 0.9, texel 0. In the last case pixel 2 lands at 8.5, past
    // the end, and is held at texel 7.
    const std::vector<Case> cases = {
        {"doubled", 0, 4, 0, 8, {0, 0, 1, 1, 2, 2, 3, 3}},
        {"halved", 0, 8, 0, 4, {1, 3, 5, 7, -1, -1, -1, -1}},
        {"the right half, as a filled bar", 4, 4, 2, 6, {-1, -1, 4, 5, 6, 7, -1, -1}},
        {"moved part of a pixel right", 0, 4, 0.6f, 4.6f, {-1, 0, 1, 2, 3, -1, -1, -1}},
        {"cut past the picture's edge stays inside it", 6, 4, 0, 4, {6, 7, 7, 7, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        // Red occurs in none of the grey texels, so an untouched pixel cannot be taken for a drawn
        // one, not even for the black texel 0.
        Canvas canvas(8, 1, {255, 0, 0, 255});
        canvas.raster.Copy(picture, c.sx, 0, c.sw, 1, c.x0, 0, c.x1, 1, {255, 255, 255, 255});
        for (int x = 0; x < 8; ++x) {
            const int t = c.texels[static_cast<std::size_t>(x)];
            const Rgba8 want = t < 0 ? Rgba8{255, 0, 0, 255} : Unpack(row[static_cast<std::size_t>(t)]);
            EXPECT_EQ(canvas.At(x, 0), want) << c.what << " at " << x;
        }
    }
}

TEST(SurfaceRasterTest, ATurnedPictureIsItsTwoTrianglesWithTheTexelUnderEachPixelCentre) {
    // A 4 × 4 picture, texel (u, v) opaque with red 60 × u and green 60 × v; half of it is see-through.
    constexpr int kSide = 4;
    std::vector<std::uint32_t> texels;
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u)
            texels.push_back(
                SurfaceRaster::Premultiply(Pack({static_cast<std::uint8_t>(60 * u), static_cast<std::uint8_t>(60 * v),
                                                 0, static_cast<std::uint8_t>(u < 2 ? 255 : 128)})));
    const SurfaceRaster::Picture picture{texels.data(), kSide, kSide, false};
    // Picture positions are counted in texels, not from 0 to 1, and follow the same corner order
    // as the cases below.
    const Vector2 uv[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    struct Case {
        const char* what;
        Vector2 corners[4];            // where the picture's top-left, top-right, bottom-right, bottom-left go
        // Packs both numbers into one: 23 is column 3 of row 2. Columns stay below 10, so they
        // never run into the row digit.
        int (*texelAt)(int x, int y);  // u + 10 v of the texel under pixel (x, y), -1 outside
    };
    // Each 2 × 2 block of pixels shows one texel, through integer division. In the quarter turn
    // the picture's top-left goes to the top-right: pixel (9, 2) gives u = 0 and v = 0, and going
    // down the screen from there moves along u.
    const Case cases[] = {
        {"upright, doubled",
         {{2, 2}, {10, 2}, {10, 10}, {2, 10}},
         [](int x, int y) { return x >= 2 && x < 10 && y >= 2 && y < 10 ? (x - 2) / 2 + 10 * ((y - 2) / 2) : -1; }},
        {"a quarter turn clockwise",
         {{10, 2}, {10, 10}, {2, 10}, {2, 2}},
         [](int x, int y) { return x >= 2 && x < 10 && y >= 2 && y < 10 ? (y - 2) / 2 + 10 * ((9 - x) / 2) : -1; }},
        {"mirrored",
         {{10, 2}, {2, 2}, {2, 10}, {10, 10}},
         [](int x, int y) { return x >= 2 && x < 10 && y >= 2 && y < 10 ? (9 - x) / 2 + 10 * ((y - 2) / 2) : -1; }},
    };
    const Rgba8 background{0, 0, 200, 255};
    for (const Case& c : cases) {
        Canvas canvas(12, 12, background);
        // Both triangles use corners 0 and 2 with the same picture positions, so the texels
        // continue across the diagonal. The diagonal runs through pixel centres, where a pixel
        // drawn by both would be blended twice.
        canvas.raster.CopyTriangle(picture, {c.corners[0], c.corners[1], c.corners[2]}, {uv[0], uv[1], uv[2]},
                                   {255, 255, 255, 255});
        canvas.raster.CopyTriangle(picture, {c.corners[0], c.corners[2], c.corners[3]}, {uv[0], uv[2], uv[3]},
                                   {255, 255, 255, 255});
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const int t = c.texelAt(x, y);
                Rgba8 want = background;
                if (t >= 0) {
                    // Once over the background: the diagonal is drawn by one triangle only.
                    Canvas once(1, 1, background);
                    // Unpacks the texel number into an index, 23 becoming 3 + 4 × 2 = 11, and
                    // draws that one texel as a 1 × 1 picture. The expected colour thus has the
                    // same rounding as a plain copy.
                    once.raster.Copy({&texels[static_cast<std::size_t>(t % 10 + kSide * (t / 10))], 1, 1, false}, 0, 0,
                                     1, 1, 0, 0, 1, 1, {255, 255, 255, 255});
                    want = once.At(0, 0);
                }
                ASSERT_EQ(canvas.At(x, y), want) << c.what << " at " << x << "," << y;
            }
    }
    // Tinted and faded as copies are.
    Canvas copied(12, 12, background), turned(12, 12, background);
    const Rgba8 tint{255, 128, 0, 100};
    copied.raster.Copy(picture, 0, 0, 4, 4, 2, 2, 10, 10, tint);
    turned.raster.CopyTriangle(picture, {{2, 2}, {10, 2}, {10, 10}}, {uv[0], uv[1], uv[2]}, tint);
    turned.raster.CopyTriangle(picture, {{2, 2}, {10, 10}, {2, 10}}, {uv[0], uv[2], uv[3]}, tint);
    // The full buffers must be identical, with no tolerance: drawing upright by triangles or by
    // rectangle may not change a single pixel.
    EXPECT_EQ(turned.pixels, copied.pixels);
}

TEST(SurfaceRasterTest, PremultiplyingRoundsEachChannelByItsAlpha) {
    struct Case {
        Rgba8 straight, premultiplied;
    };
    // Each colour becomes value × alpha / 255 and alpha is kept: 128 × 128 / 255 = 64.25 gives 64.
    // At alpha 0 the colour is lost altogether, and at alpha 1 only 255 is still visible, as 1.
    const Case cases[] = {{{255, 255, 255, 255}, {255, 255, 255, 255}},
                          {{255, 128, 0, 128}, {128, 64, 0, 128}},
                          {{200, 100, 50, 0}, {0, 0, 0, 0}},
                          {{255, 1, 77, 1}, {1, 0, 0, 1}}};
    for (const Case& c : cases)
        EXPECT_EQ(Unpack(SurfaceRaster::Premultiply(Pack(c.straight))), c.premultiplied) << int(c.straight.a);
}

// The painter off-screen: its own drawing and SDL's (turned pictures) keep their order, and a
// frame shows its own background wherever nothing covers it.
class SoftwarePainterTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The game's own art, from the assets folder the tests are given.
        runtime.reset();
        // The runtime from the base set-up is let go first, so it and its replacement do not exist
        // side by side.
        RuntimeOptions options;
        options.dataDirectory = dataDir;
        runtime = std::make_unique<Runtime>(std::move(options));
    }
    void TearDown() override {
        // The painter goes before the base class tears down what it set up.
        painter.reset();
        RuntimeFixture::TearDown();
    }
    // Made together with the test object, so before SetUp has run.
    std::unique_ptr<Painter> painter = Painter::OffScreen();
    RasterImage frame;
    // Reads the whole frame back on each call, so it is meant for use after EndFrame.
    Rgba8 At(int x, int y) {
        painter->ReadPixels(frame);
        return frame.At(x, y);
    }
};

TEST_F(SoftwarePainterTest, WhatIsDrawnAfterATurnedPictureLiesOverIt) {
    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    painter->BeginFrame(64, 64, red);
    // Turned, so SDL's renderer draws it; the square after it is drawn straight into the pixels.
    const Vector2 corners[4] = {{32, 8}, {56, 32}, {32, 56}, {8, 32}};
    ASSERT_TRUE(painter->DrawArt("ball", 34, 34, corners, {255, 255, 255, 255}));
    // Covers the middle of the turned picture, so the centre pixel tells which of the two was
    // drawn last.
    painter->FillRect(28, 28, 36, 36, green);
    painter->EndFrame();
    EXPECT_EQ(At(32, 32), green);
    // Twelve pixels above the centre is still inside the turned square, which reaches 24, but
    // outside the green one, which starts at 28.
    EXPECT_NE(At(32, 20), red) << "the picture is drawn";
    EXPECT_EQ(At(2, 2), red) << "the background outside it";
}

TEST_F(SoftwarePainterTest, AFrameShowsItsBackgroundWhereverNothingOpaqueCoversAllOfIt) {
    const Rgba8 old{9, 9, 9, 255}, background{0, 0, 255, 255}, white{255, 255, 255, 255};
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
        Rgba8 colour;
        bool clipped;
        Rgba8 corner;  // at (0, 0) after the frame
    };
    const Case cases[] = {
        {"an opaque fill over everything", -1, -1, 33, 33, white, false, white},
        {"a fill over part of it", 4, 4, 33, 33, white, false, background},
        {"a see-through fill over everything", 0, 0, 32, 32, {255, 255, 255, 0x80}, false, {128, 128, 255, 255}},
        {"an opaque fill over everything, clipped", 0, 0, 32, 32, white, true, background},
    };
    for (const Case& c : cases) {
        painter->BeginFrame(32, 32, old);
        // Leaves known old pixels behind, so a background that was not laid down in the next frame
        // shows up as 9, 9, 9.
        painter->FillRect(0, 0, 32, 32, old);
        painter->EndFrame();
        painter->BeginFrame(32, 32, background);
        // The fill still spans the whole frame, but the clip keeps it away from (0, 0). Whether
        // the background is needed there depends on the clip as well as on the fill's size and
        // alpha.
        if (c.clipped) painter->SetClip(8, 8, 32, 32);
        painter->FillRect(c.x0, c.y0, c.x1, c.y1, c.colour);
        painter->ResetClip();
        painter->EndFrame();
        EXPECT_EQ(At(0, 0), c.corner) << c.what;
    }
    // A frame with nothing drawn in it is its background.
    painter->BeginFrame(32, 32, background);
    painter->EndFrame();
    // The last case left this pixel white, so blue here shows that an empty frame replaces what
    // was there before.
    EXPECT_EQ(At(31, 31), background);
}

}  // namespace
}  // namespace Engine
