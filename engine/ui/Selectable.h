#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Base of the controls (button, toggle, slider): the interactable flag and the graphic that
/// shows the control's state.
class Selectable : public Clonable<Selectable> {
public:
    enum class State { Normal, Pressed, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    /// Interactable, active and enabled, and every canvas group above it interactable.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    /// The look a front end should draw.
    State CurrentState() const;
    bool IsPressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }

protected:
    Selectable() = default;

private:
    bool _interactable = true;
    Handle<Graphic> _targetGraphic;
    bool _pressed = false;

    VORN_SCENE_FIELDS(_interactable, _targetGraphic)
};

}  // namespace Engine
