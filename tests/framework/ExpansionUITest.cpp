/*
 * Covers the UI helpers of KQ::Expansion, with a few Hubrin transform extensions and the
 * localisation getters. Objects are built in code under the fixture's runtime, a helper is called,
 * and the resulting layout, canvas, listener or colour state is read back. Helpers that play or
 * move something need frames or game time before their end state can be checked. Several helpers
 * accept null or an unknown value and then do nothing, and the tests hold them to that.
 */
#include "Plugins/KQ/Runtime/Expansion_UI.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "Project/Scripts/Utils/Localization_Script.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/localisation/Localization.h"
#include "extensions/RectTransformExtensions.h"
#include "extensions/TransformExtensions.h"

using namespace KQ;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

class ExpansionUITest : public FrameworkFixture {
protected:
    // The scene object is created here and reached later only through the returned component. The
    // default size of 100 by 100 is what later checks expect when a call must leave the size
    // alone.
    RectTransform& Rect(const std::string& name, Engine::Transform* parent = nullptr, Vector2 size = {100, 100}) {
        auto& r = SceneObject::Create(name, parent).AddComponent<RectTransform>();
        r.SetSizeDelta(size);
        return r;
    }
};

TEST_F(ExpansionUITest, AnchorPresets) {
    auto& parent = Rect("parent", nullptr, {400, 200});
    struct Case {
        Expansion::AnchorsType type;
        Vector2 min, max, pivot, anchored, sizeDelta;
    };
    // The four numbers passed below change meaning with the preset. For fixed anchors they are
    // position and size. For the full stretch they act as left 10, top -20, right 30 and bottom
    // 40: the size delta is -(10 + 30) = -40 and -(-20 + 40) = -20, and the centre shifts by (10 -
    // 30) / 2 = -10 and (40 + 20) / 2 = 30.
    const Case cases[] = {
        {Expansion::AnchorsType::Top_Left, {0, 1}, {0, 1}, {0, 1}, {10, -20}, {30, 40}},
        {Expansion::AnchorsType::Center_Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {30, 40}},
        {Expansion::AnchorsType::Stretch_Stretch, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, 30}, {-40, -20}},
    };
    for (const Case& c : cases) {
        auto& r = Rect("child", &parent.GetTransform());
        Expansion::SetAnchors(r, c.type, 10, -20, 30, 40);
        EXPECT_EQ(r.AnchorMin(), c.min);
        EXPECT_EQ(r.AnchorMax(), c.max);
        EXPECT_EQ(r.Pivot(), c.pivot);
        EXPECT_EQ(r.AnchoredPosition(), c.anchored) << static_cast<int>(c.type);
        EXPECT_EQ(r.SizeDelta(), c.sizeDelta) << static_cast<int>(c.type);
    }
    auto& r = Rect("other", &parent.GetTransform());
    // The value 99 matches no preset; the untouched size from Rect shows that the call returned
    // without applying the numbers.
    Expansion::SetAnchors(r, static_cast<Expansion::AnchorsType>(99), 1, 2, 3, 4);
    EXPECT_EQ(r.SizeDelta(), Vector2(100, 100)) << "an unknown preset changes nothing";

    Expansion::SetSizeDeltaWidth(r, 7);
    Expansion::SetRectPositionZ(r, 5);
    EXPECT_EQ(r.SizeDelta(), Vector2(7, 100));
    EXPECT_EQ(r.AnchoredPosition3D().z, 5);
}

TEST_F(ExpansionUITest, PivotOnlyKeepsTheBoxInPlace) {
    auto& parent = Rect("parent", nullptr, {400, 400});
    auto& box = Rect("box", &parent.GetTransform(), {200, 50});
    // Taken before the pivot moves, so that the world rectangle can be compared afterwards.
    const auto before = box.WorldRect();
    Hubrin::Extensions::RectTransformExtensions::SetPivotOnlyX(box, 0);
    // The pivot goes from the middle to the left edge of a box 200 wide, so the position must
    // shift by 0.5 * 200 = 100 to the left to keep the box where it was.
    EXPECT_FLOAT_EQ(box.AnchoredPosition().x, -100);
    EXPECT_EQ(box.WorldRect(), before);
    EXPECT_EQ(Hubrin::Extensions::TransformExtensions::AsRect(&box.GetTransform()), &box);
    // A transform without a RectTransform gives null, as does a null argument, so callers have to
    // check the result.
    EXPECT_EQ(Hubrin::Extensions::TransformExtensions::AsRect(&SceneObject::Create("plain").GetTransform()), nullptr);
    EXPECT_EQ(Hubrin::Extensions::TransformExtensions::AsRect(nullptr), nullptr);
}

