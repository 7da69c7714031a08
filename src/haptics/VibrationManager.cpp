/*
 * Decides when a vibration reaches the native class. ForceVibrate sends its preset directly, while
 * Vibrate merges presets into one queue that the LateVibration routine sends after a wait. Both
 * paths record a start time and a duration, from which the next wait is worked out. Init has to
 * come first, because until then both calls return without effect.
 */
#include "haptics/VibrationManager.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/outside/NativeBridge.h"

namespace Telm::Zintor {

namespace {

/// Hosts the queued-vibration routine; lives on its own object kept through scene loads.
class VibrationRoutineHost : public Engine::Component {};

// The native side may hand back either integer width. Any other content gives 0, which Init then
// treats as an SDK level below 26.
int ReadInt(const Outside::NativeValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* l = std::get_if<std::int64_t>(&value)) return static_cast<int>(*l);
    return 0;
}

// Two zero segments match the shape of a single-pulse preset, so the first merge simply adds to
// zeros.
VibrationType EmptyQueue() { return VibrationType{{0, 0}, {0, 0}, 1.0f, 0.0f, {}, {}}; }

// With factor 0.06, 20 ms becomes 1 and a strength of 40 becomes 2.
std::int64_t Scaled(std::int64_t v, float factor) {
    // Single precision, truncated toward zero.
    return static_cast<std::int64_t>(std::trunc(static_cast<float>(v) * factor));
}

}  // namespace

float VibrationManager::Now() { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); }

// The first use sets the start time to now with a duration of 0, so a first queued vibration waits
// just the 50 ms gap. Later calls change nothing until ResetState clears the flag.
void VibrationManager::TouchClass() {
    if (_classUsed) return;
    _classUsed = true;
    LastVibrationStartTime = Now();
}

void VibrationManager::ResetState() {
    _HapticAvailable = false;
    _IsInitialized = false;
    _classUsed = false;
    LastVibrationStartTime = 0.0f;
    LastVibrationDuration = 0.0f;
    CoroutineExecutor = nullptr;
    _routineHost = nullptr;
    LateVibrationCoroutine = {};
    QueuedVibration = EmptyQueue();
}

void VibrationManager::Init(Engine::Component* executor) {
    TouchClass();
    if (_IsInitialized) return;
    using Outside::NativeBridge;
    const Outside::NativeValue activity = NativeBridge::GetStatic(NativeBridge::kPlayerClass, "currentActivity");
    // Stays an empty value when there is no current activity; the native initialiser is called
    // with it all the same.
    Outside::NativeValue context;
    if (const auto* ref = std::get_if<Outside::NativeRef>(&activity); ref && *ref)
        context = (*ref)->Call("getApplicationContext");
    if (ReadInt(NativeBridge::GetStatic("android.os.Build$VERSION", "SDK_INT")) >= 26) {
        _HapticAvailable = true;
        NativeBridge::CallStatic(NativeClass, "InitWithAmplitude", {context});
    } else {
        NativeBridge::CallStatic(NativeClass, "Init", {context});
    }
    CoroutineExecutor = executor;
    _IsInitialized = true;
}

void VibrationManager::Deactivate() {
    TouchClass();
    if (!_IsInitialized) return;
    _IsInitialized = false;
    Outside::NativeBridge::CallStatic(NativeClass, "Stop");
}

void VibrationManager::Vibrate(const VibrationType& type) {
    TouchClass();
    if (!_IsInitialized || !_HapticAvailable) return;
    // A preset joining a wait already under way counts at its own rate; the one that starts the
    // wait counts in full.
    float factor = type.AdditionRate;
    if (!IsLateVibrationRunning()) {
        factor = 1.0f;
        // The routine waits at least 50 ms before it sends, so the merge below is in the queue by
        // then.
        LateVibrationCoroutine = RoutineHost().StartRoutine(LateVibration());
    }
    Merge(type, factor);
}

