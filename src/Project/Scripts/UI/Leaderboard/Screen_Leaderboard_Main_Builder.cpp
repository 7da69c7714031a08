/*
 * Builds the main league screen in code and fills the scene fields that Screen_Leaderboard_Main
 * works with. The background comes first, then the decorations, the title, the players list and
 * the buttons, so the buttons draw over the list. Each button gets its click handler and an
 * animator from ButtonAnimator, whose state names the screen later plays. Buttons and root are
 * left inactive, and the screen's own methods show them when needed.
 */
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main_Builder.h"

#include "Project/Scripts/UI/Leaderboard/Animator_Look_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/List_Leaderboard_Players.h"
#include "Project/Scripts/UI/Leaderboard/List_Leaderboard_Players_Builder.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/media/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGradient.h"

namespace Vorn::UI::Leaderboard {

namespace {
/// The corner decorations stay in the background.
constexpr Engine::Color kDecoration{1, 1, 1, 0.6f};
}  // namespace

using W = Widgets_Game_UI;

// Idle holds the button at full scale; Disappear takes it from scale 1 to 0 in kDisappearSeconds,
// 0.3 s.
Engine::Animator& Screen_Leaderboard_Main_Builder::ButtonAnimator(Engine::SceneObject& button) {
    auto& animator = button.AddComponent<Engine::Animator>();
    Animator_Look_Leaderboard::AddState(animator, "Idle", 0.1f, Animator_Look_Leaderboard::Hold(button, 1.0f));
    // The name comes from the screen class because the screen plays and waits for this state by
    // name; the two must stay equal.
    Animator_Look_Leaderboard::AddState(animator, Screen_Leaderboard_Main::DisappearState, kDisappearSeconds,
                                        Animator_Look_Leaderboard::Scale(button, 1.0f, 0.0f));
    return animator;
}

Screen_Leaderboard_Main& Screen_Leaderboard_Main_Builder::Build(Engine::SceneObject& canvas) {
    auto& root = W::Full("LeaderboardMain", canvas);
    W::Panel(root, Engine::Color::White());
    auto& screen = root.AddComponent<Screen_Leaderboard_Main>();
    screen._backgroundGradient = &root.AddComponent<Engine::UIGradient>();
    screen._canvasGroup = &root.AddComponent<Engine::CanvasGroup>();

    // The two corners mirror each other at x -215 and 215; their sprites are set per league by
    // SetupScreen.
    screen._bottomLeftDeco = &W::Icon("BottomLeftDecoration", root, {-215, -425}, {110, 110}, kDecoration);
    screen._bottomRightDeco = &W::Icon("BottomRightDecoration", root, {215, -425}, {110, 110}, kDecoration);
    auto& title = W::Term("LeagueName", root, {0, 418}, {480, 64}, 42, "");
    // SetupScreen puts the current league's name key on this component.
    screen._localize = title.GetComponent<Engine::LocalizedText>();

    screen._leaderboardPlayersList = &List_Leaderboard_Players_Builder::Build(root, 30);

    auto& doubleScore = W::OnClick(W::Button("DoubleScore", root, {0, -350}, {320, 84}, "double_score", W::kDone),
                                   &screen, &Screen_Leaderboard_Main::OnDoubleScoreClickedHandler);
    screen._doubleScoreButton = &doubleScore;
    screen._doubleScoreAnimator = &ButtonAnimator(doubleScore.GetSceneObject());
    auto& noThanks = W::OnClick(W::Button("NoThanks", root, {0, -432}, {260, 60}, "no_thanks", W::kMuted), &screen,
                                &Screen_Leaderboard_Main::OnNoThanksClickedHandler);
    screen._noThanksButton = &noThanks;
    screen._noThanksAnimator = &ButtonAnimator(noThanks.GetSceneObject());
    // Back is centred on the same point as no thanks, (0, -432), so the two overlap if both are
    // visible.
    auto& back = W::OnClick(W::Button("Back", root, {0, -432}, {260, 70}, "next"), &screen,
                            &Screen_Leaderboard_Main::OnBackClickedHandler);
    screen._backButtonAnimator = &ButtonAnimator(back.GetSceneObject());
    // The label is found by its child name. If there is no such child, the handle stays empty and
    // SetBackButton skips the term but still shows the button.
    if (auto* label = back.GetSceneObject().GetTransform().Find("Label"))
        screen._backButtonLocalize = label->GetSceneObject().GetComponent<Engine::LocalizedText>();

    // Each button has its own active flag, so activating the root alone shows none of them.
    for (auto* button : {&doubleScore, &noThanks, &back}) button->GetSceneObject().SetActive(false);
    root.SetActive(false);
    return screen;
}

}  // namespace Vorn::UI::Leaderboard
