/*
 * Checks UI parts that compute places or state from their settings: a horizontal layout group, a
 * slider, the screen's safe area and rich text. The tests call setters and read results at once,
 * without running frames in between. Expected positions assume the fixture's 540 × 960 screen,
 * where a child of the canvas is centred on (270, 480).
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class ControlsAndLayoutTest : public UiFixture {};

TEST_F(ControlsAndLayoutTest, ImmediateRebuildLinesUpActiveChildren) {
    auto& row = Ui("Progress", canvas->GetTransform(), {500, 40});
    auto& group = row.GetSceneObject().AddComponent<LayoutGroup>();
    group.SetAxis(LayoutGroup::Axis::Horizontal);
    group.SetSpacing(10);
    group.SetPadding({5, 0, 0, 0});
    auto& a = Ui("a", row.GetTransform(), {100, 20});
    auto& hidden = Ui("hidden", row.GetTransform(), {100, 20});
    auto& b = Ui("b", row.GetTransform(), {50, 20});
    // An inactive child takes neither width nor spacing. Were it counted, b would start at 25 +
    // 110 + 110 = 245 instead of 135.
    hidden.GetSceneObject().SetActive(false);
    // Lays the children out within this call, so their rectangles can be read on the next line.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Row spans x 20..520 on screen; children from its left edge plus the padding.
    EXPECT_FLOAT_EQ(a.WorldRect().xMin(), 25);
    EXPECT_FLOAT_EQ(b.WorldRect().xMin(), 25 + 100 + 10);
    EXPECT_FLOAT_EQ(b.WorldRect().yMin(), 480 - 10);  // centred on the cross axis
}

TEST_F(ControlsAndLayoutTest, SliderClampsAndStretchesItsFill) {
    auto& bar = Ui("Bar", canvas->GetTransform(), {200, 20});
    auto& fill = Ui("Fill", bar.GetTransform(), {0, 0});
    fill.GetSceneObject().AddComponent<Image>();
    auto& slider = bar.GetSceneObject().AddComponent<Slider>();
    // The slider drives this rect's width. The fill starts with size 0 × 0, so any width seen
    // later comes from the slider.
    slider.SetFillRect(&fill);
    slider.SetMaxValue(40);
    std::vector<float> seen;
    slider.OnValueChanged().AddListener([&seen](float v) { seen.push_back(v); });
    slider.SetValue(10);
    // 10 of 40 is a quarter, and a quarter of the 200 wide bar gives a fill of 50.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill.WorldRect().width, 50);
    // 100 lies above the maximum: it is stored as 40, and listeners receive the clamped 40, not
    // the 100 passed in.
    slider.SetValue(100);
    EXPECT_FLOAT_EQ(slider.Value(), 40);
    // Moves the fill to 0 like SetValue but leaves the listeners out, so seen still ends with 40.
    slider.SetValueWithoutNotify(0);
    EXPECT_EQ(seen, (std::vector<float>{10, 40}));
    EXPECT_FLOAT_EQ(fill.WorldRect().width, 0);
}

TEST_F(ControlsAndLayoutTest, ScreenSafeAreaDefaultsToTheWholeScreen) {
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSafeArea({0, 40, 540, 880});
    // A safe area set explicitly doesn't follow the screen's size; it stays as given.
    Screen::SetSize(600, 1000);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 540, 880}));
    // An empty rectangle clears the setting, after which the safe area is the whole screen again,
    // now at its new size.
    Screen::SetSafeArea({});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 600, 1000}));
    // Screen keeps its size and safe area statically, so they are put back after the test.
    Screen::Reset();
}

TEST_F(ControlsAndLayoutTest, RichTextKeepsLinksEffectsAndItsOwnMaterial) {
    auto& label = Ui("Label", canvas->GetTransform(), {200, 50}).GetSceneObject().AddComponent<RichText>();
    auto font = std::make_shared<FontAsset>(FontAsset{"Main", std::make_shared<Material>("TextDistanceField")});
    label.SetFont(font);
    // The link id may stand with or without quotes. Tags nested in a link, like the u here, appear
    // neither in the link's text nor in the shown text.
    label.SetText("Read the <link=\"privacy\"><u>policy</u></link> and <link=terms>terms</link>");
    // An assertion rather than an expectation, because the lines below index into the links.
    ASSERT_EQ(label.Links().size(), 2u);
    EXPECT_EQ(label.Links()[0].id, "privacy");
    EXPECT_EQ(label.Links()[0].text, "policy");
    EXPECT_EQ(label.Links()[1].id, "terms");
    EXPECT_EQ(label.ShownText(), "Read the policy and terms");
    label.SetUnderlay({0, 0, 0, 0.4f}, 0, -1, 0.6f, 0);
    EXPECT_TRUE(label.UnderlayEnabled());
    // The effect went to a private copy: the font's material is untouched.
    EXPECT_FALSE(font->material->IsKeywordEnabled(RichText::kUnderlayKeyword));
    // Setting the effect switches the label to another material, so other texts that use this font
    // don't gain the underlay.
    EXPECT_NE(label.FontSharedMaterial(), font->material);
}

}  // namespace
}  // namespace Engine
