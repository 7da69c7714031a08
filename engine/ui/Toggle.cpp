/*
 * Clicks and code share one setter, which updates the state and check graphic before raising the
 * event, so listeners see both current.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    // Setting the current state again raises nothing.
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace Engine
