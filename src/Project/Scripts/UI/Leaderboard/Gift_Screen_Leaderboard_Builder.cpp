/*
 * Builds the gift screen's objects under the canvas and stores them in the screen component's
 * handles, which that component later shows, hides and animates. The two looks of the box are
 * registered as functions of t, under the state names the screen waits for. The buttons are wired
 * to the screen's click methods, and the finished tree is left inactive.
 */
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard_Builder.h"

#include <string>

#include "Project/Scripts/UI/Leaderboard/Animator_Look_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main_Builder.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

namespace Vorn::UI::Leaderboard {

namespace {

using W = Widgets_Game_UI;
using Engine::Color;
using Engine::Handle;
using Engine::SceneObject;

// Does nothing once the object is gone, which matters because the animator states below call it
// long after Build has returned.
void Move(const Handle<SceneObject>& object, Engine::Vector2 at) {
    if (auto* o = object.Get()) o->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
}
void Show(const Handle<SceneObject>& object, bool value) {
    if (auto* o = object.Get()) o->SetActive(value);
}

}  // namespace

Gift_Screen_Leaderboard& Gift_Screen_Leaderboard_Builder::Build(SceneObject& canvas) {
    auto& root = W::Full("LeaderboardGift", canvas);
    W::Panel(root, Color{0.05f, 0.07f, 0.16f, 0.94f});
    auto& gift = root.AddComponent<Gift_Screen_Leaderboard>();

    auto& label = W::Term("Label", root, {0, 330}, {480, 70}, 40, "league_gift");
    gift._label = &label.GetSceneObject();
    auto& circle = W::Node("AnimatedCircle", root, {0, 60}, {380, 380});
    // White is only a start: EnableScreen tints this image with the league's light background
    // colour.
    gift._animatedCircleImage = &W::Panel(circle, Color::White());
    gift._animatedCircleImage->SetSprite(Engine::Sprite::Named("round_light"));
    gift._animatedCircleImage->SetRaycastTarget(false);
    gift._animatedCircle = &circle;

    // Later siblings are drawn over earlier ones, so the order counts: the skin lies at the back,
    // the box and lid cover it, and the closed gift hides all three until the release.
    auto& box = W::Node("Gift", root, {0, 60}, {240, 240});
    gift._item = &W::Icon("Item", box, {0, 0}, {150, 150}, Color::White());
    gift._giftBox = &W::Icon("GiftBox", box, {0, -50}, {220, 130}, Color::White());
    gift._giftCap = &W::Icon("GiftCap", box, {0, 30}, {240, 60}, Color::White());
    gift._giftEntire = &W::Icon("GiftEntire", box, {0, 0}, {220, 220}, Color::White());
    // The confetti hangs on the root and not on the box, so the box's growing scale does not
    // affect it.
    auto& confetti = W::Full("Confeti", root);
    const Color colours[] = {{1, 0.4f, 0.4f, 1}, {1, 0.85f, 0.2f, 1}, {0.4f, 0.8f, 1, 1}, {0.5f, 1, 0.5f, 1}};
    // Twelve pieces spread from x -220 to 220 in steps of 40, at heights 200, 260 and 320 in turn.
    // Piece 5, for example, sits at x -20 and y 320, as 35 % 3 is 2, and takes colour 1.
    for (int i = 0; i < 12; ++i)
        W::Icon("Piece_" + std::to_string(i), confetti, {-220.0f + 40.0f * i, 200.0f + 60.0f * ((i * 7) % 3)}, {14, 22},
                colours[i % 4]);
    gift._confeti = &confetti;

    // Appear: the box grows in. Release: the lid flies off, the box falls away, the skin rises.
    auto& animator = box.AddComponent<Engine::Animator>();
    // The states copy these handles, because references to the locals of Build would dangle by the
    // time they run.
    Handle<SceneObject> entire = &gift._giftEntire->GetSceneObject();
    Handle<SceneObject> cap = &gift._giftCap->GetSceneObject();
    Handle<SceneObject> lower = &gift._giftBox->GetSceneObject();
    Handle<SceneObject> item = &gift._item->GetSceneObject();
    Handle<SceneObject> pieces = &confetti;
    auto grow = Animator_Look_Leaderboard::Scale(box, 0.0f, 1.0f);
    Animator_Look_Leaderboard::AddState(animator, Gift_Screen_Leaderboard::AppearState, kAppearSeconds, [=](float t) {
        // The closed box, whatever an earlier release left.
        grow(t);
        Show(entire, true);
        Show(cap, true);
        Show(lower, true);
        Show(pieces, false);
        Move(cap, {0, 30});
        Move(lower, {0, -50});
        Move(item, {0, 0});
        if (auto* o = item.Get()) o->GetTransform().SetLocalScale({1, 1, 1});
    });
    // Everything is set from t alone and nothing is added up between frames, so the state can be
    // replayed. At t = 0.5 the lid is at (20, 140), the lower box at y -130, and the skin at y 20
    // with scale 1.2. Lid and box vanish from 0.7 on.
    Animator_Look_Leaderboard::AddState(animator, Gift_Screen_Leaderboard::ReleaseState, kReleaseSeconds, [=](float t) {
        Show(entire, false);
        Show(cap, t < 0.7f);
        Show(lower, t < 0.7f);
        Show(pieces, t > 0.2f);
        Move(cap, {40.0f * t, 30.0f + 220.0f * t});
        Move(lower, {0, -50.0f - 160.0f * t});
        Move(item, {0, 40.0f * t});
        if (auto* o = item.Get()) o->GetTransform().SetLocalScale({1.0f + 0.4f * t, 1.0f + 0.4f * t, 1.0f});
    });
    gift._giftAnimator = &animator;

    auto& collect = W::OnClick(W::Button("Collect", root, {0, -260}, {300, 90}, "collect", W::kDone), &gift,
                               &Gift_Screen_Leaderboard::OnCollectButtonClicked);
    gift._collectButton = &collect.GetSceneObject();
    gift._collectButtonAnimator = &Screen_Leaderboard_Main_Builder::ButtonAnimator(collect.GetSceneObject());

    auto& second = W::Node("SecondButtons", root, {0, -300}, {400, 200});
    // The listeners hold a handle instead of a reference, so a click after the screen is gone does
    // nothing.
    Handle<Gift_Screen_Leaderboard> self = &gift;
    W::Button("Equip", second, {0, 40}, {300, 84}, "equip", W::kDone)
        .OnClick()
        .AddListener(Engine::Delegate<void()>([self] {
            if (auto* g = self.Get()) g->OnNextButtonClicked(true);
        }));
    W::Button("Keep", second, {0, -60}, {260, 64}, "no_thanks", W::kMuted)
        .OnClick()
        .AddListener(Engine::Delegate<void()>([self] {
            if (auto* g = self.Get()) g->OnNextButtonClicked(false);
        }));
    gift._secondButtonsStateHandler = &second;

    // EnableScreen switches the root on when a gift is due.
    root.SetActive(false);
    return gift;
}

}  // namespace Vorn::UI::Leaderboard