TEST_F(ExpansionUITest, Canvases) {
    auto& obj = SceneObject::Create("panel");
    EXPECT_EQ(Expansion::AddCanvas(&obj, false), nullptr);
    EXPECT_EQ(obj.GetComponent<Engine::Canvas>(), nullptr) << "hiding adds no canvas";
    // Showing adds the canvas and a raycaster together; the last argument leaves the raycaster
    // present but disabled.
    Engine::Canvas* canvas = Expansion::AddCanvas(&obj, true, 7, nullptr, "Default", false);
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 7);
    EXPECT_FALSE(obj.GetComponent<Engine::GraphicRaycaster>()->IsEnabled());
    // Hiding an existing canvas returns it with the sorting override off. It does not remove the
    // component; RemoveCanvas does that.
    EXPECT_EQ(Expansion::AddCanvas(&obj, false), canvas);
    EXPECT_FALSE(canvas->OverrideSorting());
    Expansion::RemoveCanvas(&obj);
    // The removal is checked only after a frame has run.
    Runtime().RunFrames(1);
    EXPECT_EQ(obj.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(Expansion::AddCanvas(nullptr, true), nullptr);

    Engine::LogCapture log;
    // On an inactive object the new canvas does not take the sorting override or the layer, and
    // each of the two failures is logged on its own.
    obj.SetActive(false);
    Expansion::AddCanvas(&obj, true, 0, nullptr, "UI");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Expansion]改变 panel overrideSorting 失败"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "改变 panel Canvas Layer 失败"));
}

TEST_F(ExpansionUITest, AnimatorClips) {
    auto& animator = SceneObject::Create("anim").AddComponent<Engine::Animator>();
    animator.AddState("Show", 0.5f);
    // The last argument is the speed; 0 makes a state that would never reach its end.
    animator.AddState("Frozen", 0.5f, false, 0.0f);
    // Without a name the first state added is returned; an unknown name gives an empty optional.
    EXPECT_EQ(Expansion::GetClip(animator)->name, "Show");
    EXPECT_FALSE(Expansion::GetClip(animator, "Missing").has_value());

    bool shown = false, hidden = false;
    auto play = Expansion::PlayAnimator(
        animator, Expansion::GetClip(animator, "Show"), [&] { shown = true; }, [&] { hidden = true; });
    // The first callback runs inside the call, before the task starts to wait. The second runs
    // once the 0.5 second clip is over, which RunFor(0.6) covers.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(play.IsCompleted());
    Runtime().RunFor(0.6);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(animator.IsEnabled());

    auto frozen = Expansion::PlayAnimator(animator, Expansion::GetClip(animator, "Frozen"));
    EXPECT_TRUE(frozen.IsCompleted()) << "a state of speed 0 does not wait";

    Engine::CancellationTokenSource cancel;
    // Reset because the first play set it; otherwise the check after the cancel would prove
    // nothing.
    hidden = false;
    auto stopped = Expansion::PlayAnimator(
        animator, Expansion::GetClip(animator, "Show"), nullptr, [&] { hidden = true; }, true, cancel.Token());
    cancel.Cancel();
    Runtime().RunFrames(2);
    // A cancelled play skips both closing steps: the second callback does not run and the animator
    // is not disabled. Since the first play left it disabled, it must have been enabled again by a
    // later one.
    EXPECT_TRUE(stopped.IsCanceled());
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(animator.IsEnabled());
}

