/*
 * Drives one league badge through its animator: the setters switch it to a state at once, while
 * PlayCompleteAnimation runs a routine that waits for the shrinking to end and then calls back.
 * The routine's handle is the only state kept between calls, and it tells whether that wait is
 * still going on.
 */
#include "Project/Scripts/UI/Leaderboard/Model_Leaderboard_League_View.h"

#include "Project/Scripts/UI/Animator_States.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"

namespace Vorn::UI::Leaderboard {

// Each part is optional: an unset handle is skipped and the others are still filled.
void Model_Leaderboard_League_View::Setup(Engine::SpritePtr cup, Engine::SpritePtr giftBox, Engine::SpritePtr gift,
                                          const std::string& leagueNameLocalizationKey,
                                          const std::string& /*labelLocalizationKey*/) {
    if (auto* i = _cup.Get()) i->SetSprite(std::move(cup));
    if (auto* i = _giftBox.Get()) i->SetSprite(std::move(giftBox));
    if (auto* i = _gift.Get()) i->SetSprite(std::move(gift));
    if (auto* l = _leagueNameLocalize.Get()) l->SetTerm(leagueNameLocalizationKey);
}

// Leaves a running CompleteAnimation alone, so its callback can still come after a state set here.
// A caller that doesn't want that stops the routine first.
void Model_Leaderboard_League_View::SetState(const std::string& stateName) {
    if (auto* c = _confeti.Get()) c->SetActive(false);
    Animator_States::Play(_animator.Get(), stateName, Name());
}

void Model_Leaderboard_League_View::SetCompleted() { SetState(CompletedState); }
void Model_Leaderboard_League_View::SetUncompleted() { SetState(DownscaledState); }
void Model_Leaderboard_League_View::SetAsCurrentLeague() { SetState(UpscaledState); }
void Model_Leaderboard_League_View::SetAsNewLeague() { SetState(UpscaleState); }

void Model_Leaderboard_League_View::PlayCompleteAnimation(std::function<void()> onComplete) {
    // One wait at a time: a second call replaces the first, whose callback is dropped.
    StopAnimationCoroutine();
    _animationCoroutine = StartRoutine(CompleteAnimation(std::move(onComplete)));
}

Engine::Routine Model_Leaderboard_League_View::CompleteAnimation(std::function<void()> onComplete) {
    Animator_States::Play(_animator.Get(), DownscaleState, Name());
    co_await Animator_States::WaitForState(_animator.Get(), DownscaleState, 1.0f, Name());
    // Cleared before the callback, so IsAnimating is already false inside it and the callback may
    // start a new animation without stopping the routine it is called from.
    _animationCoroutine = {};
    if (onComplete) onComplete();
}

void Model_Leaderboard_League_View::StopAnimationCoroutine() {
    // The handle is emptied before the stop, so calling this twice, or with nothing running, does
    // nothing.
    if (auto h = std::exchange(_animationCoroutine, Engine::RoutineHandle{})) StopRoutine(h);
}

bool Model_Leaderboard_League_View::IsAnimationEnd(const std::string& animationName) const {
    auto* animator = _animator.Get();
    return animator && Animator_States::IsReached(*animator, animationName, 1.0f);
}

bool Model_Leaderboard_League_View::IsAnimating() const {
    // A kept handle alone is not enough, as its routine may have ended by other means; the runtime
    // is asked too.
    return _animationCoroutine && Engine::Runtime::Current().Routines().IsRunning(_animationCoroutine);
}

}  // namespace Vorn::UI::Leaderboard
