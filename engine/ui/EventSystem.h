#pragma once

#include <optional>
#include <string>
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
    /// Where a scripted tap on `text` lands: the centre of an active, interactable button that
    /// takes a click there (nothing lies over it) and whose label shows `text` (its first drawn
    /// text, markup left out), or, for a button without a label, whose object is named `text`;
    /// else the middle of a drawn link showing `text` in a text that takes the click there.
    static std::optional<Vector2> FindTapTarget(const std::string& text);
    /// Forgets the pointer state (tests, scene loads).
    static void Reset();
    /// Delivers the primary pointer's events (engine/input), and finds scripted tap targets, from
    /// now until the runtime quits.
    /// Idempotent; every enabled GraphicRaycaster calls it. Main thread, with a runtime.
    static void ConnectInput();

private:
    template <class T>
    static T* FindHandler(SceneObject* from);
};

}  // namespace Engine
