#pragma once

#include <cstdint>

namespace Engine {

/// Time of the current runtime, in seconds. Read at any point of the frame; values change when a
/// frame starts (and inside fixed steps, where DeltaTime is the fixed step).
class Time {
public:
    /// Scaled length of this frame (the fixed step inside FixedUpdate and the physics phase).
    static double DeltaTime();
    /// Length of this frame, ignoring the time scale.
    static double UnscaledDeltaTime();
    /// Scaled game time since start-up, at the start of this frame (inside fixed steps: FixedTime).
    static double GameTime();
    /// Unscaled time since start-up, at the start of this frame.
    static double UnscaledTime();
    /// Clock time since start-up, read live (on the virtual clock: equals UnscaledTime).
    static double RealtimeSinceStartup();
    /// Multiplies game time; 0 freezes it (fixed steps and scaled waits stop; real-time waits go on).
    static double TimeScale();
    static void SetTimeScale(double scale);
    /// 0.02 s by default.
    static double FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    /// Number of fixed steps so far times the fixed step.
    static double FixedTime();
    /// Frames started since start-up; 1 during the first frame.
    static std::int64_t FrameCount();
};

}  // namespace Engine
