/*
 * Follows pointer events from the screen to the component that handles them. A click goes in
 * through Click, directly through EventSystem::ProcessPointer, or through Input, which holds it
 * until a frame runs. Hit testing then picks the topmost graphic, taking account of sibling order,
 * canvas sorting, raycasters and canvas groups. The buttons append their names to a shared list,
 * so a test reads from it both who was clicked and in what order. Other tests find tap targets by
 * their text and links by the text's layout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class EventSystemTest : public UiFixture {
protected:
    /// A 200 × 100 button with an image at the screen's centre, recording its clicks.
    Button& MakeButton(const std::string& name, Transform& parent) {
        auto& r = Ui(name, parent, {200, 100});
        // The image gives the button a graphic for the pointer to hit.
        r.GetSceneObject().AddComponent<Image>();
        auto& b = r.GetSceneObject().AddComponent<Button>();
        // The name is captured by value: the parameter is a reference and may be gone by the time
        // of a click.
        b.OnClick().AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    /// A full-screen panel (an image) with a canvas group.
    CanvasGroup& MakePanel(const std::string& name, Transform& parent) {
        // Covers the whole 540 × 960 screen, so whatever lies under it at the centre is hidden
        // from the pointer while the group blocks raycasts.
        auto& r = Ui(name, parent, {540, 960});
        r.GetSceneObject().AddComponent<Image>();
        return r.GetSceneObject().AddComponent<CanvasGroup>();
    }

    // Screen centre, where Ui places a rect until it is given another anchored position.
    const Vector2 centre{270, 480};
    // Names of the clicked buttons, oldest first. It isn't cleared between clicks, so later
    // expectations include the earlier ones.
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ClickReachesTheTopmostInteractableButton) {
    MakeButton("under", canvas->GetTransform());
    MakeButton("over", canvas->GetTransform());  // later sibling: drawn on top
    Click(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"over"});
    Click({10, 10});  // on nothing
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventSystemTest, PointerFedToInputReachesButtonsInTheInputPhase) {
    MakeButton("button", canvas->GetTransform());
    // Press and release are both queued before a frame runs, yet one frame handles them in order
    // and yields one click.
    Input::Feed(PointerPhase::Down, centre);
    Input::Feed(PointerPhase::Up, centre);
    EXPECT_TRUE(clicks.empty()) << "fed events wait for the next input phase";
    runtime->RunFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

TEST_F(EventSystemTest, BlockingCanvasGroupStopsClicksToButtonsUnderIt) {
    MakeButton("button", canvas->GetTransform());
    // Added after the button, so it is drawn over it and its image takes the hit.
    CanvasGroup& panel = MakePanel("popup", canvas->GetTransform());
    Click(centre);
    EXPECT_TRUE(clicks.empty());
    panel.SetBlocksRaycasts(false);  // a hidden popup lets clicks through
    Click(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

TEST_F(EventSystemTest, ButtonsOfANonInteractableGroupTakeNoClicks) {
    CanvasGroup& group = MakePanel("panel", canvas->GetTransform());
    Button& b = MakeButton("inside", group.GetTransform());
    group.SetInteractable(false);
    Click(centre);
    EXPECT_TRUE(clicks.empty());
    // The group's flag reaches the button's state although the button's own flag is still true.
    EXPECT_EQ(b.CurrentState(), Selectable::State::Disabled);
    group.SetInteractable(true);
    // The reverse case: the group allows input but the button doesn't. Both flags must be true for
    // a click, as the last step shows.
    b.SetInteractable(false);
    Click(centre);
    EXPECT_TRUE(clicks.empty());
    b.SetInteractable(true);
    Click(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"inside"});
}

TEST_F(EventSystemTest, HigherSortingOrderWinsAcrossCanvases) {
    Canvas& front = MakeCanvas("Front", 10);
    MakeButton("front", front.GetTransform());
    // Created later than the front button, so creation order alone would favour it; the canvas
    // order of 10 decides instead.
    MakeButton("back", canvas->GetTransform());
    Click(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"front"});
    // Now below the fixture's canvas, so the same click reaches the other button. The order is
    // read anew, not fixed at creation.
    front.SetSortingOrder(-1);
    Click(centre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
}

TEST_F(EventSystemTest, OverridingNestedCanvasSortsAndItsRaycasterGatesClicks) {
    MakeButton("root", canvas->GetTransform());
    auto& nestedObject = Ui("Nested", canvas->GetTransform(), {540, 960});
    // A nested canvas that sorts above the root canvas...
    Canvas& nested = nestedObject.GetSceneObject().AddComponent<Canvas>();
    // With this set, the nested canvas sorts by its own order, 5, rather than by its place under
    // the root canvas.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    auto& raycaster = nestedObject.GetSceneObject().AddComponent<GraphicRaycaster>();
    MakeButton("nested", nestedObject.GetTransform());
    Click(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"nested"});
    raycaster.SetEnabled(false);  // ...and without a raycaster it ignores the pointer
    Click(centre);
    // The nested button is still drawn on top, but the click passes through it to the root's
    // button.
    EXPECT_EQ(clicks, (std::vector<std::string>{"nested", "root"}));
}

TEST_F(EventSystemTest, TapTargetsAreButtonsOnTopFoundByLabelOrName) {
    // Two labelled buttons in a row and an unlabelled one; a label is a child text.
    auto labelled = [&](const std::string& name, const std::string& shown, Vector2 at) -> Button& {
        Button& b = MakeButton(name, canvas->GetTransform());
        // Offsets count from the centre with y upwards: {0, 200} puts the button's centre at (270,
        // 680).
        b.GetComponent<RectTransform>()->SetAnchoredPosition(at);
        auto& label = Ui("Label", b.GetTransform(), {200, 100}).GetSceneObject().AddComponent<RichText>();
        label.SetText(shown);
        // The label is as large as the button and lies over it, so it is taken out of hit testing
        // and leaves the button's image on top.
        label.SetRaycastTarget(false);
        return b;
    };
    Button& play = labelled("PlayButton", "<b>Play</b>", {0, 200});
    Button& shop = labelled("ShopButton", "Shop", {0, -200});
    MakeButton("Close", canvas->GetTransform());
    // One lookup: the text asked for and the point expected, or nullopt where no target may be
    // found.
    struct Case {
        const char* text;
        std::optional<Vector2> at;
    };
    const Case found[] = {
        {"Play", Vector2{270, 680}},   // the label as shown, markup left out
        {"Shop", Vector2{270, 280}},   // the centre of the button
        {"Close", Vector2{270, 480}},  // no label: the object's name
        {"PlayButton", std::nullopt},  // a labelled button goes by its label only
        {"play", std::nullopt},        // as shown, letter case included
        {"Nothing", std::nullopt},
    };
    for (const Case& c : found) {
        const auto at = EventSystem::FindTapTarget(c.text);
        // Stops the test if only one side has a point, so both can be dereferenced below.
        ASSERT_EQ(at.has_value(), c.at.has_value()) << c.text;
        if (at) {
            EXPECT_EQ(*at, *c.at) << c.text;
        }
    }

    // Either condition alone rules a button out as a target: one button is made non-interactable,
    // the other inactive.
    play.SetInteractable(false);             // not interactable
    shop.GetSceneObject().SetActive(false);  // not active
    EXPECT_FALSE(EventSystem::FindTapTarget("Play"));
    EXPECT_FALSE(EventSystem::FindTapTarget("Shop"));
    play.SetInteractable(true);
    // A panel over the buttons takes the tap: none is on top.
    CanvasGroup& panel = MakePanel("popup", canvas->GetTransform());
    // Play is interactable again here, so only the covering panel can explain the miss.
    EXPECT_FALSE(EventSystem::FindTapTarget("Play"));
    EXPECT_FALSE(EventSystem::FindTapTarget("Close"));
    // A group that doesn't block raycasts no longer counts as covering, and Play is found again.
    panel.SetBlocksRaycasts(false);
    EXPECT_TRUE(EventSystem::FindTapTarget("Play"));
}

/// Records the link a click lands on.
class LinkProbe : public Clonable<LinkProbe>, public IPointerClickHandler {
public:
    // Needs a RichText on the same object, since that text is asked which link lies at the click's
    // position.
    void OnPointerClick(PointerEventData& data) override {
        const auto* link = GetComponent<RichText>()->LinkAt(data.position);
        // LinkAt returns null away from links; "-" records such a click, so it differs from no
        // click at all.
        clicked.push_back(link ? link->id : "-");
    }
    std::vector<std::string> clicked;
};

TEST_F(EventSystemTest, LinksAreFoundWhereTheirTextIsLaidOut) {
    auto& object = Ui("Desc", canvas->GetTransform(), {220, 120}).GetSceneObject();
    auto& text = object.AddComponent<RichText>();
    text.SetFontSize(20);
    // Eleven advances of 11 px fit a 220 px line: the second link wraps onto the next line.
    text.SetText("See <link=\"/privacy\">the policy</link> or <b>our</b> <link=terms>terms here</link>.");
    ASSERT_EQ(text.Links().size(), 2u);
    // Indices count characters of the shown text, without markup, and last is one past the end:
    // "See " takes 0 to 3 and "the policy" 4 to 13.
    EXPECT_EQ(text.Links()[0].first, 4u);
    EXPECT_EQ(text.Links()[0].last, 14u);
    // " or our " fills 14 to 21, the bold tags not counted, so the second link begins at 22.
    EXPECT_EQ(text.Links()[1].first, 22u);
    EXPECT_EQ(text.Links()[1].text, "terms here");
    auto& probe = object.AddComponent<LinkProbe>();

    const auto policy = text.LinkPoint(0), terms = text.LinkPoint(1);
    // LinkPoint gives an optional; both must be present before they are dereferenced below.
    ASSERT_TRUE(policy && terms);
    EXPECT_GT(policy->y, terms->y) << "the second link is on a lower line";
    EXPECT_EQ(text.LinkAt(*policy)->id, "/privacy");
    EXPECT_EQ(text.LinkAt(*terms)->id, "terms");
    EXPECT_EQ(text.LinkAt({policy->x, policy->y - 200}), nullptr) << "below the text";
    // There are two links, so index 2 is out of range and gives an empty result, not an error.
    EXPECT_FALSE(text.LinkPoint(2));

    // A click on the text tells the link under the finger; one beside the links tells none.
    Click(*terms);
    const Rect box = text.WorldRect();
    Click({box.xMin() + 2, box.yMax() - 2});  // "S" of "See"
    EXPECT_EQ(probe.clicked, (std::vector<std::string>{"terms", "-"}));

    // A scripted tap finds a link by its text, where the layout puts it.
    EXPECT_EQ(EventSystem::FindTapTarget("the policy"), policy);
    // The link's whole text has to match; a part of it finds nothing.
    EXPECT_EQ(EventSystem::FindTapTarget("policy"), std::nullopt);

    // A front end's layout replaces the estimate: every code point one 10 × 10 cell in a row.
    RichText::SetGlyphLayout([](const RichText& t) {
        std::vector<Rect> rects;
        for (std::size_t i = 0; i < 40; ++i) rects.emplace_back(static_cast<float>(i) * 10.0f, 0.0f, 10.0f, 10.0f);
        // The layout must give one rectangle per shown character; the 40 cells are cut to the
        // text's 33.
        rects.resize(t.ShownText().size());
        return rects;
    });
    // The link's characters 4 to 13 span x from 40 to 140, so its middle is at 90, half the cell
    // height up.
    EXPECT_EQ(text.LinkPoint(0), (Vector2{90, 5}));
    // x 45 falls in cell 4, the link's first letter; x 35 falls in cell 3, the space before it.
    EXPECT_EQ(text.LinkAt({45, 5})->id, "/privacy");
    EXPECT_EQ(text.LinkAt({35, 5}), nullptr);
    // The layout is set for RichText as a whole, so it is removed lest it reach texts in other
    // tests.
    RichText::SetGlyphLayout(nullptr);
}

TEST_F(EventSystemTest, AScriptedTapClicksTheButtonItNames) {
    MakeButton("Close", canvas->GetTransform());
    Input::PlayScript(InputScript::Parse("0 tap Close"));
    // The first frame only presses the button; a click needs the release as well.
    runtime->RunFrames(1);
    EXPECT_TRUE(clicks.empty()) << "the release comes a frame after the press";
    runtime->RunFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
}

TEST_F(EventSystemTest, ReleaseAwayFromTheButtonIsNoClick) {
    Button& b = MakeButton("button", canvas->GetTransform());
    EventSystem::ProcessPointer(centre, PointerPhase::Down);
    EXPECT_TRUE(b.IsPressed());
    // Released over empty space. The button must drop its pressed state though the pointer is no
    // longer on it, and the click is lost.
    EventSystem::ProcessPointer({10, 10}, PointerPhase::Up);
    EXPECT_FALSE(b.IsPressed());
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(EventSystem::IsPointerDownOnUI());
}

TEST_F(EventSystemTest, ListenersHaveIdentity) {
    Button& b = MakeButton("button", canvas->GetTransform());
    // Removes the recording listener from MakeButton, so the count at the end covers just this
    // test's own.
    b.OnClick().RemoveAllListeners();
    int count = 0;
    // Kept as a named Delegate so that the same listener can be handed to both AddListener and
    // RemoveListener.
    Delegate<void()> listener = [&count] { ++count; };
    b.OnClick().AddListener(listener);
    b.OnClick().AddListener(listener);
    b.OnClick().RemoveListener(listener);  // removes every registration of it
    b.OnClick().AddListener(listener);
    Click(centre);
    // Two added, both removed, one added again: one call. Had the removal taken a single
    // registration, the count would be 2.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(b.OnClick().ListenerCount(), 1);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndShowsItsCheck) {
    auto& r = Ui("toggle", canvas->GetTransform(), {100, 100});
    r.GetSceneObject().AddComponent<Image>();
    auto& checkObject = Ui("check", r.GetTransform(), {50, 50});
    auto& check = checkObject.GetSceneObject().AddComponent<Image>();
    // The check lies over the toggle's centre, where the clicks land, so it is left out of hit
    // testing.
    check.SetRaycastTarget(false);
    auto& toggle = r.GetSceneObject().AddComponent<Toggle>();
    toggle.SetCheckGraphic(&check);
    std::vector<bool> seen;
    toggle.OnValueChanged().AddListener([&seen](bool on) { seen.push_back(on); });
    // The toggle starts off, and its check image is disabled even before the first click.
    EXPECT_FALSE(check.IsEnabled());
    Click(centre);
    Click(centre);
    // The first click switches on and the second off again, each telling the listener the new
    // value.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.IsEnabled());
}

TEST_F(EventSystemTest, DrawOrderListsGraphicsBottomFirstWithGroupAlpha) {
    CanvasGroup& group = MakePanel("panel", canvas->GetTransform());
    group.SetAlpha(0.5f);
    auto& img = Ui("img", group.GetTransform(), {10, 10}).GetSceneObject().AddComponent<Image>();
    img.SetColor({1, 0, 0, 0.8f});
    auto drawn = Canvas::GraphicsInDrawOrder();
    // The panel's own image and img; a canvas group alone draws nothing.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn.back(), &img);
    // The colour's own alpha times the group's: 0.8 × 0.5 = 0.4.
    EXPECT_FLOAT_EQ(img.EffectiveColor().a, 0.4f);
    // Switching the panel's object off also removes the child image from the list, not just the
    // panel's own.
    group.GetSceneObject().SetActive(false);
    EXPECT_TRUE(Canvas::GraphicsInDrawOrder().empty());
}

}  // namespace
}  // namespace Engine
