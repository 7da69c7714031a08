/*
 * Runs the league's main screen: it paints the current league's look, opens and closes the screen,
 * and routes the button clicks. Both ways of showing it call SetupScreen at once, then leave the
 * switch of the scene object to a callback handed to the cover. On the way out, the no-thanks and
 * back handlers end in DisableScreen, which hides the screen under the cover and then calls the
 * league flow. InjectDependencies has to run before a screen is shown, because SetupScreen uses
 * the leaderboard controller without a null check. The flow pointer arrives separately through
 * SetLeaderboardUIController and may still be null.
 */
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main.h"

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/UI/Animator_States.h"
#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds.h"
#include "Project/Scripts/UI/Leaderboard/Controller_Leaderboard_UI.h"
#include "Project/Scripts/UI/Leaderboard/Cover_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/List_Leaderboard_Players.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"

namespace Vorn::UI::Leaderboard {

void Screen_Leaderboard_Main::Construct(Animation_Leaderboard_Clouds& leaderboardAnimation_Clouds,
                                        Leaderboards::Controller_Leaderboard& leaderboardController) {
    _leaderboardAnimation_Clouds = &leaderboardAnimation_Clouds;
    _leaderboardController = &leaderboardController;
}

// Construct receives its two arguments through the container; the advertising and popup
// controllers are resolved directly. The league flow is not resolved here.
void Screen_Leaderboard_Main::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Screen_Leaderboard_Main::Construct);
    _advertisingController = &container.Resolve<Advertising::Controller_Advertising>();
    _controllerPopup = &container.Resolve<Controllers::Controller_Popup>();
}

// Null when the scene field is not set, so callers check the result.
List_Leaderboard_Players* Screen_Leaderboard_Main::List_Leaderboard_Players() const {
    return _leaderboardPlayersList.Get();
}

// Accepts null, so a button or animator that is not set in the scene is skipped.
void Screen_Leaderboard_Main::SetObjectActive(Engine::Component* component, bool value) {
    if (component) component->GetSceneObject().SetActive(value);
}

// A missing component counts as inactive, which lets the button methods treat "not there" and
// "hidden" alike.
bool Screen_Leaderboard_Main::IsObjectActive(const Engine::Component* component) {
    return component && component->GetSceneObject().ActiveSelf();
}

// ---- showing ----

void Screen_Leaderboard_Main::SetupScreen() {
    // The league is read anew on each showing, so a league change since the last one is picked up
    // here.
    const auto& league = _leaderboardController->CurrentLeagueConfig();
    if (auto* l = _localize.Get()) l->SetTerm(league.LeagueNameLocalizationKey());
    const auto& colors = league.BackgroundGradient().ColorKeys();
    // With fewer than two colour keys the background keeps the colours it had.
    if (auto* g = _backgroundGradient.Get(); g && colors.size() >= 2) {
        g->SetColor1(colors[0].color);
        g->SetColor2(colors[1].color);
    }
    if (auto* d = _bottomLeftDeco.Get()) d->SetSprite(league.BottomLeftDecoration());
    if (auto* d = _bottomRightDeco.Get()) d->SetSprite(league.BottomRightDecoration());
    if (auto* g = _listGradient.Get()) {
        // The first two colour keys take the league's colour; their places and the alpha keys stay.
        auto keys = g->GetGradient().ColorKeys();
        for (size_t i = 0; i < keys.size() && i < 2; ++i) keys[i].color = league.BackgroundColor();
        // The keys were changed in a copy, so the new colours reach the list only through this new
        // gradient. With three keys, the third keeps its own colour.
        g->SetGradient(Engine::Gradient(std::move(keys), g->GetGradient().AlphaKeys()));
    }
    // ExitAnimation leaves the alpha at zero or below; without this reset the screen would come
    // back invisible.
    if (auto* c = _canvasGroup.Get()) c->SetAlpha(1.0f);
}

void Screen_Leaderboard_Main::ShowScreenAfterGame(std::function<void()> onCloudsIn, std::function<void()> onCloudsOut) {
    SetupScreen();
    // The callback may run after the screen is destroyed, so it holds a handle and checks it
    // instead of capturing this.
    Engine::Handle<Screen_Leaderboard_Main> self(this);
    Cover_Leaderboard::Show(_controllerPopup, nullptr,
                            [self, onCloudsIn = std::move(onCloudsIn), onCloudsOut = std::move(onCloudsOut)]() mutable {
                                auto* screen = self.Get();
                                if (!screen) return;
                                // All three buttons start hidden after a run; the Enable methods
                                // bring them back one at a time.
                                SetObjectActive(screen->_doubleScoreButton.Get(), false);
                                SetObjectActive(screen->_noThanksButton.Get(), false);
                                SetObjectActive(screen->_backButtonAnimator.Get(), false);
                                screen->GetSceneObject().SetActive(true);
                                if (onCloudsIn) onCloudsIn();
                                // The exchange empties the stored callback before calling it, so a
                                // repeated run of this lambda would not call it twice. This is why
                                // the lambda is mutable.
                                if (auto out = std::exchange(onCloudsOut, nullptr)) out();
                            });
}

