/*
 * Tests a tab bar in which one group controls several selectable items. The fixture builds a bar
 * with a background and three tabs, and tests register the tabs with the group after making their
 * own adjustments. A press goes from a button or a direct call to the group, which checks the
 * lock, updates each tab's look, orders the children, moves the selector and reports through
 * callbacks. Those callbacks record the indexes, so the tests can check both the visible result
 * and what was reported.
 */
#include "Plugins/KQ/Runtime/UISelectGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

using namespace KQ;
using Engine::SceneObject;

class UISelectGroupTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        bar = &SceneObject::Create("bar");
        // Sits before the tabs as a child that is not a tab, so the ordering test can see where
        // other children end up.
        SceneObject::Create("background", &bar->GetTransform());
        group = &bar->AddComponent<UISelectGroup>();
        for (const char* name : {"A", "B", "C"}) {
            auto& tabObj = SceneObject::Create(name, &bar->GetTransform());
            tabObj.AddComponent<Engine::Button>();
            auto& tab = tabObj.AddComponent<UISelectItem>();
            auto& imageObj = SceneObject::Create(std::string(name) + "_icon", &tabObj.GetTransform());
            auto& image = imageObj.AddComponent<Engine::Image>();
            SwitchImage look;
            look.Image = &image;
            look.NeedImageColor = true;
            // The first colour is for the selected look and the second for the unselected one,
            // matching kSelected and kUnselected below.
            look.ImageColor = {Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1)};
            tab.images.push_back(look);
            tab.lockObject = &SceneObject::Create("lock", &tabObj.GetTransform());
            tabs.push_back(&tab);
        }
        group->OnClick = [this](int i) { clicked.push_back(i); };
        group->OnLocked = [this](int i) { locked.push_back(i); };
    }
    // Kept out of SetUp so that a test can change animators, looks or group settings before the
    // tabs are registered.
    void AddAll() {
        for (int i = 0; i < 3; ++i) group->AddItem(*tabs[static_cast<std::size_t>(i)], i);
    }
    Engine::Color ColorOf(int tab) { return tabs[static_cast<std::size_t>(tab)]->images[0].Image->GetColor(); }
    // Goes through the button's own event, so it also tests the link that AddItem makes;
    // group->Press skips that link.
    void Click(int tab) { tabs[static_cast<std::size_t>(tab)]->GetComponent<Engine::Button>()->OnClick().Invoke(); }
    std::vector<std::string> Children() {
        std::vector<std::string> names;
        for (int i = 0; i < bar->GetTransform().ChildCount(); ++i)
            names.push_back(bar->GetTransform().GetChild(i).GetSceneObject().Name());
        return names;
    }

    SceneObject* bar = nullptr;
    UISelectGroup* group = nullptr;
    std::vector<UISelectItem*> tabs;
    std::vector<int> clicked;
    std::vector<int> locked;
};

const Engine::Color kSelected(1, 0, 0, 1);
const Engine::Color kUnselected(0, 0, 1, 1);

// With nothing selected at first, no tab has to leave, so only the pressed tab animates. The
// second click has both sides: tab 1 plays the hide clip while tab 2 plays the show clip.
TEST_F(UISelectGroupTest, FirstPressSelectsOneTabAndPlaysOnlyTheShowClip) {
    for (auto* tab : tabs) {
        auto& animator = tab->GetSceneObject().AddComponent<Engine::Animator>();
        animator.AddState(UISelectGroup::kShowClip, 0.3f);
        animator.AddState(UISelectGroup::kHideClip, 0.3f);
        // Animators start disabled, which makes an enabled one proof that the group started a clip
        // on it.
        animator.SetEnabled(false);
    }
    group->animationType = SelectAnimationType::ScaleAnimation;
    AddAll();
    Click(1);
    EXPECT_EQ(group->SelectIndex(), 1);
    EXPECT_EQ(ColorOf(1), kSelected);
    EXPECT_EQ(ColorOf(0), kUnselected);
    EXPECT_EQ(ColorOf(2), kUnselected);
    EXPECT_EQ(clicked, std::vector<int>{1});
    auto* shown = tabs[1]->GetComponent<Engine::Animator>();
    EXPECT_TRUE(shown->IsEnabled());
    EXPECT_EQ(shown->GetCurrentAnimatorStateInfo().name, UISelectGroup::kShowClip);
    EXPECT_FALSE(tabs[0]->GetComponent<Engine::Animator>()->IsEnabled()) << "no leave animation without a selection";

    Click(2);
    EXPECT_EQ(tabs[1]->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name, UISelectGroup::kHideClip);
    // Half a second is longer than the 0.3 second clip, so the animator has been switched off
    // again by then.
    Runtime().RunFor(0.5);
    EXPECT_FALSE(tabs[2]->GetComponent<Engine::Animator>()->IsEnabled()) << "disabled once the clip has played";
}

// A block suppresses the click callback for one accepted press, not the selection itself. The
// locked press on tab 2 leaves the block pending, tab 0 is then selected silently, and tab 1
// reports normally.
TEST_F(UISelectGroupTest, LockedTabsAndTheBlock) {
    AddAll();
    group->IsLocked = [](int i) { return i == 2; };
    group->SetBlock(true);
    Click(2);
    EXPECT_EQ(locked, std::vector<int>{2});
    EXPECT_EQ(group->SelectIndex(), -1) << "a refused press changes nothing";
    Click(0);
    EXPECT_EQ(group->SelectIndex(), 0);
    EXPECT_TRUE(clicked.empty()) << "the earlier block is consumed by this press";
    EXPECT_TRUE(tabs[2]->images[0].Image->GetColor() == Engine::Color::White()) << "a locked tab keeps its look";
    EXPECT_TRUE(tabs[2]->lockObject->ActiveSelf());
    EXPECT_EQ(tabs[2]->State(), SelectItemState::Locked);
    Click(1);
    EXPECT_EQ(clicked, std::vector<int>{1});
}

