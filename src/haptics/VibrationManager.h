#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "haptics/VibrationType.h"

namespace Telm::Zintor {

/// Haptics over the native class "com.telm.zintor.VibrationManager". Off until Init;
/// main thread only. Queued vibrations merge into one pending vibration that plays
/// 50 ms after the running one ends; they need strength control (SDK level 26+).
class VibrationManager {
public:
    /// Switches haptics on; nothing when already on. The executor is kept, but the
    /// queued-vibration routine runs on a persistent host of its own, so that hiding
    /// the panel that passed itself does not halt a pending vibration.
    static void Init(Engine::Component* executor);
    /// Switches haptics off and stops the motor; a pending vibration still plays.
    static void Deactivate();
    /// Merges the preset into the pending vibration (factor 1 when it starts the wait).
    static void Vibrate(const VibrationType& type);
    /// Plays the preset at once.
    static void ForceVibrate(const VibrationType& type);

    static bool IsInitialized() { return _IsInitialized; }
    static bool IsHapticAvailable() { return _HapticAvailable; }
    static const VibrationType& Queued() { return QueuedVibration; }
    /// Back to the state of a fresh process (tests, a new runtime).
    static void ResetState();

    static constexpr const char* NativeClass = "com.telm.zintor.VibrationManager";
    /// Longest pending segment, ms, and strongest pending strength.
    static constexpr std::int64_t MergedDurationCap = 80;
    static constexpr std::int32_t MergedAmplitudeCap = 255;

private:
    static void Merge(const VibrationType& type, float factor);
    static Engine::Routine LateVibration();
    static Engine::Component& RoutineHost();
    static bool IsLateVibrationRunning();
    static float Now();
    static void TouchClass();

    static inline bool _HapticAvailable = false;
    static inline bool _IsInitialized = false;
    static inline bool _classUsed = false;
    static inline float LastVibrationStartTime = 0.0f;
    static inline float LastVibrationDuration = 0.0f;
    static inline Engine::Handle<Engine::Component> CoroutineExecutor;
    static inline Engine::Handle<Engine::Component> _routineHost;
    static inline Engine::RoutineHandle LateVibrationCoroutine;
    static inline VibrationType QueuedVibration{{0, 0}, {0, 0}, 1.0f, 0.0f, {}, {}};
};

}  // namespace Telm::Zintor
