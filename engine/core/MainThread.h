#pragma once

namespace Engine {

/// Which thread is the engine's main thread. The runtime marks the thread that creates it.
class MainThread {
public:
    /// Makes the calling thread the main thread.
    static void MarkCurrent();
    /// True on the main thread (and before any thread was marked, on the thread that first asks).
    static bool IsMainThread();
};

}  // namespace Engine
