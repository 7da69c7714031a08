#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Advertising {

/// The no-connection banner: slides in over 0.5 s to the target's height, stays 2 s of scaled
/// frame time, and slides back to where it rests. Asking again while it is in or coming in starts
/// its 2 s again.
class Up_Check_Connection_Pop : public Engine::Clonable<Up_Check_Connection_Pop> {
public:
    /// Seconds of each slide.
    static constexpr float AnimationLength = 0.5f;
    /// Seconds the banner stays in.
    static constexpr float TimerMaxValue = 2.0f;

    Up_Check_Connection_Pop() = default;

    /// Where the banner rests while shown (its anchored height is used). Scene data.
    void SetTargetRect(Engine::RectTransform* target) { _targetRect = target; }

    void Enable();
    /// Hides it now: a running slide jumps to its end, the timer stops, the banner slides back.
    void ForceDisablePanel();
    void DisablePanel();

    bool IsEnabled() const { return _isEnabled; }
    bool IsSliding() const { return _currentTween && _currentTween->IsPlaying(); }
    bool IsTimerRunning() const;
    float TimerValue() const { return _timerValue; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine WaitTimer();
    Engine::RectTransform* Rect();

    Engine::Handle<Engine::RectTransform> _targetRect;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Vector2 _defaultPosition{};
    Engine::TweenPtr _currentTween;
    Engine::RoutineHandle _waitTimerCoroutine;
    float _timerValue = 0.0f;
    bool _isEnabled = false;

    VORN_SCENE_FIELDS(_targetRect)
};

}  // namespace Vorn::Advertising
