/*
 * Draws white text on black images and judges it by where the ink lies or by comparing whole
 * drawings, not by stored pictures. InkOf reduces an image to the bounds of its drawn pixels,
 * which the layout tests hold against the text box and the reported glyph boxes. Pixels and Same
 * compare two drawings in full to tell which face a glyph came from. The results depend on fonts
 * installed on the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RasterImage.h"
#include "engine/render/TextRasterizer.h"

namespace Engine {
namespace {

/// The bounds of every pixel that is not the background.
struct Ink {
    // Starts inside out, so the first drawn pixel sets all four bounds, and an image without ink
    // keeps x1 at -1. The bounds include the last drawn pixel.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool Any() const { return x1 >= 0; }
};

Ink InkOf(const RasterImage& img) {
    Ink ink;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (img.At(x, y).r != 0) {
                ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

class TextRasterizerTest : public ::testing::Test {
protected:
    // The image is larger than the default box on every side, so text that leaves the box is still
    // caught by the bounds.
    Ink Draw(const std::string& s, TextStyle style, float x0 = 20, float y0 = 20, float x1 = 220, float y1 = 120) {
        RasterImage img(400, 300);
        img.Clear({0, 0, 0, 255});
        text.Draw(img, s, x0, y0, x1, y1, style, {255, 255, 255, 255});
        return InkOf(img);
    }
    TextRasterizer text;
};

TEST_F(TextRasterizerTest, AlignmentPlacesTheTextInItsBox) {
    ASSERT_TRUE(text.IsReady()) << "needs fonts-dejavu-core";
    TextStyle style;
    style.pixelSize = 24;
    style.anchor = TextAnchor::TopLeft;
    Ink left = Draw("Hi", style);
    style.anchor = TextAnchor::Center;
    Ink centre = Draw("Hi", style);
    style.anchor = TextAnchor::BottomRight;
    Ink right = Draw("Hi", style);
    ASSERT_TRUE(left.Any() && centre.Any() && right.Any());
    // The limits leave room for the blank margin around glyphs. The box runs from 20 to 220 and
    // from 20 to 120, so its centre is (120, 70); the height gets more slack because "Hi" has
    // nothing below the baseline.
    EXPECT_LT(left.x0, 26);
    EXPECT_LT(left.y0, 30);
    EXPECT_NEAR((centre.x0 + centre.x1) / 2.0, 120, 4);
    EXPECT_NEAR((centre.y0 + centre.y1) / 2.0, 70, 8);
    EXPECT_GT(right.x1, 212);
    EXPECT_GT(right.y1, 105);
}

TEST_F(TextRasterizerTest, LongTextWrapsAtSpacesAndAutoSizeShrinksItToFit) {
    TextStyle style;
    style.pixelSize = 30;
    const std::string sentence = "a rather long sentence that cannot fit on one line";
    Ink wrapped = Draw(sentence, style);
    // Two pixels of slack past the box's right edge at 220.
    EXPECT_LE(wrapped.x1, 222) << "wrapped lines stay inside the box";
    EXPECT_GT(wrapped.y1 - wrapped.y0, 60) << "several lines";
    style.wrap = false;
    // The limit is 80 pixels past the box but still inside the 400-pixel image, where the ink can
    // be seen.
    EXPECT_GT(Draw(sentence, style).x1, 300) << "without wrapping it runs on";
    style.wrap = true;
    style.autoSize = true;
    style.minPixelSize = 8;
    Ink fitted = Draw(sentence, style);
    EXPECT_LE(fitted.y1, 122) << "auto-size keeps it inside the box's height";
    EXPECT_GE(fitted.y0, 18);
}

TEST_F(TextRasterizerTest, BrokenUtf8AndMissingGlyphsStillDraw) {
    TextStyle style;
    style.pixelSize = 20;
    // The first string opens with bytes that cannot occur in UTF-8, and the second ends in a lead
    // byte whose two following bytes are absent.
    for (const std::string& s : {std::string("\xff\xfe ok"), std::string("ab\xe4"), std::string("开始")}) {
        EXPECT_TRUE(Draw(s, style).Any()) << s;
    }
    EXPECT_FALSE(Draw("", style).Any());
}

TEST_F(TextRasterizerTest, GlyphBoxesSayWhereEachCodePointIsDrawn) {
    TextStyle style;
    style.pixelSize = 24;
    // "one two" wraps after "one"; the line break and the space lost to the wrap get no box.
    const auto boxes = text.GlyphBoxes("Hé\none two", 20, 20, 90, 200, style);
    // Counted in code points, not bytes: é takes two bytes but gets one box. Index 2 is the line
    // break and index 6 the space, which is why the loop below leaves them out.
    ASSERT_EQ(boxes.size(), 10u) << "one per code point";
    EXPECT_GT(boxes[1].x, boxes[0].x);
    EXPECT_EQ(boxes[2].width, 0.0f) << "the line break";
    EXPECT_EQ(boxes[3].x, 20.0f) << "a new line starts at the left edge";
    EXPECT_GT(boxes[3].y, boxes[0].y);
    EXPECT_EQ(boxes[6].width, 0.0f) << "the space the wrap took";
    EXPECT_GT(boxes[7].y, boxes[3].y);
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u}) {
        EXPECT_GT(boxes[i].width, 0.0f) << i;
        EXPECT_LE(boxes[i].x + boxes[i].width, 91.0f) << i;
    }
    // Drawn where the boxes say: the first letter's ink starts in its box.
    RasterImage img(400, 300);
    img.Clear({0, 0, 0, 255});
    text.Draw(img, "H", 20, 20, 90, 200, style, {255, 255, 255, 255});
    const Ink ink = InkOf(img);
    // The casts round down and the right side allows one extra pixel, as ink lies on whole pixels
    // while boxes may be fractional.
    EXPECT_GE(ink.x0, static_cast<int>(boxes[0].x));
    EXPECT_LE(ink.x1, static_cast<int>(boxes[0].x + boxes[0].width) + 1);
    EXPECT_GE(ink.y0, static_cast<int>(boxes[0].y));
    EXPECT_LE(ink.y1, static_cast<int>(boxes[0].y + boxes[0].height));
}

/// The drawn pixels of one text, for comparing two drawings.
std::vector<Rgba8> Pixels(TextRasterizer& text, const std::string& s) {
    RasterImage img(120, 80);
    img.Clear({0, 0, 0, 255});
    TextStyle style;
    style.pixelSize = 40;
    text.Draw(img, s, 10, 10, 110, 70, style, {255, 255, 255, 255});
    std::vector<Rgba8> out;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) out.push_back(img.At(x, y));
    return out;
}

// Passing both ends makes lists of different length unequal. Alpha is not compared.
bool Same(const std::vector<Rgba8>& a, const std::vector<Rgba8>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Rgba8 p, Rgba8 q) { return p.r == q.r && p.g == q.g && p.b == q.b; });
}

TEST_F(TextRasterizerTest, ChineseTextDrawsItsOwnGlyphsNotMissingGlyphBoxes) {
    ASSERT_TRUE(text.IsReady());
    // Boxes of missing glyphs all look alike; real glyphs of different characters do not.
    for (const auto& [a, b] : {std::pair{"已", "复"}, std::pair{"简", "体"}, std::pair{"设", "置"}})
        EXPECT_FALSE(Same(Pixels(text, a), Pixels(text, b)))
            << a << " and " << b << " need the CJK font fonts-wqy-microhei";
    // Latin letters keep the regular face: the fallback face draws them differently.
    TextRasterizer withoutFallback(TextRasterizer::kRegularFontPath, TextRasterizer::kBoldFontPath, "");
    // Equal drawings show that adding the third font leaves Latin text as it was.
    EXPECT_TRUE(Same(Pixels(text, "Settings"), Pixels(withoutFallback, "Settings")));
    // Confirms what the first check relies on: two characters that lack a glyph give identical
    // drawings.
    EXPECT_TRUE(Same(Pixels(withoutFallback, "已"), Pixels(withoutFallback, "复"))) << "without it: two boxes";
}

}  // namespace
}  // namespace Engine
