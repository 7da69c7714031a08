/*
 * Shows a press and raises the click only while interactable; release clears the press regardless,
 * so disabling the button mid-press cannot leave it stuck.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Button::OnPointerUp(PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) _onClick.Invoke();
}

}  // namespace Engine
