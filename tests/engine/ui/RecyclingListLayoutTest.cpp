#include "engine/ui/RecyclingListLayout.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Rows of 125 with 20 after each: one step is 145.
RecyclingListLayout Rows(int count) {
    RecyclingListLayout layout;
    layout.SetCount(count, 125.0f, 20.0f);
    return layout;
}

TEST(RecyclingListLayoutTest, TopsAndContentHeightSumSizesAndPaddings) {
    auto layout = Rows(10);
    EXPECT_FLOAT_EQ(layout.Top(0), 0.0f);
    EXPECT_FLOAT_EQ(layout.Top(3), 435.0f);
    EXPECT_FLOAT_EQ(layout.ContentHeight(), 1450.0f);
    layout.SetSize(1, 0.0f);  // a collapsed row closes the gap below it
    EXPECT_FLOAT_EQ(layout.Top(3), 310.0f);
    EXPECT_FLOAT_EQ(layout.Padding(1), 20.0f);
}

TEST(RecyclingListLayoutTest, VisibleRangeFollowsTheOffset) {
    auto layout = Rows(20);
    struct Case {
        float offset;
        int first, last;
    };
    const Case cases[] = {
        {0.0f, 0, 4},       // 600 high viewport: rows 0..4 (row 4 starts at 580)
        {145.0f, 1, 5},     // exactly one step down
        {130.0f, 1, 5},     // row 0's bottom edge at 125 is above the viewport's top
        {2030.0f, 14, 18},  // row 14 starts exactly at the top
        {2300.0f, 15, 19},  // row 15's bottom edge at 2300
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        auto r = layout.Visible(c.offset, 600.0f);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
}

TEST(RecyclingListLayoutTest, OffsetForItemIsClampedToTheScrollRange) {
    auto layout = Rows(20);  // content 2900, viewport 1000: offsets 0..1900
    EXPECT_FLOAT_EQ(layout.OffsetForItem(10, 339.0f, 1000.0f), 1450.0f - 339.0f);
    EXPECT_FLOAT_EQ(layout.OffsetForItem(1, 339.0f, 1000.0f), 0.0f);
    EXPECT_FLOAT_EQ(layout.OffsetForItem(19, 0.0f, 1000.0f), 1900.0f);
}

TEST(RecyclingListLayoutTest, NormalizedPositionIsOneAtTheTop) {
    auto layout = Rows(20);
    EXPECT_FLOAT_EQ(layout.NormalizedPosition(0.0f, 1000.0f), 1.0f);
    EXPECT_FLOAT_EQ(layout.NormalizedPosition(1900.0f, 1000.0f), 0.0f);
    EXPECT_FLOAT_EQ(layout.OffsetForNormalizedPosition(0.25f, 1000.0f), 1425.0f);
    auto small = Rows(2);
    EXPECT_FLOAT_EQ(small.NormalizedPosition(0.0f, 1000.0f), 1.0f);
    EXPECT_FLOAT_EQ(small.MaxOffset(1000.0f), 0.0f);
}

}  // namespace
}  // namespace Engine
