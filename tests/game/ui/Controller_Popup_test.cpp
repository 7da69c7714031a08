/*
 * Drives popups through the controller in `popups`: a request builds a popup from its template or
 * reuses a pooled one, showing puts it on the active list, and hiding sends it back to a pool kept
 * per class. The fixture registers three templates in code, maps class names to template paths in
 * `config.popups`, then builds. Each test moves time with Seconds and looks at the state on both
 * sides of a timing limit, so the waits are chosen around the animation lengths. Popups of one
 * class are told apart by address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "Project/Scripts/Controllers/TipsPopup.h"
#include "UiFixture.h"
#include "engine/core/Templates.h"
#include "engine/media/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace {

using Vorn::Controllers::BasePopup;
using Vorn::Controllers::LoadingInGame;
using Vorn::Controllers::PopupTemplateMissing;
using Vorn::Controllers::TipsPopup;

/// A popup with a window and a background, so its show and hide animate.
class WindowPopup : public Engine::Clonable<WindowPopup, BasePopup> {
public:
    WindowPopup() = default;

    VORN_SCENE_FIELDS()
};

// Supplies hand-built templates, so the pointers a popup animates through (canvas groups, content,
// animator, text) are wired here in the lambdas.
class Controller_Popup_test : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Templates::Register("Test/WindowPopup", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::RectTransform>();
            auto& popup = root.AddComponent<WindowPopup>();
            popup.canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
            // The background has a canvas group of its own, apart from the root's, so a test can
            // see its fade end before the popup itself goes away.
            auto& background = Engine::SceneObject::Create("Background", &root.GetTransform());
            popup.backgroundCanvasGroup = &background.AddComponent<Engine::CanvasGroup>();
            popup.content = &Engine::SceneObject::Create("Content", &root.GetTransform());
        });
        Engine::Templates::Register("Test/LoadingInGame", [](Engine::SceneObject& root) {
            auto& cover = root.AddComponent<LoadingInGame>();
            cover.canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
            auto& animator = root.AddComponent<Engine::Animator>();
            // The two lengths add up to the cover's life of 2.5 seconds: 1.0 closing in, then 1.5
            // opening. The waits in the cover tests depend on both numbers.
            animator.AddState("ShowLoading", 1.0f);
            animator.AddState("HideLoading", 1.5f);
            cover._animator = &animator;
        });
        Engine::Templates::Register("Test/TipsPopup", [](Engine::SceneObject& root) {
            auto& toast = root.AddComponent<TipsPopup>();
            toast.canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
            toast._animator = &root.AddComponent<Engine::Animator>();  // no states: authored elsewhere
            toast.tipText = &Engine::SceneObject::Create("Text", &root.GetTransform()).AddComponent<Engine::RichText>();
        });
        // The key is the popup's class name and the value its template path. WindowPopup has to
        // stay first, since the missing-template test removes the first entry.
        config.popups = {{"WindowPopup", "Test/WindowPopup"},
                         {"LoadingInGame", "Test/LoadingInGame"},
                         {"TipsPopup", "Test/TipsPopup"}};
        Build();
    }
    // Compares addresses, not classes, so it answers for this one instance even while another
    // popup of the same class is showing.
    bool IsActive(const BasePopup& popup) const {
        for (const auto& h : popups->ActivePopups())
            if (h.Get() == &popup) return true;
        return false;
    }
};

TEST_F(Controller_Popup_test, ACoverRequestedTwiceMakesTwoAndBothAreReusedOldestFirst) {
    auto& first = popups->GetPopup<LoadingInGame>();
    first.SetCallBack(nullptr, nullptr, 1);
    // The gap makes the first cover finish half a second before the second, which fixes the order
    // in which they enter the pool.
    Seconds(0.5);
    auto& second = popups->GetPopup<LoadingInGame>();
    second.SetCallBack(nullptr, nullptr, 1);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(popups->ActivePopups().size(), 2u);
    // At this point the first cover is 3.5 seconds old and the second 3.0, both past the 2.5 they
    // live.
    Seconds(3.0);
    EXPECT_EQ(popups->PoolCount<LoadingInGame>(), 2);
    EXPECT_TRUE(popups->ActivePopups().empty());
    EXPECT_FALSE(first.GetSceneObject().ActiveSelf());
    // A pooled popup is switched off and also moved under hideParent; taking it out again must
    // undo both, as the last two checks of this test show.
    EXPECT_EQ(first.GetTransform().Parent(), &hideParent->GetTransform());

    // The pool is first in, first out: the cover that closed earliest is handed out first, and no
    // third one is created.
    EXPECT_EQ(&popups->GetPopup<LoadingInGame>(), &first);
    EXPECT_EQ(&popups->GetPopup<LoadingInGame>(), &second);
    EXPECT_EQ(first.GetTransform().Parent(), &showParent->GetTransform());
    EXPECT_TRUE(first.GetSceneObject().ActiveSelf());
}

TEST_F(Controller_Popup_test, TheCoverRunsItsActionsAsItClosesAndOpensAndIsGoneAfterTwoAndAHalfSeconds) {
    std::vector<std::string> calls;
    auto& cover = popups->GetPopup<LoadingInGame>();
    cover.SetCallBack([&] { calls.push_back("in"); }, [&] { calls.push_back("out"); }, 1);
    // The first action has run by the time SetCallBack returns, with no frame in between. The
    // second waits for the closing part to end.
    EXPECT_EQ(calls, (std::vector<std::string>{"in"}));
    EXPECT_EQ(cover._animator->GetCurrentAnimatorStateInfo().name, "ShowLoading");
    // The checks bracket the two changes. At 0.9 seconds only "in" has run, at 1.1 "out" has too;
    // at 2.4 the cover is still active and at 2.6 it is pooled.
    Seconds(0.9);
    EXPECT_EQ(calls.size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(cover._animator->GetCurrentAnimatorStateInfo().name, "HideLoading");
    Seconds(1.3);
    EXPECT_TRUE(IsActive(cover));
    Seconds(0.2);
    EXPECT_FALSE(IsActive(cover));
    EXPECT_EQ(popups->PoolCount<LoadingInGame>(), 1);
}

TEST_F(Controller_Popup_test, CloseAllHidesEveryPopupLastFirstAndEmptiesTheListAtOnce) {
    auto& a = popups->GetPopup<WindowPopup>();
    auto& b = popups->GetPopup<WindowPopup>();
    auto& c = popups->GetPopup<WindowPopup>();
    // Long enough for the show animations, which are complete after 0.4 seconds, so the hides
    // start from fully shown windows.
    Seconds(0.5);
    popups->CloseAllPopups();
    // The active list empties at the call, while the objects stay switched on until their hide
    // animations end. Code that reads the list must not take an empty one to mean that nothing is
    // on screen.
    EXPECT_TRUE(popups->ActivePopups().empty());
    for (auto* p : {&a, &b, &c}) EXPECT_TRUE(p->GetSceneObject().ActiveSelf());
    // The hide ends somewhere between 0.2 and 0.45 seconds after the call: nothing is pooled at
    // the first check and all three are at the second.
    Seconds(0.2);
    EXPECT_EQ(popups->PoolCount<WindowPopup>(), 0);
    Seconds(0.25);
    EXPECT_EQ(popups->PoolCount<WindowPopup>(), 3);
    for (auto* p : {&a, &b, &c}) {
        EXPECT_FALSE(p->GetSceneObject().ActiveSelf());
        EXPECT_FLOAT_EQ(p->canvasGroup->Alpha(), 0.0f);
    }
    // Last shown first: c's hide started first, so it went back to the pool first.
    EXPECT_EQ(&popups->GetPopup<WindowPopup>(), &c);
    EXPECT_EQ(&popups->GetPopup<WindowPopup>(), &b);
    EXPECT_EQ(&popups->GetPopup<WindowPopup>(), &a);
}

TEST_F(Controller_Popup_test, APopupHiddenTwiceEntersItsPoolOnce) {
    auto& a = popups->GetPopup<WindowPopup>();
    // Without animation the hide completes inside the call, so the pool can be counted with no
    // time passing.
    a.Hide(false);
    // Were the popup pooled a second time here, the two requests below would both receive it and
    // two owners would share one window.
    a.Hide(false);
    EXPECT_EQ(popups->PoolCount<WindowPopup>(), 1);
    auto& first = popups->GetPopup<WindowPopup>();
    auto& second = popups->GetPopup<WindowPopup>();
    EXPECT_EQ(&first, &a);
    EXPECT_NE(&second, &a);

    // Hidden by its own button and by closing everything in the same moment.
    second.Hide(true);
    // Two popups are live here, the reused `a` and the new `second`. The pool must end at 2; a
    // count of 3 would mean that `second` was entered once by each hide.
    popups->CloseAllPopups();
    Seconds(0.5);
    EXPECT_EQ(popups->PoolCount<WindowPopup>(), 2);
}

TEST_F(Controller_Popup_test, AnAnimatedShowScalesTheWindowInAndTheHideScalesItOut) {
    auto& a = popups->GetPopup<WindowPopup>();
    // The start values are in place as soon as GetPopup returns, so the window is never drawn at
    // full size before it grows.
    EXPECT_FLOAT_EQ(a.content->GetTransform().LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(a.backgroundCanvasGroup->Alpha(), 0.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(a.content->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(a.backgroundCanvasGroup->Alpha(), 1.0f);
    a.Hide(true);
    // The background has faded by 0.25 seconds but the object is still on; by 0.4 it is off. The
    // fade is therefore shorter than the whole hide.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(a.backgroundCanvasGroup->Alpha(), 0.0f);
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
    Seconds(0.15);
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
}

TEST_F(Controller_Popup_test, APopupWithoutTemplateIsAnErrorNamingItsClass) {
    // Removes the WindowPopup entry after SetUp has built the controller, so the test also relies
    // on the table being read at the time of the request.
    config.popups.erase(config.popups.begin());
    try {
        popups->GetPopup<WindowPopup>();
        FAIL() << "expected PopupTemplateMissing";
    } catch (const PopupTemplateMissing& e) {
        EXPECT_NE(std::string(e.what()).find("'WindowPopup'"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log->Contains("No template for the popup 'WindowPopup'"));
    // The failed request is both thrown and logged, and it leaves no half-made popup on the active
    // list.
    EXPECT_TRUE(popups->ActivePopups().empty());
}

TEST_F(Controller_Popup_test, AToastShowsThreeSecondsAndIsPooledAfterThreeAndAHalfWithoutItsAuthoredStates) {
    auto& toast = popups->GetPopup<TipsPopup>();
    toast.SetText("plain text", false);
    EXPECT_EQ(toast.tipText->Text(), "plain text");
    // The template's animator has no states, so each missing one is logged and the toast carries
    // on: its timing can't depend on the length of an animation.
    EXPECT_TRUE(log->Contains("no state 'ShowTips'"));
    // At 3.1 seconds the hide has begun but the toast is still active; at 3.6 it is in the pool.
    Seconds(3.1);
    EXPECT_TRUE(log->Contains("no state 'HideTips'"));
    EXPECT_TRUE(IsActive(toast));
    Seconds(0.5);
    EXPECT_FALSE(IsActive(toast));
    EXPECT_EQ(popups->PoolCount<TipsPopup>(), 1);
}

}  // namespace
