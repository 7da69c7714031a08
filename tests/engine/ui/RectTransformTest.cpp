/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle. Most tests place a child in a 400 × 200 parent and compare its local or screen
 * rectangle with numbers worked out by hand. Y grows upwards, and a rectangle is given by its
 * lower-left corner and size. Other tests work backwards, from a moved transform or an edge inset
 * to the stored values.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

// Allows 0.001 per component, because the values pass through several float sums.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

class RectTransformTest : public UiFixture {
protected:
    // A 400 × 200 parent centred on the screen (270, 480).
    void SetUp() override {
        // The base class must come first: the canvas used on the next line is expected to exist.
        UiFixture::SetUp();
        parent = &Ui("Parent", canvas->GetTransform(), {400, 200});
    }
    // Spans x 70 to 470 and y 380 to 580 on screen; the expected values below start from these
    // edges.
    RectTransform* parent = nullptr;
};

// Inputs and result of one placement. Anchors and pivot are fractions, of the parent and of the
// rectangle itself; the size is the span between the anchors plus sizeDelta.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect world;  // screen rectangle
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleOnScreen) {
    // In the top-left case the anchor is the parent's corner (70, 580). Adding {10, -20} puts the
    // pivot, the child's own top-left, at (80, 560), so the lower edge is at 560 - 50 = 510. With
    // stretched anchors the size is 400 - 20 by 200 - 40.
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {80, 510, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {80, 400, 380, 160}},
        {"bottom stretch", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {70, 385, 400, 30}},
        {"pivot moves the rect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {270, 480, 100, 50}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& r = Ui(c.name, parent->GetTransform(), {});
        r.SetAnchorMin(c.anchorMin);
        r.SetAnchorMax(c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchored);
        ExpectRect(r.WorldRect(), c.world);
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerEach) {
    auto& r = Ui("Child", parent->GetTransform(), {});
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, the offsets are distances from those corners: the
    // lower-left moves in by 10 and 20, the upper-right by 30 and 40.
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    // The size is 400 - 10 - 30 by 200 - 20 - 40. GetRect counts from the child's own pivot, here
    // its centre, hence -180 and -70.
    ExpectRect(r.GetRect(), {-180, -70, 360, 140});
    EXPECT_EQ(r.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(r.OffsetMax(), (Vector2{-30, -40}));
    ExpectRect(r.WorldRect(), {80, 400, 360, 140});
}

TEST_F(RectTransformTest, InsetFromAParentEdgeAndSizeWithCurrentAnchors) {
    auto& r = Ui("Child", parent->GetTransform(), {50, 50});
    // Besides placing the child, this moves its anchors to the named edge, so the inset of 10 is
    // measured from the parent's top at 580.
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    EXPECT_FLOAT_EQ(r.AnchorMin().y, 1.0f);
    EXPECT_FLOAT_EQ(r.WorldRect().yMax(), 580 - 10);
    EXPECT_FLOAT_EQ(r.WorldRect().height, 30);
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 60);
    EXPECT_FLOAT_EQ(r.WorldRect().xMin(), 70 + 5);
    r.SetAnchorMin({0, 1});
    r.SetAnchorMax({1, 1});
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    // The anchors now span the parent's 400, so a width of 100 needs a delta of 100 - 400 = -300.
    EXPECT_FLOAT_EQ(r.SizeDelta().x, -300);
    EXPECT_FLOAT_EQ(r.GetRect().width, 100);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto& r = Ui("Child", parent->GetTransform(), {40, 40});
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({0, 0});
    r.SetAnchoredPosition({30, 30});
    Vector3 local = r.GetTransform().LocalPosition();
    // Local positions count from the parent's centre, and the anchor is its lower-left corner at
    // -200.
    EXPECT_FLOAT_EQ(local.x, -200 + 30);
    r.GetTransform().SetLocalPosition({local.x + 15, local.y, 7});
    // The anchored position follows the transform: 15 to the right turns 30 into 45, with y
    // unchanged.
    EXPECT_EQ(r.AnchoredPosition(), (Vector2{45, 30}));
    EXPECT_FLOAT_EQ(r.AnchoredPosition3D().z, 7);
}

TEST_F(RectTransformTest, ResizingTheParentKeepsAnchoredPositions) {
    auto& r = Ui("Child", parent->GetTransform(), {40, 40});
    r.SetAnchorMin({0, 1});
    r.SetAnchorMax({0, 1});
    r.SetPivot({0, 1});
    r.SetAnchoredPosition({10, -10});
    parent->SetSizeDelta({600, 300});
    canvas->FitToScreen();  // what front ends and hit-testing do before reading places
    EXPECT_EQ(r.AnchoredPosition(), (Vector2{10, -10}));
    // The enlarged parent's top-left corner is at (270 - 300, 480 + 150). The child hangs from it
    // by the same 10 and 10, and its 40 height is taken off to get the lower edge.
    ExpectRect(r.WorldRect(), {270 - 300 + 10, 480 + 150 - 10 - 40, 40, 40});
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenAtItsScale) {
    Screen::SetSize(1080, 1920);
    canvas->SetScaleFactor(2.0f);
    canvas->FitToScreen();
    auto* root = canvas->GetComponent<RectTransform>();
    // In canvas units the size is the screen divided by the scale, 1080 / 2 by 1920 / 2, counted
    // from the centre. On screen the scale multiplies it back.
    ExpectRect(root->GetRect(), {-270, -480, 540, 960});
    ExpectRect(root->WorldRect(), {0, 0, 1080, 1920});
}

}  // namespace
}  // namespace Engine
