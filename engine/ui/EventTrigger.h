#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// Forwards the pointer events of its object to listeners: the way a touch area binds press,
/// drag and release handlers without a component of its own.
class EventTrigger : public Clonable<EventTrigger>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
public:
    EventTrigger() = default;
    EventTrigger(const EventTrigger&) = default;

    UIEvent<PointerEventData&>& OnPointerDownEvent() { return _down; }
    UIEvent<PointerEventData&>& OnPointerUpEvent() { return _up; }
    UIEvent<PointerEventData&>& OnPointerClickEvent() { return _click; }
    UIEvent<PointerEventData&>& OnDragEvent() { return _drag; }

    void OnPointerDown(PointerEventData& data) override { _down.Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { _up.Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { _click.Invoke(data); }
    void OnDrag(PointerEventData& data) override { _drag.Invoke(data); }

private:
    UIEvent<PointerEventData&> _down, _up, _click, _drag;
};

}  // namespace Engine
