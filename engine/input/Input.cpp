/*
 * Collects pointer events, keys and text as they are fed and turns them into per-frame state once
 * per frame, in a hook on the runtime's input phase. Feeding only fills queues; RunInputPhase
 * swaps them out, adds the script events that are due, then updates the flags and raises the event
 * for each pointer change. The static methods all work on one InputState, which State() creates on
 * first use while a runtime exists and which is dropped when that runtime quits. Without a
 * runtime, reads fall back to a detached state that no input phase runs on.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"

namespace Engine {

namespace {

// The pointer state of the live runtime; made on first use, dropped when the runtime quits.
struct InputState {
    std::vector<PointerEvent> queued;
    std::vector<PointerEvent> delivering;  // kept between frames with its room, as `queued` is
    std::vector<ScriptedPointerEvent> script;
    // Index of the first script event not yet taken; equal to script.size() once the script is
    // used up.
    std::size_t scriptNext = 0;
    int pendingReleases = 0;  // taps pressed in the last input phase
    Input::TapTargetFinder tapFinder;
    std::vector<std::string> keysQueued;  // key names; letters in upper case
    std::vector<std::string> keysDown;    // pressed in this input phase
    std::string textQueued, text;
    bool isDown = false;
    bool pressed = false;
    bool released = false;
    Vector2 position{};
    Event<const PointerEvent&> events;
    Subscription inputHook;
    Subscription quitHook;

    void RunInputPhase() {
        pressed = released = false;
        // Swapping reuses both buffers: last frame's keys move to the queue and are cleared there,
        // so they count for one frame only.
        keysDown.swap(keysQueued);
        keysQueued.clear();
        text.swap(textQueued);
        textQueued.clear();
        const double now = Time::UnscaledTime();
        // Last phase's tap releases already wait in `queued` and go out in this phase, so they
        // stop counting as pending.
        pendingReleases = 0;
        std::vector<PointerEvent> releases;
        // Stops at the first event still ahead, so the script must be sorted by time. A long frame
        // takes several at once: at 1.02 s, events for 1.0 and 1.01 both go out, behind those fed
        // since the last phase.
        while (scriptNext < script.size() && script[scriptNext].time <= now) {
            const ScriptedPointerEvent& next = script[scriptNext++];
            if (!next.key.empty()) {
                keysDown.push_back(next.key);
                continue;
            }
            if (next.tapTarget.empty()) {
                queued.push_back(next.event);
                continue;
            }
            std::optional<Vector2> at = tapFinder ? tapFinder(next.tapTarget) : std::nullopt;
            if (!at) {
                Log::Warning("Input script: no button \"" + next.tapTarget + "\" to tap at " +
                             std::to_string(next.time) + " s; the tap is skipped");
                continue;
            }
            queued.push_back({PointerPhase::Down, *at});
            releases.push_back({PointerPhase::Up, *at});
        }
        // Swapped out: a listener may feed events, which then wait for the next frame.
        delivering.swap(queued);
        // A tap's release comes a frame after its press, as a finger's would.
        queued.insert(queued.begin(), releases.begin(), releases.end());
        pendingReleases = static_cast<int>(releases.size());
        for (const PointerEvent& e : delivering) {
            // State is updated before the listeners are called, so they read the position and
            // flags as of their own event. A Down and an Up in one phase leave both pressed and
            // released set, with isDown false.
            position = e.position;
            if (e.phase == PointerPhase::Down) {
                isDown = pressed = true;
            } else if (e.phase == PointerPhase::Up) {
                isDown = false;
                released = true;
            }
            events.Invoke(e);
        }
        // Must end up empty, because the next phase's swap makes this buffer the new queue.
        delivering.clear();
    }
};

std::unique_ptr<InputState> gState;
InputState gDetached;  // answers reads when no runtime exists

InputState& State() {
    if (gState) return *gState;
    if (!Runtime::Exists()) return gDetached;
    // Stored before the hooks are added, since both callbacks reach the state through gState and
    // not through a captured pointer.
    gState = std::make_unique<InputState>();
    Runtime& runtime = Runtime::Current();
    gState->inputHook = runtime.AddFrameHook(FramePhase::Input, [](const FrameTick&) {
        if (gState) gState->RunInputPhase();
    });
    // Raised by Shutdown; the next runtime starts with a released pointer.
    gState->quitHook = runtime.Quitting().Subscribe([] { gState.reset(); });
    return *gState;
}

}  // namespace

void Input::Feed(PointerPhase phase, Vector2 screenPosition) {
    if (!Runtime::Exists()) {
        Log::Error("Input.Feed without a runtime is ignored; create the runtime first");
        return;
    }
    State().queued.push_back({phase, screenPosition});
}

void Input::PlayScript(std::vector<ScriptedPointerEvent> events) {
    if (!Runtime::Exists()) {
        Log::Error("Input.PlayScript without a runtime is ignored; create the runtime first");
        return;
    }
    InputState& s = State();
    s.script = std::move(events);
    // Only the script starts over: events already queued, a tap's pending release among them, are
    // still delivered.
    s.scriptNext = 0;
}

namespace {
char KeyOf(char key) {
    // std::isalpha and std::toupper are undefined for negative values other than EOF, which a
    // plain char can hold, hence the cast. 'a' gives 'A'; '1' gives 0, meaning no key.
    const auto c = static_cast<unsigned char>(key);
    return std::isalpha(c) ? static_cast<char>(std::toupper(c)) : 0;
}
}  // namespace

void Input::FeedKey(char key) {
    if (!Runtime::Exists()) {
        Log::Error("Input.FeedKey without a runtime is ignored; create the runtime first");
        return;
    }
    if (const char k = KeyOf(key)) State().keysQueued.push_back(std::string(1, k));
}

void Input::FeedKey(const std::string& name) {
    if (!Runtime::Exists()) {
        Log::Error("Input.FeedKey without a runtime is ignored; create the runtime first");
        return;
    }
    // Stored exactly as given, so a letter must come in upper case to match GetKeyDown, which
    // looks for "A" when asked for 'a'.
    if (!name.empty()) State().keysQueued.push_back(name);
}

void Input::FeedText(const std::string& text) {
    if (!Runtime::Exists()) return;
    // Several calls before one input phase run together in call order.
    State().textQueued += text;
}

bool Input::GetKeyDown(char key) {
    const char k = KeyOf(key);
    return k != 0 && WasKeyPressedThisFrame(std::string(1, k));
}

bool Input::WasKeyPressedThisFrame(const std::string& name) {
    const auto& keys = State().keysDown;
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

// The reference is to the live state: its content changes with the next input phase and it dies
// with the runtime, so copy the text to keep it.
const std::string& Input::TextThisFrame() { return State().text; }

int Input::PendingScriptEvents() {
    const InputState& s = State();
    // After the tap of a three-line script is pressed, two lines remain and one release is
    // pending, which still gives 3.
    return static_cast<int>(s.script.size() - s.scriptNext) + s.pendingReleases;
}

void Input::SetTapTargetFinder(TapTargetFinder finder) {
    if (!Runtime::Exists()) return;
    State().tapFinder = std::move(finder);
}

bool Input::IsPointerDown() { return State().isDown; }
bool Input::WasPressedThisFrame() { return State().pressed; }
bool Input::WasReleasedThisFrame() { return State().released; }
Vector2 Input::PointerPosition() { return State().position; }
// Subscribe once the runtime exists: the event belongs to that runtime's state, and the detached
// one is never raised.
Event<const PointerEvent&>& Input::PointerEvents() { return State().events; }

}  // namespace Engine
