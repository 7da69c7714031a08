/*
 * Checks the software rasteriser by painting shapes onto small images and reading single pixels
 * back. Each test clears the image to a known colour, draws, and then probes points inside,
 * outside and on the edges of the shape. Together they pin down the pixel-centre rule, clipping at
 * the image borders and source-over blending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RasterImage.h"

namespace Engine {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

// Counts exact matches only, so a pixel blended even slightly towards another colour is not
// counted.
int CountColour(const RasterImage& img, Rgba8 c) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) n += img.At(x, y) == c;
    return n;
}

TEST(RasterImageTest, RectanglesCoverPixelCentresInsideAndClipToTheImage) {
    struct Case {
        float x0, y0, x1, y1;
        int expected;
    };
    const std::vector<Case> cases = {
        {2, 2, 5, 4, 6},        // 3 × 2
        {2.6f, 2, 5.4f, 3, 2},  // centres 3.5 and 4.5 only
        {-5, -5, 3, 2, 6},      // clipped at the top-left
        {8, 8, 20, 20, 4},      // clipped at the bottom-right
        {5, 4, 2, 2, 6},        // corners given in any order
        {3, 3, 3, 9, 0},        // empty
    };
    for (const Case& c : cases) {
        RasterImage img(10, 10);
        img.Clear(kBlack);
        // A pixel is filled when its centre lies inside. For x from 2.6 to 5.4, centre 2.5 is out,
        // 3.5 and 4.5 are in and 5.5 is out, which gives 2 pixels in one row.
        img.FillRect(c.x0, c.y0, c.x1, c.y1, kRed);
        EXPECT_EQ(CountColour(img, kRed), c.expected) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}

TEST(RasterImageTest, AlphaBlendsSourceOverAndKeepsAnOpaqueImageOpaque) {
    RasterImage img(4, 4);
    img.Clear({0, 0, 200, 255});
    // Alpha 128 is about 0.502, so red becomes 255 × 0.502 ≈ 128 and blue 200 × 0.498 ≈ 100.
    img.FillRect(0, 0, 4, 4, {255, 0, 0, 128});
    Rgba8 p = img.At(1, 1);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_EQ(p.g, 0);
    EXPECT_NEAR(p.b, 100, 1);
    EXPECT_EQ(p.a, 255);
    img.FillRect(0, 0, 4, 4, {255, 255, 255, 0});  // fully transparent: no change
    EXPECT_EQ(img.At(1, 1), p);
}

TEST(RasterImageTest, PolygonsFillTheirInsideWhateverTheWindingAndConcavity) {
    // A "U": concave, the notch stays empty.
    const std::vector<Vector2> u = {{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}};
    for (bool reversed : {false, true}) {
        std::vector<Vector2> pts = u;
        // The same outline in the opposite direction must fill the same pixels.
        if (reversed) pts.assign(u.rbegin(), u.rend());
        RasterImage img(10, 10);
        img.Clear(kBlack);
        img.FillPolygon(pts, kRed);
        EXPECT_EQ(img.At(1, 5), kRed);
        EXPECT_EQ(img.At(7, 5), kRed);
        EXPECT_EQ(img.At(4, 5), kBlack) << "the notch";
        EXPECT_EQ(img.At(4, 1), kRed);
        EXPECT_EQ(img.At(9, 9), kBlack) << "outside";
    }
}

TEST(RasterImageTest, EllipsesAndStrokesStayInsideTheirBounds) {
    RasterImage img(40, 40);
    img.Clear(kBlack);
    img.FillEllipse(20, 20, 10, 5, kRed);
    EXPECT_EQ(img.At(20, 20), kRed);
    EXPECT_EQ(img.At(29, 20), kRed);
    EXPECT_EQ(img.At(20, 26), kBlack);
    // This pixel's centre is (8.5, 4.5) from the middle: 0.72 + 0.81 exceeds 1, so it lies outside
    // the ellipse though inside its 10 by 5 bounds.
    EXPECT_EQ(img.At(28, 24), kBlack) << "a corner of the bounding box";

    img.Clear(kBlack);
    // A width of 2 around y 5 covers y 4 to 6, that is rows 4 and 5.
    img.StrokePolyline({{5, 5}, {35, 5}}, 2.0f, false, kRed);
    EXPECT_EQ(img.At(20, 4), kRed);
    EXPECT_EQ(img.At(20, 5), kRed);
    EXPECT_EQ(img.At(20, 7), kBlack);
}

TEST(RasterImageTest, MasksBlendByCoverageAndClipAtEveryEdge) {
    RasterImage img(4, 4);
    img.Clear(kBlack);
    const std::vector<std::uint8_t> mask = {255, 0, 128, 255, 255, 255, 255, 255, 255};  // 3 × 3
    img.BlendMask(-1, -1, 3, 3, mask.data(), 3, kRed);  // only its bottom-right 2 × 2 lands
    EXPECT_EQ(img.At(0, 0), kRed);
    EXPECT_EQ(img.At(1, 0), kRed);
    EXPECT_EQ(img.At(0, 1), kRed);
    // Only the mask's top-left value, 255, lands on the image here; the rest falls past the right
    // and bottom edges.
    img.BlendMask(3, 3, 3, 3, mask.data(), 3, {0, 255, 0, 255});
    EXPECT_EQ(img.At(3, 3), (Rgba8{0, 255, 0, 255}));
    img.BlendMask(2, -1, 3, 3, mask.data(), 3, {0, 0, 255, 255});
    EXPECT_EQ(img.At(2, 0).b, 255);
    EXPECT_EQ(img.At(3, 0).b, 255);
}

}  // namespace
}  // namespace Engine
