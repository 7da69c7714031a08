/*
 * Tests that the overlay is painted over the frame and that clicks are routed to it while it is
 * shown. A test shows an overlay through its static interface, then either draws it into an
 * off-screen painter and reads pixels back, or sends clicks and counts the calls noted in the
 * journal. Drawing and clicking take their button boxes from the same functions, which lets the
 * tests compare the two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/outside/Journal.h"
#include "engine/outside/Overlay.h"
#include "engine/render/OverlayView.h"
#include "engine/render/Painter.h"
#include "engine/render/RasterImage.h"
#include "engine/render/TextRasterizer.h"

namespace Engine {
namespace {

class OverlayViewTest : public ::testing::Test {
protected:
    void SetUp() override { Outside::Journal::Clear(); }
    // The shown overlay and the journal are static state, so both are reset here, even after a
    // failed assertion, to keep them out of the next test.
    void TearDown() override {
        Outside::Overlay::Hide();
        Outside::Journal::Clear();
    }
    static Vector2 Centre(const OverlayView::Box& b) { return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}; }
    // The overlay drawn over a frame of one colour.
    RasterImage Drawn(Rgba8 background) {
        // The order matters: the frame is cleared to the background first, the overlay goes on
        // top, and the pixels are read last.
        painter->BeginFrame(kW, kH, background);
        OverlayView::Draw(*painter, text);
        RasterImage img;
        painter->ReadPixels(img);
        return img;
    }

    static constexpr int kW = 540, kH = 960;
    TextRasterizer text;
    std::unique_ptr<Painter> painter = Painter::OffScreen();
};

TEST_F(OverlayViewTest, CoversTheWholeFrameOnlyWhileShown) {
    RasterImage img = Drawn({255, 255, 255, 255});
    EXPECT_EQ(img.At(5, 5), (Rgba8{255, 255, 255, 255})) << "nothing shown";

    Outside::Overlay::Show(Outside::OverlayKind::Rewarded, "rewarded-unit", -1);
    img = Drawn({255, 255, 255, 255});
    // The background is white, so a red value below 40 at points near opposite corners shows that
    // the dark cover reaches across the frame.
    for (Vector2 p : {Vector2{5, 5}, Vector2{270, 900}, Vector2{535, 955}})
        EXPECT_LT(img.At(static_cast<int>(p.x), static_cast<int>(p.y)).r, 40) << p.x << "," << p.y;
}

TEST_F(OverlayViewTest, ClicksReachTheButtonsOfTheShownScreenAndNothingElse) {
    struct Case {
        Outside::OverlayKind kind;
        // A pointer to the layout function, so that each case clicks where the view itself places
        // the button for this frame size.
        OverlayView::Box (*button)(int, int);
        const char* service;
        const char* call;
    };
    const std::vector<Case> cases = {
        {Outside::OverlayKind::PurchaseConfirm, &OverlayView::ConfirmButton, "Store", "ConfirmShownPurchase"},
        {Outside::OverlayKind::PurchaseConfirm, &OverlayView::DeclineButton, "Store", "DeclineShownPurchase"},
        {Outside::OverlayKind::Interstitial, &OverlayView::CloseButton, "AdMediation", "CloseShowingAd"},
    };
    for (const Case& c : cases) {
        Outside::Journal::Clear();
        Outside::Overlay::Show(c.kind, "subject", -1);
        // The click at (3, 3) hits no button: it must be reported as handled and yet leave the
        // journal count at 0.
        EXPECT_TRUE(OverlayView::Click({3, 3}, kW, kH)) << "the overlay swallows clicks off its buttons";
        EXPECT_EQ(Outside::Journal::Count(c.service, c.call), 0u);
        EXPECT_TRUE(OverlayView::Click(Centre(c.button(kW, kH)), kW, kH));
        EXPECT_EQ(Outside::Journal::Count(c.service, c.call), 1u) << c.call;
        Outside::Overlay::Hide();
    }
    EXPECT_FALSE(OverlayView::Click({270, 480}, kW, kH)) << "no overlay: the game gets the click";
}

TEST_F(OverlayViewTest, ThePurchaseSheetShowsItsButtonsWhereClicksGo) {
    Outside::Overlay::Show(Outside::OverlayKind::PurchaseConfirm, "gold_500", -1);
    // A black background adds no red or green of its own, so the tints compared below come from
    // the overlay.
    RasterImage img = Drawn({0, 0, 0, 255});
    const OverlayView::Box buy = OverlayView::ConfirmButton(kW, kH), cancel = OverlayView::DeclineButton(kW, kH);
    Rgba8 b = img.At(static_cast<int>(buy.x0) + 3, static_cast<int>(buy.y0) + 3);
    Rgba8 c = img.At(static_cast<int>(cancel.x0) + 3, static_cast<int>(cancel.y0) + 3);
    EXPECT_GT(b.g, b.r) << "the buy button is green";
    EXPECT_GT(c.r, c.g) << "the cancel button is red";
    EXPECT_LE(cancel.x1, buy.x0) << "side by side, not overlapping";
}

}  // namespace
}  // namespace Engine
