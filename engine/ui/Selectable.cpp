/*
 * Works out a control's state afresh on each call, with Disabled taking precedence over a press
 * that is still recorded.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetTransform());
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

}  // namespace Engine
