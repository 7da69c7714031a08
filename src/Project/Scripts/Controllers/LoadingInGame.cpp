/*
 * Drives the cover with one routine that plays the two animator states, runs the caller's actions
 * between the waits and hides the popup at the end. A new SetCallBack replaces both actions and
 * starts the sequence over.
 */
#include "Project/Scripts/Controllers/LoadingInGame.h"

#include "Project/Scripts/UI/Animator_States.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Animator.h"

namespace Vorn::Controllers {

void LoadingInGame::Show(bool /*isAnimation*/) { BasePopup::Show(false); }

void LoadingInGame::SetCallBack(std::function<void()> inAction, std::function<void()> outAction, float time) {
    _inAction = std::move(inAction);
    _outAction = std::move(outAction);
    _time = time;
    // Otherwise the earlier routine would go on and hide the cover too soon.
    StopRoutine(_routine);
    _routine = StartRoutine(Cover());
}

Engine::Routine LoadingInGame::Cover() {
    UI::Animator_States::Play(_animator.Get(), "ShowLoading", "LoadingInGame");
    // Emptying the member first makes the action run at most once.
    if (auto in = std::exchange(_inAction, nullptr)) in();
    co_await Engine::WaitForSeconds{kCloseSeconds};
    UI::Animator_States::Play(_animator.Get(), "HideLoading", "LoadingInGame");
    if (auto out = std::exchange(_outAction, nullptr)) out();
    co_await Engine::WaitForSeconds{kOpenSeconds};
    _routine = {};
    Hide(false);
}

}  // namespace Vorn::Controllers
