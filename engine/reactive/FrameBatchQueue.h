#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Work that streams defer to the end of the current frame (per-frame batching). The main
/// thread dispatcher runs it once per frame; Post may be called from any thread.
class FrameBatchQueue {
public:
    static void Post(std::function<void()> action);
    /// Runs what was posted before this call; actions posted while running wait a frame.
    static void RunPending();
    static std::size_t PendingCount();

private:
    static std::mutex _gate;
    static std::vector<std::function<void()>> _pending;
};

}  // namespace Engine
