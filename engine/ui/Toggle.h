#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// An on/off control: a click flips it; OnValueChanged gets the new state. The optional check
/// graphic is enabled exactly while the toggle is on.
class Toggle : public Clonable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Toggle() = default;

    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowState();

    bool _isOn = false;
    Handle<Graphic> _graphic;
    UIEvent<bool> _onValueChanged;

    VORN_SCENE_FIELDS(_isOn, _graphic)
};

}  // namespace Engine
