#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Graphic;

/// Pointer hit-testing and delivery for the UI model. The input area feeds the primary pointer in
/// through ProcessPointer; tests may call it directly. Main thread only.
///
/// A hit is a graphic that is drawn, is a raycast target, lies under the point, sits on a canvas
/// that receives the pointer and is not under a canvas group that stops blocking raycasts. The
/// topmost hit takes the event: it goes to the first handler on that object or its ancestors, and
/// a hit without a handler swallows it, as a panel over a button does.
class EventSystem {
public:
    /// Pixels the pointer may move before a press turns into a drag.
    static constexpr float kDragThreshold = 10.0f;

    /// Hits at a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    /// The topmost hit's object, or null.
    static SceneObject* TopmostAt(Vector2 screenPoint);
    /// Delivers one pointer event (screen pixels from the bottom-left corner).
    static void ProcessPointer(Vector2 screenPoint, PointerPhase phase);
    /// Whether the pointer is pressed on a UI object (gameplay may ignore such touches).
    static bool IsPointerDownOnUI();
    /// Forgets the pointer state (tests, scene loads).
    static void Reset();

private:
    template <class T>
    static T* FindHandler(SceneObject* from);
};

}  // namespace Engine
