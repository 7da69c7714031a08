/*
 * Builds the leagues screen: a gradient background, a title, a row of badges spread evenly from
 * left to right, and the button that leaves. Each badge is made with its animator states, whose
 * names are the constants Model_Leaderboard_League_View plays, so a state missing here could not
 * be shown there. The badges go into the screen's list in league order, and their cup, name and
 * gifts are filled in when the screen is constructed by injection.
 */
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues_Builder.h"

#include <string>

#include "Project/Scripts/UI/Leaderboard/Animator_Look_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Model_Leaderboard_League_View.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/SceneObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/media/Animator.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGradient.h"

namespace Vorn::UI::Leaderboard {

namespace {

using W = Widgets_Game_UI;
using Engine::Color;
using Look = Animator_Look_Leaderboard;

// The parts are stacked from the top down: cup, name, label, then the gift in its box. The
// pictures are left without sprites here, since Setup brings them.
Model_Leaderboard_League_View& Badge(Engine::SceneObject& row, int index, float x) {
    auto& badge = W::Node("League_" + std::to_string(index), row, {x, 0}, {96, 260});
    auto& view = badge.AddComponent<Model_Leaderboard_League_View>();
    W::Panel(badge, Color{1, 1, 1, 0.12f}).SetRaycastTarget(false);
    view._cup = &W::Icon("Cup", badge, {0, 70}, {80, 80}, Color::White());
    // Setup replaces this term with the league's name, while the label below keeps the one given
    // here.
    view._leagueNameLocalize =
        W::Term("LeagueName", badge, {0, 10}, {96, 40}, 15, "").GetComponent<Engine::LocalizedText>();
    view._labelLocalize =
        W::Term("Label", badge, {0, -25}, {96, 30}, 13, "league_badge").GetComponent<Engine::LocalizedText>();
    view._giftBox = &W::Icon("GiftBox", badge, {0, -80}, {56, 56}, Color::White());
    // Same centre as the box and smaller, 34 against 56, and added after it so that it is drawn in
    // front.
    view._gift = &W::Icon("Gift", badge, {0, -80}, {34, 34}, Color::White());
    auto& confetti = W::Full("Confeti", badge);
    W::Icon("Piece", confetti, {-30, 110}, {10, 16}, Color{1, 0.85f, 0.2f, 1});
    confetti.SetActive(false);
    view._confeti = &confetti;

    // The badge shows its state by its size; a completed league's badge also dims a little.
    auto& animator = badge.AddComponent<Engine::Animator>();
    // The first three states hold a fixed size and the last two move between the same two sizes.
    // Because the ends match, a badge can go from the held large size into the shrinking, or from
    // the held small size into the growth, without a jump.
    Look::AddState(animator, Model_Leaderboard_League_View::DownscaledState, 0.1f,
                   Look::Hold(badge, Screen_Leaderboard_Leagues_Builder::kSmall));
    Look::AddState(animator, Model_Leaderboard_League_View::CompletedState, 0.1f,
                   Look::Hold(badge, Screen_Leaderboard_Leagues_Builder::kSmall));
    Look::AddState(animator, Model_Leaderboard_League_View::UpscaledState, 0.1f,
                   Look::Hold(badge, Screen_Leaderboard_Leagues_Builder::kLarge));
    Look::AddState(
        animator, Model_Leaderboard_League_View::UpscaleState, Screen_Leaderboard_Leagues_Builder::kScaleSeconds,
        Look::Scale(badge, Screen_Leaderboard_Leagues_Builder::kSmall, Screen_Leaderboard_Leagues_Builder::kLarge));
    // CompleteAnimation waits for this state to reach its end, so kScaleSeconds is also the delay
    // before the next league's badge starts to grow.
    Look::AddState(
        animator, Model_Leaderboard_League_View::DownscaleState, Screen_Leaderboard_Leagues_Builder::kScaleSeconds,
        Look::Scale(badge, Screen_Leaderboard_Leagues_Builder::kLarge, Screen_Leaderboard_Leagues_Builder::kSmall));
    view._animator = &animator;
    return view;
}

}  // namespace

// The screen is built without its controllers; they arrive later through Construct, which expects
// the badges to be in place already.
Screen_Leaderboard_Leagues& Screen_Leaderboard_Leagues_Builder::Build(Engine::SceneObject& canvas, int badges) {
    auto& root = W::Full("LeaderboardLeagues", canvas);
    W::Panel(root, Color::White());
    root.AddComponent<Engine::UIGradient>().SetGradient(
        Engine::Gradient::TwoColors(Color{0.2f, 0.28f, 0.55f, 1}, Color{0.07f, 0.08f, 0.2f, 1}));
    auto& screen = root.AddComponent<Screen_Leaderboard_Leagues>();
    W::Term("Title", root, {0, 390}, {480, 64}, 40, "leagues");
    auto& row = W::Node("Badges", root, {0, 60}, {520, 260});
    // Spreads the centres from -210 to 210: five badges give a step of 420 / 4 = 105 and centres
    // at -210, -105, 0, 105 and 210, with 9 between badges 96 wide. A single badge takes step 0,
    // which avoids a division by zero, and stands at -210.
    const float step = badges > 1 ? 420.0f / static_cast<float>(badges - 1) : 0.0f;
    // The order of adding fixes which league a badge shows, as the screen finds badges by league
    // index.
    for (int i = 0; i < badges; ++i) screen._views.emplace_back(&Badge(row, i, -210.0f + step * static_cast<float>(i)));
    W::OnClick(W::Button("Next", root, {0, -360}, {280, 84}, "next", W::kDone), &screen,
               &Screen_Leaderboard_Leagues::OnNextClicked);
    // Hidden until SetScreenState or EnableScreen activates it.
    root.SetActive(false);
    return screen;
}

}  // namespace Vorn::UI::Leaderboard
