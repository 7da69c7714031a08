/*
 * Checks small UI components one at a time on the virtual clock of UiFixture: a delayed button,
 * safe area anchors, a font material, animator waits and a percentage text. Each fixture test
 * builds its own scene objects, changes an input and runs frames before it looks at the result.
 * Seconds turns time into frames at 60 per second, so a wait of 0.2 s is 12 frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Project/Scripts/UI/Animation_Universal_Button.h"
#include "Project/Scripts/UI/Animator_States.h"
#include "Project/Scripts/UI/Changer_Font_Material.h"
#include "Project/Scripts/UI/Model_Gift_Progress_View.h"
#include "Project/Scripts/UI/SafeArea.h"
#include "UiFixture.h"
#include "engine/core/Screen.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace {

using Widgets = UiFixture;

// The second click comes 2 frames into the punch and must not queue another run. The third comes
// after the punch has ended and counts again, which gives 2.
TEST_F(Widgets, APunchButtonClickedTwiceWithinItsPunchRunsItsActionOnce) {
    auto& object = Engine::SceneObject::Create("Button");
    object.AddComponent<Engine::RectTransform>();
    auto& button = object.AddComponent<Engine::Button>();
    auto& punch = object.AddComponent<Vorn::UI::Animation_Universal_Button>();
    int runs = 0;
    punch.OnClick().AddListener([&] { ++runs; });
    button.OnClick().Invoke();
    Frames(2);
    button.OnClick().Invoke();
    EXPECT_EQ(runs, 0) << "the action waits for the punch";
    Seconds(0.2);
    EXPECT_EQ(runs, 1);
    button.OnClick().Invoke();
    Seconds(0.2);
    EXPECT_EQ(runs, 2);
}

TEST_F(Widgets, TheSafeAreaAppliesOnlyWhenTheAreaAndBothSidesChanged) {
    Engine::Screen::SetSize(540, 960);
    Engine::Screen::SetSafeArea({0, 40, 540, 880});
    auto& object = Engine::SceneObject::Create("Safe");
    auto& rect = object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Vorn::UI::SafeArea>();
    // The anchors are fractions of the screen: the area starts at 40 and ends at 40 + 880 = 920,
    // both over 960. They are set as soon as the component is added, before a frame has run.
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 40.0f / 960.0f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 920.0f / 960.0f);

    // Applying this area would move the lower anchor to 80/960, so the old 40/960 shows that it
    // was ignored.
    Engine::Screen::SetSafeArea({0, 80, 540, 800});  // only the area
    Frames(1);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 40.0f / 960.0f);
    Engine::Screen::SetSize(540, 1000);  // and one side
    Frames(1);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 40.0f / 960.0f);
    // Width and height now both differ from the applied 540 by 960, so the area is taken: 120/1200
    // = 0.1 and (120 + 960)/1200 = 0.9.
    Engine::Screen::SetSize(600, 1200);  // both sides
    Engine::Screen::SetSafeArea({0, 120, 600, 960});
    Frames(1);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.9f);
    // Screen is global, so its size would carry over into later tests. The checks above are
    // non-fatal, so this line is reached even when one fails.
    Engine::Screen::Reset();
}

TEST_F(Widgets, AnUnderlayWaitsForItsFontThenIsAppliedOnce) {
    auto& object = Engine::SceneObject::Create("Label");
    object.AddComponent<Engine::RectTransform>();
    auto& label = object.AddComponent<Engine::RichText>();
    object.AddComponent<Engine::LocalizedText>();
    auto& changer = object.AddComponent<Vorn::UI::Changer_Font_Material>();
    // With no font there is no material to copy, so the component has to keep waiting over several
    // frames.
    Frames(5);
    EXPECT_TRUE(changer.NeedsUpdate()) << "no font yet: still waiting";
    EXPECT_EQ(label.FontSharedMaterial(), nullptr);
    auto font = std::make_shared<Engine::FontAsset>();
    font->name = "Default";
    font->material = std::make_shared<Engine::Material>("UI/Text");
    label.SetFont(font);
    Frames(3);
    EXPECT_FALSE(changer.NeedsUpdate());
    auto material = label.FontSharedMaterial();
    ASSERT_NE(material, nullptr);
    // The underlay is set on a copy, since changing the font's own material would alter other
    // labels that share it.
    EXPECT_NE(material, font->material) << "a copy of its own";
    EXPECT_TRUE(material->IsKeywordEnabled("UNDERLAY_ON"));
    EXPECT_FLOAT_EQ(material->GetFloat("_UnderlayOffsetY"), -1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_UnderlayDilate"), 0.6f);
}

TEST_F(Widgets, AWaitOnAMissingOrUnreachedStateGivesUpWithAWarning) {
    auto& object = Engine::SceneObject::Create("Animated");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.AddState("Idle", 1.0f, true);
    // The host only runs the routines; the animator being waited on is a separate object.
    auto& host = Engine::SceneObject::Create("Host").AddComponent<Engine::Animator>();
    bool done = false;
    // The captures live in this lambda object, so it must outlive the routines it starts. The
    // state name is taken by value to stay valid across the suspension.
    auto wait = [&](std::string state, float timeout) -> Engine::Routine {
        co_await Vorn::UI::Animator_States::WaitForState(&animator, state, 1.0f, "Test", timeout);
        done = true;
    };
    host.StartRoutine(wait("Disappear", 5.0f));
    // Done after 2 frames although the timeout is 5 s, so the wait ended because the state is
    // missing.
    Frames(2);
    EXPECT_TRUE(done) << "a missing state is not waited for";
    EXPECT_TRUE(log->Contains("no state 'Disappear'"));

    done = false;
    // The state lasts 100 s, so the 1 s timeout comes first: not done at 0.5 s, done by 1.2 s.
    animator.AddState("Release", 100.0f);
    animator.Play("Release");
    host.StartRoutine(wait("Release", 1.0f));
    Seconds(0.5);
    EXPECT_FALSE(done);
    Seconds(0.7);
    EXPECT_TRUE(done) << "an unreached state times out";
    EXPECT_TRUE(log->Contains("'Release' was not reached"));
}

TEST(Model_Gift_Progress_View, TheGiftPercentageRoundsHalvesToEven) {
    using View = Vorn::UI::EndPanel::Model_Gift_Progress_View;
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves: they go to the even
    // neighbours 12 and 38, where rounding half up would give 13 for the first.
    EXPECT_EQ(View::PercentText(0.125f), "12%");
    EXPECT_EQ(View::PercentText(0.375f), "38%");
    EXPECT_EQ(View::PercentText(0.5f), "50%");
    EXPECT_EQ(View::PercentText(1.0f), "100%");
}

}  // namespace