TEST_F(ExpansionUITest, TwoDimensionalMoveWithTheDefaultOffset) {
    auto& scroll = SceneObject::Create("scroll").AddComponent<Engine::ScrollRect>();
    auto& content = Rect("content", &scroll.GetTransform());
    scroll.SetContent(&content);
    bool done = false;
    Expansion::Move(
        scroll, [] { return Vector2(500, -300); }, [] { return Vector2(1000, 1000); }, [] { return Vector2(200, 800); },
        Vector2{}, 2000.0f, [&] { done = true; });
    Runtime().RunFor(1.0);
    EXPECT_TRUE(done);
    // The content moves against the target: x is -(500 - 100) = -400. For y, 300 - 100 = 200,
    // which is just the limit 1000 - 800.
    EXPECT_EQ(content.AnchoredPosition(), Vector2(-400, 200)) << "offset (100, 100); y limited by total − view";

    // The false at the end selects the vertical axis, so x keeps the -400 from the move above
    // while y is held at 0.
    Expansion::Move_NoTween(
        scroll, [] { return 50.0f; }, [] { return 1000.0f; }, [] { return 200.0f; }, false);
    Runtime().RunFrames(2);
    EXPECT_EQ(content.AnchoredPosition(), Vector2(-400, 0)) << "never below 0";
}

TEST_F(ExpansionUITest, ListenersGradientsAndConversions) {
    auto& button = SceneObject::Create("b").AddComponent<Engine::Button>();
    int a = 0, b = 0;
    // Kept in named delegates because removal has to recognise the same listener again; a lambda
    // written anew at each call would be a different one.
    Engine::Delegate<void()> first = [&] { ++a; };
    Engine::Delegate<void()> second = [&] { ++b; };
    Expansion::RemoveAndAddListener(&button, first);
    Expansion::RemoveAndAddListener(&button, first);
    EXPECT_EQ(button.OnClick().ListenerCount(), 1);
    // Clearing drops the listener added before, so the click raises only b.
    Expansion::ClearAndAddListener(&button, second);
    button.OnClick().Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    Expansion::RemoveAndAddListener(nullptr, first);

    auto& image = SceneObject::Create("i").AddComponent<Engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    Expansion::SetAlpha(image, 0.5f);
    EXPECT_EQ(image.GetColor(), Engine::Color(0.2f, 0.4f, 0.6f, 0.5f));

    using Mode = Engine::ColorGradient::Mode;
    // The first two colours fill the corners checked here; the green pair would show up if this
    // mode took them from the later arguments.
    auto h = Expansion::GetGradient(Mode::HorizontalGradient, "ff0000", "0000ff", "00ff00", "00ff00");
    EXPECT_EQ(h->topRight, Expansion::HexToColor("ff0000"));
    EXPECT_EQ(h->bottomLeft, Expansion::HexToColor("0000ff"));
    auto single = Expansion::GetGradient(Mode::Single, "ff0000", "0000ff");
    // In single mode the corner stays white even though red was passed first.
    EXPECT_EQ(single->topLeft, Engine::Color::White());

    auto texture = std::make_shared<const Engine::Texture>(Engine::Texture{"atlas", 64, 32});
    auto sprite = Expansion::ToSprite(texture);
    EXPECT_EQ(sprite->TextureRect(), Engine::Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->Pivot(), Vector2(0, 0));
    auto part = Engine::Sprite::Create("part", texture, Engine::Rect(2, 2, 10.7f, 5.2f));
    // The fractional sprite size is cut, not rounded: 10.7 becomes 10 and 5.2 becomes 5.
    auto copy = Expansion::ToTexture2D(part);
    EXPECT_EQ(copy->width, 10);
    EXPECT_EQ(copy->height, 5);
}

TEST_F(ExpansionUITest, LocalizationGettersTranslateTheirTerms) {
    // Asserted, because without loaded terms the getters could not return the texts expected
    // below.
    ASSERT_TRUE(Engine::Localization::LoadText(
        R"({"Languages": [{"Name": "English", "Code": "en"}],
            "Terms": {"rate_now": {"English": "Rate now"}, "continue": {"English": "Continue"}}})"));
    EXPECT_EQ(Vorn::Utils::Localization_Script::rate_now(), "Rate now");
    // The underscore is only in the C++ name, as continue is a keyword; the term looked up is
    // "continue". The getter after it has no loaded term and gives empty text.
    EXPECT_EQ(Vorn::Utils::Localization_Script::continue_(), "Continue");
    EXPECT_EQ(Vorn::Utils::Localization_Script::attempt(), "");
}
