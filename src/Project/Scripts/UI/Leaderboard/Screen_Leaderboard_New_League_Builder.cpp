/*
 * Builds the new-league screen and connects its parts to Screen_Leaderboard_New_League. Colours,
 * cup and league texts are left for EnableScreen to fill, while the title, the hint's text and the
 * light's sprite are fixed here. Everything that is revealed later goes into one list and starts
 * inactive, as does the root.
 */
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League_Builder.h"

#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIGradient.h"

namespace Vorn::UI::Leaderboard {

namespace {
/// The corner decorations stay in the background.
constexpr Engine::Color kDecoration{1, 1, 1, 0.6f};
}  // namespace

Screen_Leaderboard_New_League& Screen_Leaderboard_New_League_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    using Engine::Color;
    auto& root = W::Full("LeaderboardNewLeague", canvas);
    W::Panel(root, Color::White());
    auto& screen = root.AddComponent<Screen_Leaderboard_New_League>();
    screen._backgroundGradient = &root.AddComponent<Engine::UIGradient>();
    // The title and the corner decorations are not in the animated list, so they appear as soon as
    // the root does.
    W::Term("Title", root, {0, 390}, {480, 64}, 40, "league_new");
    screen._bottomLeftDeco = &W::Icon("BottomLeftDecoration", root, {-215, -425}, {110, 110}, kDecoration);
    screen._bottomRightDeco = &W::Icon("BottomRightDecoration", root, {215, -425}, {110, 110}, kDecoration);

    // Made before the cup so that it draws behind it. Both share the centre (0, 130), and the
    // light reaches (440 - 220) / 2 = 110 units past the cup on each side.
    auto& light = W::Icon("BackgroundLight", root, {0, 130}, {440, 440}, Color::White());
    light.SetSprite(Engine::Sprite::Named("round_light"));
    screen._backgroundLight = &light;
    screen._cup = &W::Icon("Cup", root, {0, 130}, {220, 220}, Color::White());
    auto& name = W::Term("LeagueName", root, {0, -130}, {480, 60}, 38, "");
    screen._localizeLeagueName = name.GetComponent<Engine::LocalizedText>();
    auto& label = W::Term("Label", root, {0, -200}, {480, 70}, 24, "");
    screen._localizeLabel = label.GetComponent<Engine::LocalizedText>();
    // The label carries the parameters as well as the term, since its text includes the league's
    // percent value.
    screen._localizationParamsManager = label.GetComponent<Engine::LocalizationParams>();
    screen._hintText = &W::Term("Hint", root, {0, -260}, {480, 44}, 22, "league_hint");
    auto& next = W::OnClick(W::Button("Next", root, {0, -360}, {280, 84}, "next", W::kDone), &screen,
                            &Screen_Leaderboard_New_League::OnNextClickedHandler);

    for (Engine::SceneObject* o :
         {&light.GetSceneObject(), &screen._cup->GetSceneObject(), &name.GetSceneObject(), &label.GetSceneObject(),
          &screen._hintText->GetSceneObject(), &next.GetSceneObject()}) {
        screen._allAnimatedObjects.emplace_back(o);
        // Must be off before the first showing, or the object would appear together with the root
        // instead of waiting for EnableObjects.
        o->SetActive(false);
    }
    root.SetActive(false);
    return screen;
}

}  // namespace Vorn::UI::Leaderboard
