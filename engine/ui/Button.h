/*
 * A clickable control whose handler interfaces let EventSystem find it by walking up from the
 * graphic that was hit, so pressing a child label still reaches the button. Listeners attach
 * through the reference OnClick returns.
 */
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// A control that raises OnClick when clicked while interactable.
class Button : public Clonable<Button, Selectable>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Button() = default;

    UIEvent<>& OnClick() { return _onClick; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    UIEvent<> _onClick;

    VORN_SCENE_FIELDS()
};

}  // namespace Engine
