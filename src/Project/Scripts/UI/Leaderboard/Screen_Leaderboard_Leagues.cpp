/*
 * Shows the leagues as badges and plays the step from the completed league to the current one.
 * Construct fills the badges from the league configs, SetScreenState puts them in their places
 * before the change, and EnableScreen starts the change, chaining the new league's growth to the
 * end of the old one's shrinking. Badge i stands for league i throughout, and the current index
 * comes from the leaderboard data at each call. OnNextClicked ends the showing and rearms
 * EnableScreen for the next one.
 */
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues.h"

#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/Leaderboards/Provider_Leaderboard_League_Configs.h"
#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds.h"
#include "Project/Scripts/UI/Leaderboard/Controller_Leaderboard_UI.h"
#include "Project/Scripts/UI/Leaderboard/Cover_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Model_Leaderboard_League_View.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"

namespace Vorn::UI::Leaderboard {

// The references are kept as plain pointers, so these objects must outlive the screen. With 5
// badges and 7 leagues, an error is logged and leagues 5 and 6 are skipped; badges beyond the last
// league are left as they were built.
void Screen_Leaderboard_Leagues::Construct(
    Controllers::Controller_Popup& controllerPopup, Leaderboards::Controller_Leaderboard& leaderboardController,
    Leaderboards::Provider_Leaderboard_League_Configs& leaderboardLeagueConfigsProvider,
    Animation_Leaderboard_Clouds& cloudsAnimation) {
    _controllerPopup = &controllerPopup;
    _leaderboardController = &leaderboardController;
    _leaderboardLeagueConfigsProvider = &leaderboardLeagueConfigsProvider;
    _cloudsAnimation = &cloudsAnimation;
    const auto& leagues = leaderboardLeagueConfigsProvider.Config_Leaderboard_Leagues();
    if (_views.size() < leagues.size())
        Engine::Log::Error("Screen_Leaderboard_Leagues: " + std::to_string(_views.size()) + " badges for " +
                           std::to_string(leagues.size()) + " leagues; the leagues without one are not shown");
    for (size_t i = 0; i < leagues.size(); ++i) {
        auto* view = View(static_cast<int>(i));
        if (!view) continue;
        const auto& league = *leagues[i];
        // A league without a gift to complete passes a null picture.
        view->Setup(league.Cup(), league.GiftEntire(),
                    league.GiftToComplete() ? league.GiftToComplete()->GetIcon() : nullptr,
                    league.LeagueNameLocalizationKey(), "");
    }
}

void Screen_Leaderboard_Leagues::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Screen_Leaderboard_Leagues::Construct);
}

// Null for an index out of range as well as for a badge that is gone, so callers can ask for
// current - 1 or current without checking the ends.
Model_Leaderboard_League_View* Screen_Leaderboard_Leagues::View(int index) const {
    if (index < 0 || index >= static_cast<int>(_views.size())) return nullptr;
    return _views[index].Get();
}

void Screen_Leaderboard_Leagues::SetScreenState() {
    GetSceneObject().SetActive(true);
    const int current = _leaderboardController->Data_Leaderboard().CurrentLeagueIndex;
    const int count = static_cast<int>(_views.size());
    for (int i = 0; i < count; ++i) {
        auto* view = View(i);
        if (!view) continue;
        // With current 3, badges 0 and 1 are completed and the rest start small; badge 2 is then
        // enlarged below.
        if (i <= current - 2) view->SetCompleted();
        else view->SetUncompleted();
    }
    // Has to follow the loop, which has just set this same badge small. In the first league the
    // index is -1 and no badge is enlarged.
    if (auto* completed = View(current - 1)) completed->SetAsCurrentLeague();
}

void Screen_Leaderboard_Leagues::EnableScreen() {
    if (_screenEnabled) return;
    // Set before the lookup, so a showing without a completed league counts as played too. Only
    // OnNextClicked clears it.
    _screenEnabled = true;
    GetSceneObject().SetActive(true);
    const int current = _leaderboardController->Data_Leaderboard().CurrentLeagueIndex;
    auto* completed = View(current - 1);
    if (!completed) return;
    // A handle, as the callback runs after the shrinking and the badge may be gone by then. Past
    // the last badge it is null and nothing grows.
    Engine::Handle<Model_Leaderboard_League_View> next = View(current);
    completed->PlayCompleteAnimation([next] {
        if (auto* view = next.Get()) view->SetAsNewLeague();
    });
}

void Screen_Leaderboard_Leagues::OnNextClicked() {
    // Both callbacks run later, so they hold a handle and look the screen up again.
    Engine::Handle<Screen_Leaderboard_Leagues> self(this);
    Cover_Leaderboard::Show(
        _controllerPopup,
        [self] {
            auto* screen = self.Get();
            if (!screen) return;
            // A shrinking cut short here must not go on to start the next badge's growth.
            for (auto& h : screen->_views)
                if (auto* view = h.Get()) view->StopAnimationCoroutine();
            screen->_screenEnabled = false;
        },
        [self] {
            auto* screen = self.Get();
            if (!screen) return;
            screen->GetSceneObject().SetActive(false);
            // Null until the flow has introduced itself; the screen then just hides.
            if (auto* flow = screen->_leaderboardUIController) flow->SetAction_OnBackMain();
        });
}

}  // namespace Vorn::UI::Leaderboard
