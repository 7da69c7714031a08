/*
 * Delays a button's real action until a short punch has played. Awake hooks the animation to the
 * engine button's click, a flag drops clicks while it runs, and the tween's completion clears the
 * flag and raises the action.
 */
#include "Project/Scripts/UI/Animation_Universal_Button.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Vorn::UI {

void Animation_Universal_Button::Awake() {
    _button = GetComponent<Engine::Button>();
    if (auto* b = _button.Get())
        b->OnClick().AddListener(
            Engine::Delegate<void()>::Bind(this, &Animation_Universal_Button::StartClickAnimation));
}

void Animation_Universal_Button::OnDestroy() {
    // No delegate was kept in Awake, so an equal one, with the same object and method, is bound
    // for the removal.
    if (auto* b = _button.Get())
        b->OnClick().RemoveListener(
            Engine::Delegate<void()>::Bind(this, &Animation_Universal_Button::StartClickAnimation));
    if (auto p = std::exchange(_punch, nullptr)) p->Kill();
}

void Animation_Universal_Button::StartClickAnimation() {
    if (_animationEnabled) return;
    auto* target = _overrideScaledObject ? &_overrideScaledObject->GetTransform() : &GetTransform();
    // The callback holds a handle instead of this, so it can tell when the button was destroyed
    // during the punch.
    Engine::Handle<Animation_Universal_Button> self(this);
    _animationEnabled = true;
    _punch = Engine::Tweens::PunchScale(*target, _animationDirection, AnimationDuration, 10, 1.0f)->OnComplete([self] {
        auto* button = self.Get();
        if (!button) return;
        // Flag and tween are cleared before the action, so the action may start a new punch.
        button->_animationEnabled = false;
        button->_punch.reset();
        button->_onClick.Invoke();
    });
}

}  // namespace Vorn::UI
