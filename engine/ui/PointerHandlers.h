#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

class SceneObject;

/// What the primary pointer is doing.
enum class PointerPhase { Down, Move, Up };

/// One pointer event as handlers receive it; positions in screen pixels from the bottom-left.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    /// Movement since the last event.
    Vector2 delta;
    /// The object under the pointer when it went down (null when none), and now.
    SceneObject* pressedObject = nullptr;
    SceneObject* currentObject = nullptr;
    bool dragging = false;
};

// Interfaces a component implements to receive pointer events. Events go to the first component
// implementing the interface on the topmost hit object or its nearest ancestor.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Sent to the object that received the down, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Down and up over the same handler, without a drag in between.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*data*/) {}
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& /*data*/) {}
};

}  // namespace Engine
