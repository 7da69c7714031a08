#pragma once

namespace VESTRA::Analytics {

/// The frame rate every SDK event carries; the SDK root samples it every 8 s (0 before the first).
struct Parameters_Static_Game_Event {
    static inline float AvgFps = 0.0f;
};

}  // namespace VESTRA::Analytics
