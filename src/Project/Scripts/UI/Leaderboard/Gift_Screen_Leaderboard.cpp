/*
 * Takes the player through a league gift in stages, each opened by the one before. EnableScreen
 * dresses the box from the current league and hides everything that comes later, EnableAnimations
 * brings in the box and then the collect button, and collecting releases the gift and shows the
 * last two buttons. Their answer goes to the callback given to EnableScreen, which therefore has
 * to come first.
 */
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard.h"

#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/UI/Animator_States.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"

namespace Vorn::UI::Leaderboard {

namespace {
void SetActive(Engine::SceneObject* object, bool value) {
    if (object) object->SetActive(value);
}
// Switches the whole object the component sits on, not just the component. A null pointer is
// passed over, as in the overload above.
void SetActive(Engine::Component* component, bool value) {
    if (component) component->GetSceneObject().SetActive(value);
}
}  // namespace

void Gift_Screen_Leaderboard::Construct(Leaderboards::Controller_Leaderboard& leaderboardController) {
    _leaderboardController = &leaderboardController;
}

void Gift_Screen_Leaderboard::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Gift_Screen_Leaderboard::Construct);
}

void Gift_Screen_Leaderboard::EnableScreen(std::function<void(bool)> onGiftClaimed) {
    const auto& league = _leaderboardController->CurrentLeagueConfig();
    if (auto* i = _giftEntire.Get()) i->SetSprite(league.GiftEntire());
    if (auto* i = _giftBox.Get()) i->SetSprite(league.GiftBox());
    if (auto* i = _giftCap.Get()) i->SetSprite(league.GiftCap());
    // A league without a gift item leaves the icon's sprite as it was.
    if (auto* i = _item.Get(); i && league.GiftToComplete()) i->SetSprite(league.GiftToComplete()->GetIcon());
    SetActive(_item.Get(), false);
    SetActive(_animatedCircle.Get(), false);
    if (auto* i = _animatedCircleImage.Get()) i->SetColor(league.BackgroundLightColor());
    SetActive(_label.Get(), false);
    SetActive(_confeti.Get(), false);
    SetActive(_secondButtonsStateHandler.Get(), false);
    GetSceneObject().SetActive(true);
    SetActive(_collectButton.Get(), false);
    // The box holds still until EnableScreenCoroutine switches the animator on again.
    if (auto* a = _giftAnimator.Get()) a->SetEnabled(false);
    OnGiftClaimed = std::move(onGiftClaimed);
}

void Gift_Screen_Leaderboard::EnableAnimations() { StartRoutine(EnableScreenCoroutine()); }

Engine::Routine Gift_Screen_Leaderboard::EnableScreenCoroutine() {
    if (auto* a = _giftAnimator.Get()) a->SetEnabled(true);
    SetActive(_item.Get(), true);
    SetActive(_animatedCircle.Get(), true);
    SetActive(_label.Get(), true);
    // The collect button stays hidden through this wait, so the release cannot be started while
    // the box is still appearing.
    co_await Animator_States::WaitForState(_giftAnimator.Get(), AppearState, 1.0f, Name());
    SetActive(_collectButton.Get(), true);
}

void Gift_Screen_Leaderboard::OnCollectButtonClicked() { StartRoutine(StartGetGiftAnimations()); }

Engine::Routine Gift_Screen_Leaderboard::StartGetGiftAnimations() {
    Animator_States::Play(_collectButtonAnimator.Get(), DisappearState, Name());
    Animator_States::Play(_giftAnimator.Get(), ReleaseState, Name());
    co_await Animator_States::WaitForState(_giftAnimator.Get(), ReleaseState, 0.6f, Name());
    SetActive(_secondButtonsStateHandler.Get(), true);
}

void Gift_Screen_Leaderboard::OnNextButtonClicked(bool needEquipItem) {
    // The choice is only passed on; putting the skin on is left to the subscriber.
    if (OnGiftClaimed) OnGiftClaimed(needEquipItem);
}

}  // namespace Vorn::UI::Leaderboard
