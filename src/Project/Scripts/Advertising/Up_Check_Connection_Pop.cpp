/*
 * Runs the banner as a cycle of slide in, timed wait and slide out, each step started by the end
 * of the one before. _isEnabled covers the whole cycle, from the start of the slide in to the end
 * of the slide out, and keeps a second cycle from starting.
 */
#include "Project/Scripts/Advertising/Up_Check_Connection_Pop.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Vorn::Advertising {

Engine::RectTransform* Up_Check_Connection_Pop::Rect() {
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    return _rectTransform.Get();
}

bool Up_Check_Connection_Pop::IsTimerRunning() const {
    return _waitTimerCoroutine && Engine::Runtime::Current().Routines().IsRunning(_waitTimerCoroutine);
}

void Up_Check_Connection_Pop::Enable() {
    // Set before the early return, because this is what restarts the wait of a banner that is
    // already showing.
    _timerValue = 0.0f;
    if (_isEnabled || IsSliding()) return;
    auto* rect = Rect();
    auto* target = _targetRect.Get();
    if (!rect || !target) return;
    // The rest position is read on the first show; a length under 0.00001 counts as not read yet.
    if (_defaultPosition.x * _defaultPosition.x + _defaultPosition.y * _defaultPosition.y < 1e-10f)
        _defaultPosition = rect->AnchoredPosition();
    Engine::Handle<Up_Check_Connection_Pop> self(this);
    _currentTween =
        Engine::Tweens::AnchorPosY(*rect, target->AnchoredPosition().y, AnimationLength)->OnComplete([self] {
            auto* pop = self.Get();
            if (!pop) return;
            pop->_waitTimerCoroutine = pop->StartRoutine(pop->WaitTimer());
            pop->_currentTween.reset();
        });
    _isEnabled = true;
}

Engine::Routine Up_Check_Connection_Pop::WaitTimer() {
    _timerValue = 0.0f;
    while (_timerValue < TimerMaxValue) {
        _timerValue += static_cast<float>(Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
    DisablePanel();
    _waitTimerCoroutine = {};
}

void Up_Check_Connection_Pop::DisablePanel() {
    auto* rect = Rect();
    if (!rect) return;
    Engine::Handle<Up_Check_Connection_Pop> self(this);
    _currentTween = Engine::Tweens::AnchorPosY(*rect, _defaultPosition.y, AnimationLength)->OnComplete([self] {
        auto* pop = self.Get();
        if (!pop) return;
        pop->_isEnabled = false;
        pop->_currentTween.reset();
    });
}

void Up_Check_Connection_Pop::ForceDisablePanel() {
    if (!_isEnabled) return;
    // Completing a slide in can start the timer from its callback, so the timer check has to come
    // after the kill. The local copy keeps the tween alive while that callback resets the field.
    if (auto tween = _currentTween) tween->Kill(true);
    if (_waitTimerCoroutine) {
        StopRoutine(_waitTimerCoroutine);
        _waitTimerCoroutine = {};
    }
    DisablePanel();
}

void Up_Check_Connection_Pop::OnDestroy() {
    // The field is emptied before the kill, so nothing run by the kill finds the old tween here.
    if (auto tween = std::exchange(_currentTween, nullptr)) tween->Kill();
}

}  // namespace Vorn::Advertising