// The first half of each type says which end the chosen tab goes to, and the second half which
// side of it the selector takes. In both MoveFirst cases the background ends up last.
TEST_F(UISelectGroupTest, MoveTypesOrderTheChildren) {
    auto& selector = SceneObject::Create("selector", &bar->GetTransform());
    group->selectorRect = &selector.AddComponent<Engine::RectTransform>();
    AddAll();
    struct Case {
        SelectMoveType type;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {SelectMoveType::MoveLast_SelectorLast, {"background", "A", "C", "B", "selector"}},
        {SelectMoveType::MoveLast_SelectorFirst, {"background", "A", "C", "selector", "B"}},
        {SelectMoveType::MoveFirst_SelectorFirst, {"selector", "B", "A", "C", "background"}},
        {SelectMoveType::MoveFirst_SelectorLast, {"B", "selector", "A", "C", "background"}},
    };
    for (const Case& c : cases) {
        // Back to the authored order.
        int at = 0;
        // Placing every child by ascending index means that a later move cannot shift one already
        // placed. Without this reset each case would start from the order left by the previous
        // one.
        for (const char* name : {"background", "A", "B", "C", "selector"})
            bar->GetTransform().Find(name)->SetSiblingIndex(at++);
        group->moveType = c.type;
        // Tab 1 is already selected from the second case on, so this also shows that pressing the
        // selected tab still reorders the children.
        group->Press(1);
        EXPECT_EQ(Children(), c.order) << static_cast<int>(c.type);
    }
}

// The press only schedules the move. The selector then takes x from the tab (300), keeps its own y
// (-40) and has its z reset from 5 to 0.
TEST_F(UISelectGroupTest, TheSelectorFollowsTheChosenTabAFrameLater) {
    auto& selector = SceneObject::Create("selector", &bar->GetTransform());
    selector.GetTransform().SetLocalPosition({0, -40, 5});
    group->selectorRect = &selector.AddComponent<Engine::RectTransform>();
    tabs[2]->GetTransform().SetLocalPosition({300, 10, 0});
    AddAll();
    group->Press(2);
    EXPECT_EQ(selector.GetTransform().LocalPosition().x, 0);
    Runtime().RunFrames(2);
    EXPECT_EQ(selector.GetTransform().LocalPosition(), Engine::Vector3(300, -40, 0));
}

// The call acts only when the first unlocked tab is not tab 0. With only tab 1 open it selects 1;
// with all tabs locked the search gives -1, and without a lock callback every tab counts as open,
// giving 0.
TEST_F(UISelectGroupTest, SwitchToUnlockTab) {
    AddAll();
    group->IsLocked = [](int i) { return i == 2; };
    group->SwitchToUnlockTab(2);
    EXPECT_EQ(group->SelectIndex(), -1) << "the first unlocked tab is 0: nothing happens";
    group->IsLocked = [](int i) { return i != 1; };
    group->SwitchToUnlockTab(2);
    EXPECT_EQ(group->SelectIndex(), 1);
    EXPECT_EQ(group->GetUnlockTabIndex(), 1);
    group->IsLocked = [](int) { return true; };
    EXPECT_EQ(group->GetUnlockTabIndex(), -1);
    group->IsLocked = nullptr;
    EXPECT_EQ(group->GetUnlockTabIndex(), 0);
}

// A look with no sprite disables the image component rather than its object, so the image can be
// enabled again when a sprite returns.
TEST_F(UISelectGroupTest, SpriteSwitchWithoutASpriteHidesTheImage) {
    SwitchImage& look = tabs[0]->images[0];
    look.NeedImageSprite = true;
    look.ImageSprite = {Engine::Sprite::Named("on"), nullptr};
    AddAll();
    group->Press(1);  // tab 0 unselected: no sprite for that look
    Engine::Image& image = *look.Image;
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_TRUE(image.GetSceneObject().ActiveSelf()) << "its object stays shown";
    group->Press(0);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.SpriteName(), "on");
}

// Each refresh adds another listener to the buttons, so callers should expect one press per
// refresh. The second press reports 0 again although tab 0 is already selected.
TEST_F(UISelectGroupTest, RefreshingTwiceMakesOneClickPressTwice) {
    for (auto* tab : tabs) group->tabs.emplace_back(tab);
    group->RefrshItem();
    group->RefrshItem();
    Click(0);
    EXPECT_EQ(clicked, (std::vector<int>{0, 0}));
}

// An inactive tab is passed over when looks are updated, so it keeps its initial state while the
// other unselected tab changes.
TEST_F(UISelectGroupTest, InactiveTabsAreSkipped) {
    AddAll();
    tabs[2]->GetSceneObject().SetActive(false);
    group->Press(0);
    EXPECT_EQ(tabs[2]->State(), SelectItemState::None);
    EXPECT_EQ(tabs[1]->State(), SelectItemState::Unselected);
}

// Only the group component is destroyed; the tabs and their buttons live on with their listeners
// attached, so those must cope with a group that no longer exists.
TEST_F(UISelectGroupTest, TabsOutlivingTheirGroupPressNothing) {
    AddAll();
    Click(1);
    ASSERT_EQ(clicked, (std::vector<int>{1}));
    Engine::DestroyImmediate(group);
    // Cleared at once, since the destroyed component must not be reached through the fixture's
    // pointer.
    group = nullptr;
    Click(0);
    Click(2);
    EXPECT_EQ(clicked, (std::vector<int>{1})) << "the buttons' callbacks found the group gone";
}