void VibrationManager::ForceVibrate(const VibrationType& type) {
    TouchClass();
    if (!_IsInitialized) return;
    // Recorded for devices without strength control as well, before the native call is made.
    LastVibrationStartTime = Now();
    LastVibrationDuration = type.TotalDuration;
    if (_HapticAvailable)
        Outside::NativeBridge::CallStatic(NativeClass, "Vibrate", {type.Pattern, type.Amplitude, std::int32_t{-1}});
    else Outside::NativeBridge::CallStatic(NativeClass, "Vibrate", {type.Pattern, std::int32_t{-1}});
}

// Adds the preset to the queue segment by segment. A queue of 40 ms at 120 joined by LightImpact
// at 0.06 becomes 41 ms at 122. Pattern and Amplitude share one index, so a preset must have both
// at the same length.
void VibrationManager::Merge(const VibrationType& type, float factor) {
    VibrationType& q = QueuedVibration;
    const size_t oldLength = q.Pattern.size();
    if (oldLength < type.Pattern.size()) {
        // The longer preset's tail is taken as it is; the overlap is added to.
        std::vector<std::int64_t> pattern = type.Pattern;
        std::vector<std::int32_t> amplitude = type.Amplitude;
        // A queue of {0, 40} merged with Success at factor 1 becomes {0, 60, 20, 80}; the last two
        // segments are neither scaled nor capped.
        for (size_t i = 0; i < oldLength; ++i) {
            pattern[i] = std::min(q.Pattern[i] + Scaled(type.Pattern[i], factor), MergedDurationCap);
            amplitude[i] = static_cast<std::int32_t>(
                std::min<std::int64_t>(q.Amplitude[i] + Scaled(type.Amplitude[i], factor), MergedAmplitudeCap));
        }
        q.Pattern = std::move(pattern);
        q.Amplitude = std::move(amplitude);
    } else {
        // Queue segments beyond the preset's length stay as they are.
        for (size_t i = 0; i < type.Pattern.size(); ++i) {
            q.Pattern[i] = std::min(q.Pattern[i] + Scaled(type.Pattern[i], factor), MergedDurationCap);
            q.Amplitude[i] = static_cast<std::int32_t>(
                std::min<std::int64_t>(q.Amplitude[i] + Scaled(type.Amplitude[i], factor), MergedAmplitudeCap));
        }
    }
    // Summed anew because truncation and caps make the result differ from the sum of the presets'
    // own totals.
    std::int64_t total = 0;
    for (std::int64_t ms : q.Pattern) total += ms;
    q.TotalDuration = static_cast<float>(total) / 1000.0f;
}

Engine::Routine VibrationManager::LateVibration() {
    // A 40 ms vibration that began 10 ms ago leaves 30 ms, so the wait is 80 ms. The lower bound
    // of 0 covers one that ended long ago.
    const float wait = std::max(0.0f, LastVibrationStartTime + LastVibrationDuration - Now()) + 0.05f;
    co_await Engine::WaitForSecondsRealtime{wait};
    // The queue is read only after the wait, so presets merged meanwhile are included.
    Outside::NativeBridge::CallStatic(NativeClass, "Vibrate",
                                      {QueuedVibration.Pattern, QueuedVibration.Amplitude, std::int32_t{-1}});
    LastVibrationStartTime = Now();
    LastVibrationDuration = QueuedVibration.TotalDuration;
    // Emptied only after its duration has been saved; the next wait depends on that value.
    QueuedVibration = EmptyQueue();
    // Clearing the handle lets the next Vibrate start a new wait with factor 1.
    LateVibrationCoroutine = {};
}

bool VibrationManager::IsLateVibrationRunning() {
    // A routine whose host went (a new runtime) is gone with it.
    return LateVibrationCoroutine && _routineHost &&
           Engine::Runtime::Current().Routines().IsRunning(LateVibrationCoroutine);
}

// Reuses the host while it lives and creates another once the handle no longer finds one.
Engine::Component& VibrationManager::RoutineHost() {
    if (Engine::Component* host = _routineHost.Get()) return *host;
    auto& object = Engine::SceneObject::Create("VibrationManager");
    object.DontDestroyOnLoad();
    Engine::Component& host = object.AddComponent<VibrationRoutineHost>();
    _routineHost = &host;
    return host;
}

}  // namespace Telm::Zintor
