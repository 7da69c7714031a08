#pragma once

namespace VESTRA::Analytics {

/// The frame rate every SDK event carries; the SDK root samples it every 8 s (0 before the first).
struct Parameters_Static_Game_Event {
    static inline float AvgFps = 0.0f;

    /// AvgFps = 1 / the frame's length. A frame of no length (time scale 0, or the very first
    /// frame) has no rate: the last sample stays.
    static void SampleFrame(double frameSeconds) {
        if (frameSeconds > 0.0) AvgFps = static_cast<float>(1.0 / frameSeconds);
    }
};

}  // namespace VESTRA::Analytics
