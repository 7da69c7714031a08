/*
 * Checks two pure size calculations against tables of whole-pixel inputs and wanted results,
 * without opening a window. One turns a requested window size into one of fixed aspect, the other
 * places a frame inside an area. A failure message prints the requested or area size, which points
 * to the table row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Window.h"

namespace Engine {
namespace {

TEST(WindowSizeTest, AResizedWindowKeepsThePortraitAspectLedByTheSideThatChangedMore) {
    struct Case {
        int oldW, oldH, newW, newH, wantW, wantH;
    };
    // Width over height, 0.5625. Where the width leads, 720 / 0.5625 = 1280 high, and 300 gives
    // 533.33, expected as 533.
    const double aspect = 540.0 / 960.0;
    const std::vector<Case> cases = {
        {540, 960, 540, 960, 540, 960},   // unchanged
        {540, 960, 720, 980, 720, 1280},  // wider: width leads
        {540, 960, 560, 640, 360, 640},   // shorter: height leads
        {540, 960, 1080, 1920, 1080, 1920}, {540, 960, 300, 960, 300, 533},
    };
    for (const Case& c : cases) {
        auto [w, h] = Window::AspectKeptSize(c.oldW, c.oldH, c.newW, c.newH, aspect);
        EXPECT_EQ(w, c.wantW) << c.newW << "x" << c.newH;
        EXPECT_EQ(h, c.wantH) << c.newW << "x" << c.newH;
    }
}

TEST(WindowSizeTest, AFrameShowsAsLargeAsFitsCentredWithItsAspectKept) {
    struct Case {
        int areaW, areaH, frameW, frameH;
        Painter::Box want;
    };
    const std::vector<Case> cases = {
        {540, 960, 540, 960, {0, 0, 540, 960}},      // the window's own size
        {1080, 1920, 540, 960, {0, 0, 1080, 1920}},  // doubled
        {800, 960, 540, 960, {130, 0, 540, 960}},    // bars left and right
        {540, 1100, 540, 960, {0, 70, 540, 960}},    // bars above and below
        {301, 500, 540, 960, {10, 0, 281, 500}},     // shrunk: 500 × 540 / 960 = 281.25 wide
        {0, 960, 540, 960, {}},                      // nothing to show in
    };
    for (const Case& c : cases) {
        // The smaller of the two area-to-frame ratios sets the scale and the space left over is
        // halved: 800 wide leaves (800 - 540) / 2 = 130 at the left.
        const Painter::Box b = Painter::Letterbox(c.areaW, c.areaH, c.frameW, c.frameH);
        EXPECT_EQ(b.x, c.want.x) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(b.y, c.want.y) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(b.width, c.want.width) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(b.height, c.want.height) << c.areaW << "x" << c.areaH;
    }
}

}  // namespace
}  // namespace Engine
