#pragma once

#include "engine/reactive/Observable.h"

namespace Engine {

/// Ties the streams to the frame loop of the live runtime: runs the per-frame batches after the
/// components' LateUpdate, and turns the application's pause, focus and quit into streams.
/// Set up by Initialize or by the first use of a stream below (or of BatchFrame); it ends with
/// the runtime. Main thread only.
class MainThreadDispatcher {
public:
    /// Needs a runtime; does nothing when already set up for it.
    static void Initialize();
    static bool IsInitialized();

    /// true when the application goes to the background, false when it comes back.
    static Observable<bool> OnApplicationPauseAsObservable();
    /// false when the application loses the focus, true when it gets it back (Runtime::Focused).
    static Observable<bool> OnApplicationFocusAsObservable();
    /// Once, when the runtime shuts down (after the components' quit hooks).
    static Observable<Unit> OnApplicationQuitAsObservable();

    /// The same as Runtime::SetFocused (which front ends call); kept for callers that report here.
    static void NotifyFocus(bool hasFocus);
};

}  // namespace Engine
