/*
 * Checks how a Gradient turns a time into a colour, and how the UIGradient component edits the
 * gradient it holds. Gradient blends between neighbouring keys, with colour and alpha keys looked
 * up separately. UIGradient's two colour setters write into the first two colour keys and mark the
 * image beside it for redrawing.
 */
#include "engine/ui/Gradient.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

// Compares channel by channel with a small tolerance, since blended values are rarely exact
// floats; what names the failing case.
void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(Gradient, BlendsColourAndAlphaKeysApartAndHoldsTheEnds) {
    // Keys given out of order; alpha has keys of its own.
    const Gradient g({{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // Each time is worked out twice. At 0.25 the colour is halfway from red at 0 to green at 0.5,
    // giving (0.5, 0.5, 0), while alpha is a quarter of the way from 1 to 0, giving 0.75. Times
    // outside 0..1 take the nearest end key.
    const struct {
        float time;
        Color expected;
        const char* what;
    } cases[] = {
        {-1.0f, {1, 0, 0, 1}, "before the first key"}, {0.25f, {0.5f, 0.5f, 0, 0.75f}, "between red and green"},
        {0.5f, {0, 1, 0, 0.5f}, "on the middle key"},  {0.75f, {0, 0.5f, 0.5f, 0.25f}, "between green and blue"},
        {2.0f, {0, 0, 1, 0}, "after the last key"},
    };
    for (const auto& c : cases) ExpectColor(g.Evaluate(c.time), c.expected, c.what);
    // Without keys there is nothing to blend, and the result is opaque white.
    ExpectColor(Gradient().Evaluate(0.3f), Color::White(), "no keys");
}

class UIGradientTest : public UiFixture {};

TEST_F(UIGradientTest, TheTwoColoursAreTheFirstTwoKeysAndKeepTheirPlaces) {
    auto& object = Ui("Background", canvas->GetTransform(), {100, 100}).GetSceneObject();
    auto& image = object.AddComponent<Image>();
    auto& effect = object.AddComponent<UIGradient>();
    effect.SetGradient(
        Gradient({{Color::White(), 0.2f}, {Color::White(), 0.6f}, {{0, 0, 0, 1}, 1.0f}}, {{0.5f, 0.0f}, {1.0f, 1.0f}}));
    // Read after SetGradient, so that the rise checked below is due to the colour setters and not
    // to the gradient's own assignment.
    const int before = image.DirtyVersion();
    // Replaces just the colour of the first key; its time stays 0.2, so the gradient keeps its
    // shape.
    effect.SetColor1({1, 0, 0, 1});
    effect.SetColor2({0, 0, 1, 1});
    EXPECT_GT(image.DirtyVersion(), before) << "the image is drawn anew";
    ExpectColor(effect.Color1(), {1, 0, 0, 1}, "first");
    ExpectColor(effect.Color2(), {0, 0, 1, 1}, "second");
    const auto& keys = effect.GetGradient().ColorKeys();
    // The setters must not add or drop keys; the size is asserted before the keys are indexed.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_FLOAT_EQ(keys[0].time, 0.2f);
    EXPECT_FLOAT_EQ(keys[1].time, 0.6f);
    // Time 1 hits the third colour key and the last alpha key, so black at full alpha shows that
    // neither was touched.
    ExpectColor(effect.Evaluate(1.0f), {0, 0, 0, 1}, "the third key stays");
}

}  // namespace
}  // namespace Engine