void Screen_Leaderboard_Main::ShowScreenInMainMenu(std::function<void()> onCloudsOut) {
    SetupScreen();
    Engine::Handle<Screen_Leaderboard_Main> self(this);
    Cover_Leaderboard::Show(_controllerPopup, nullptr, [self, onCloudsOut = std::move(onCloudsOut)] {
        auto* screen = self.Get();
        if (!screen) return;
        SetObjectActive(screen->_doubleScoreButton.Get(), false);
        SetObjectActive(screen->_noThanksButton.Get(), false);
        // Back is the only one of the three buttons offered from the menu, and its label is set
        // before the screen becomes active.
        screen->EnableBackButtonInMenu();
        screen->GetSceneObject().SetActive(true);
        if (auto* list = screen->_leaderboardPlayersList.Get()) list->EnableInMainMenu();
        if (onCloudsOut) onCloudsOut();
    });
}

// ---- buttons ----

void Screen_Leaderboard_Main::EnableDoubleScoreButton() { SetObjectActive(_doubleScoreButton.Get(), true); }

void Screen_Leaderboard_Main::SetDoubleScoreButtonsInteractable(bool value) {
    if (auto* b = _doubleScoreButton.Get()) b->SetInteractable(value);
    if (auto* b = _noThanksButton.Get()) b->SetInteractable(value);
}

// One back button serves both routes: the term is the localisation key that tells them apart, and
// it is set before the button is shown.
void Screen_Leaderboard_Main::SetBackButton(const char* term) {
    if (auto* label = _backButtonLocalize.Get()) label->SetTerm(term);
    SetObjectActive(_backButtonAnimator.Get(), true);
}

void Screen_Leaderboard_Main::EnableBackButtonInMenu() { SetBackButton("back_button"); }
void Screen_Leaderboard_Main::EnableBackButtonAfterGame() { SetBackButton("next"); }

// Copies the double-score button's state at the moment of the call, so it belongs after
// EnableDoubleScoreButton. If the offer is hidden, this hides no thanks as well.
void Screen_Leaderboard_Main::TryEnableNoThanksButton() {
    SetObjectActive(_noThanksButton.Get(), IsObjectActive(_doubleScoreButton.Get()));
}

void Screen_Leaderboard_Main::DisableDoubleScoreButton(std::function<void()> onComplete) {
    StartRoutine(DisableDoubleScoreButtonAnimation(std::move(onComplete)));
}

// The callback is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait. Both buttons start shrinking together, but only the
// double-score animation is waited for. With no offer shown there is no wait, and onComplete
// follows directly.
Engine::Routine Screen_Leaderboard_Main::DisableDoubleScoreButtonAnimation(std::function<void()> onComplete) {
    // Read once before the wait, so both checks of the offer give the same answer.
    const bool offerShown = IsObjectActive(_doubleScoreButton.Get());
    if (offerShown) Animator_States::Play(_doubleScoreAnimator.Get(), DisappearState, Name());
    if (IsObjectActive(_noThanksButton.Get())) Animator_States::Play(_noThanksAnimator.Get(), DisappearState, Name());
    if (offerShown) co_await Animator_States::WaitForState(_doubleScoreAnimator.Get(), DisappearState, 1.0f, Name());
    // No thanks stays active after its own disappearing.
    SetObjectActive(_doubleScoreButton.Get(), false);
    if (onComplete) onComplete();
}

void Screen_Leaderboard_Main::StartExitAnimation(std::function<void()> onComplete) {
    StartRoutine(ExitAnimation(std::move(onComplete)));
}

Engine::Routine Screen_Leaderboard_Main::ExitAnimation(std::function<void()> onComplete) {
    // The group is fetched again each frame, so its destruction during the fade ends the loop, and
    // onComplete still runs.
    while (auto* group = _canvasGroup.Get()) {
        if (group->Alpha() <= 0.0f) break;
        // Alpha falls by the frame's seconds: with frames of 0.02 s, going from 1 to 0 takes about
        // 50 frames, or one second.
        group->SetAlpha(group->Alpha() - static_cast<float>(Engine::Time::DeltaTime()));
        co_await Engine::NextFrame{};
    }
    if (onComplete) onComplete();
}

void Screen_Leaderboard_Main::DisableScreen() {
    Engine::Handle<Screen_Leaderboard_Main> self(this);
    Cover_Leaderboard::Show(_controllerPopup, nullptr, [self] {
        auto* screen = self.Get();
        if (!screen) return;
        screen->GetSceneObject().SetActive(false);
        // Called after the screen is inactive, and skipped if the flow has not introduced itself.
        if (auto* flow = screen->_leaderboardUIController) flow->SetAction_OnBackMain();
    });
}

void Screen_Leaderboard_Main::OnDoubleScoreClickedHandler() { _onDoubleScoreClicked.Invoke(); }

// The screen closes only after the offer's disappearing is done, while the advertising call below
// does not wait for that animation.
void Screen_Leaderboard_Main::OnNoThanksClickedHandler() {
    Engine::Handle<Screen_Leaderboard_Main> self(this);
    DisableDoubleScoreButton([self] {
        if (auto* screen = self.Get()) screen->DisableScreen();
    });
    _advertisingController->ForceDisableUp_Check_Connection_Pop();
}

// Unlike no thanks, this starts the cover at once and lets the button shrink meanwhile.
void Screen_Leaderboard_Main::OnBackClickedHandler() {
    Animator_States::Play(_backButtonAnimator.Get(), DisappearState, Name());
    DisableScreen();
}

}  // namespace Vorn::UI::Leaderboard
