/*
 * These tests check a curve built from keys, each with a time, a value and the slopes on its two
 * sides. Between keys the value follows a cubic Hermite segment, and outside them it stays at the
 * nearest end.
 */
#include "engine/media/AnimationCurve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheEndValuesOutside) {
    // The slopes of a line match its rise, while EaseInOut is flat at both ends: at a quarter it
    // gives 3 × 0.0625 - 2 × 0.015625 = 0.15625.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Rises to 1 at 0.5 and falls back, leaving the middle key flat.
    const AnimationCurve hill({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
    // One segment with a steep start: h10 × slope adds 0.125 × 2 at the middle.
    const AnimationCurve steep({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The curves are held by reference, so they must outlive this table.
    const struct {
        const char* name;
        const AnimationCurve& curve;
        float time, value;
    } cases[] = {
        {"line, start", line, 0.0f, 0.0f},        {"line, quarter", line, 0.25f, 0.25f},
        {"line, end", line, 1.0f, 1.0f},          {"line, before", line, -3.0f, 0.0f},
        {"line, after", line, 7.0f, 1.0f},        {"ease, middle", ease, 0.5f, 0.5f},
        {"ease, quarter", ease, 0.25f, 0.15625f}, {"hill, key", hill, 0.5f, 1.0f},
        {"hill, falls", hill, 0.75f, 0.5f},       {"hill, last key", hill, 1.0f, 0.0f},
        {"steep, middle", steep, 0.5f, 0.75f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
}

TEST(AnimationCurve, KeysAreSortedAndAnEmptyCurveIsZero) {
    const AnimationCurve hill({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
    // Given in the order 1, 0, 0.5: the constructor sorts them, so neighbouring keys bound each
    // segment.
    ASSERT_EQ(hill.Length(), 3);
    EXPECT_FLOAT_EQ(hill.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(hill.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(hill.Keys()[2].time, 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.3f, 4.0f, 0.0f, 0.0f}}).Evaluate(0.9f), 4.0f) << "one key is a constant";
}

}  // namespace
}  // namespace Engine
