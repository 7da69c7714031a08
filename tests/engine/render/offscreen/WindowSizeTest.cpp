#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Window.h"

namespace Engine {
namespace {

TEST(WindowSizeTest, AResizedWindowKeepsThePortraitAspectLedByTheSideThatChangedMore) {
    struct Case {
        int oldW, oldH, newW, newH, wantW, wantH;
    };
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

}  // namespace
}  // namespace Engine
