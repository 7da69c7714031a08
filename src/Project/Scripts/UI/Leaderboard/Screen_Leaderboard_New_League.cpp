/*
 * Fills and shows the screen for a newly reached league, using the configuration of the current
 * league. EnableScreen sets the look, stores the callback and activates the root; EnableObjects
 * then reveals the animated objects, which include the next button. A press runs the stored
 * callback, and DisableScreen hides the root and the objects again. Injection must come before
 * EnableScreen, which uses the controller unchecked.
 */
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League.h"

#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/Localization.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGradient.h"

namespace Vorn::UI::Leaderboard {

void Screen_Leaderboard_New_League::Construct(Leaderboards::Controller_Leaderboard& leaderboardController) {
    _leaderboardController = &leaderboardController;
}

void Screen_Leaderboard_New_League::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Screen_Leaderboard_New_League::Construct);
}

void Screen_Leaderboard_New_League::EnableScreen(std::function<void()> onNextClicked) {
    const auto& league = _leaderboardController->CurrentLeagueConfig();
    const auto& colors = league.BackgroundGradient().ColorKeys();
    // A league gradient with fewer than two colour keys leaves the earlier background colours in
    // place.
    if (auto* g = _backgroundGradient.Get(); g && colors.size() >= 2) {
        g->SetColor1(colors[0].color);
        g->SetColor2(colors[1].color);
    }
    if (auto* d = _bottomLeftDeco.Get()) d->SetSprite(league.BottomLeftDecoration());
    if (auto* d = _bottomRightDeco.Get()) d->SetSprite(league.BottomRightDecoration());
    if (auto* t = _hintText.Get()) t->SetColor(league.LeagueRankBackgroundColor());
    if (auto* l = _backgroundLight.Get()) l->SetColor(league.BackgroundLightColor());
    if (auto* c = _cup.Get()) c->SetSprite(league.Cup());
    // Stored before the screen becomes active, so a press cannot reach the previous callback.
    OnNextClicked = std::move(onNextClicked);
    GetSceneObject().SetActive(true);
    if (auto* l = _localizeLeagueName.Get()) l->SetTerm(league.LeagueNameLocalizationKey());
    // Already in the current language: not translated again.
    if (auto* p = _localizationParamsManager.Get())
        p->SetParameterValue(LocalizationParamName,
                             Engine::Localization::GetTranslation(league.PercentLocalizationKey()), false);
    // Set after the PERCENT parameter, so the value is already in place when the label takes its
    // term.
    if (auto* l = _localizeLabel.Get()) l->SetTerm(league.NewLeagueLabelLocalizationKey());
}

// Separate from EnableScreen, so the caller decides when the contents appear on the open screen.
void Screen_Leaderboard_New_League::EnableObjects() {
    for (auto& h : _allAnimatedObjects)
        if (auto* o = h.Get()) o->SetActive(true);
}

// The objects are switched off one by one too; otherwise the next EnableScreen would show them
// before EnableObjects is called.
void Screen_Leaderboard_New_League::DisableScreen() {
    GetSceneObject().SetActive(false);
    for (auto& h : _allAnimatedObjects)
        if (auto* o = h.Get()) o->SetActive(false);
}

// The callback is kept after a press, so pressing again runs it again; an empty one is ignored.
void Screen_Leaderboard_New_League::OnNextClickedHandler() {
    if (OnNextClicked) OnNextClicked();
}

}  // namespace Vorn::UI::Leaderboard
