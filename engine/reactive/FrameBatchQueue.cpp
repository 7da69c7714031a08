/*
 * Collects actions under a mutex and runs them in posting order, one batch per RunPending call.
 */
#include "engine/reactive/FrameBatchQueue.h"

#include "engine/core/MainThread.h"
#include "engine/reactive/MainThreadDispatcher.h"

namespace Engine {

std::mutex FrameBatchQueue::_gate;
std::vector<std::function<void()>> FrameBatchQueue::_pending;

void FrameBatchQueue::Post(std::function<void()> action) {
    // The dispatcher runs the batches; start it if nothing did.
    if (!MainThreadDispatcher::IsInitialized() && MainThread::IsMainThread()) MainThreadDispatcher::Initialize();
    std::lock_guard lock(_gate);
    _pending.push_back(std::move(action));
}

void FrameBatchQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_gate);
        // The swap lets the actions run without the lock; an action that posts would otherwise
        // lock _gate twice on one thread.
        batch.swap(_pending);
    }
    for (auto& action : batch) action();
}

std::size_t FrameBatchQueue::PendingCount() {
    std::lock_guard lock(_gate);
    return _pending.size();
}

}  // namespace Engine
