#pragma once

#include "engine/core/PointerPhase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace Engine {

/// One change of the primary pointer; positions in screen pixels, origin at the bottom left.
struct PointerEvent {
    PointerPhase phase;
    Vector2 position;
};

struct ScriptedPointerEvent;

/// The primary pointer (the finger; the mouse in a window). Front ends, input scripts and tests
/// feed events; they take effect at the start of the next frame (the input phase), where the
/// per-frame flags are set and PointerEvents is raised once per event, in order.
/// Needs a runtime; its state ends with the runtime.
class Input {
public:
    // feeding
    /// Queues one event for the next input phase. Main thread.
    static void Feed(PointerPhase phase, Vector2 screenPosition);
    /// Plays scripted events: each is fed in the first input phase at or after its time
    /// (unscaled seconds since the runtime started). Replaces a script still playing.
    /// A tap on a named target asks the tap-target finder for its point at that moment: the press
    /// goes there at once and the release in the next input phase. Without a finder, or when it
    /// finds nothing, the tap is logged as a warning and skipped.
    static void PlayScript(std::vector<ScriptedPointerEvent> events);
    /// A key pressed (and let go) on the keyboard: a letter, 'A' to 'Z' in either case; it counts as
    /// pressed in the next input phase. Other keys are ignored.
    static void FeedKey(char key);
    /// A key by the name the window gives it ("F1", "Return", "Backspace"; a letter's name is the
    /// letter in upper case), pressed in the next input phase.
    static void FeedKey(const std::string& name);
    /// Typed text for the next input phase. Main thread.
    static void FeedText(const std::string& text);
    /// Scripted events not fed yet (a tap counts until its release is fed).
    static int PendingScriptEvents();
    /// The screen point of the tap target named `text`, or none; the UI sets it. Main thread.
    using TapTargetFinder = std::function<std::optional<Vector2>(const std::string& text)>;
    /// Replaces the finder until the runtime quits (an empty one removes it).
    static void SetTapTargetFinder(TapTargetFinder finder);

    // state for this frame
    /// Held down now.
    static bool IsPointerDown();
    /// Went down / up during this frame's input phase.
    static bool WasPressedThisFrame();
    static bool WasReleasedThisFrame();
    /// Last known position, in screen pixels.
    static Vector2 PointerPosition();
    /// The letter key went down during this frame's input phase (either case asks for the same key).
    static bool GetKeyDown(char key);
    /// The key of that name went down during this frame's input phase.
    static bool WasKeyPressedThisFrame(const std::string& name);
    /// The text typed during this frame's input phase, in order.
    static const std::string& TextThisFrame();

    /// Raised in the input phase for each event (the UI's hit-testing listens here).
    static Event<const PointerEvent&>& PointerEvents();
};

}  // namespace Engine
