#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vorn::Utils {

/// A queue of actions that any thread may fill and that the main thread drains once
/// per frame, in the engine's Update phase. The drain holds the queue's lock while
/// actions run; an action that throws is logged as an error and the drain goes on.
/// An action queued by a running action runs in the same drain. A drain runs at most
/// kMaxActionsPerDrain actions, so an action that re-queues itself cannot hold the
/// frame: the rest wait for the next drain, with one warning.
class Dispatcher_Simple : public Engine::Component {
public:
    static constexpr int kMaxActionsPerDrain = 1000;

    /// The registered dispatcher; the first access creates "~Dispatcher_Simple" (main thread only).
    static Dispatcher_Simple& Instance();
    /// Appends the action. Any thread.
    void Enqueue(std::function<void()> action);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Drain();

    std::recursive_mutex _executionQueueLock;  // the queue's own lock
    std::deque<std::function<void()>> _executionQueue;
    bool _wasCutShort = false;  // the last drain left actions behind (warned once)
    Engine::Subscription _drainHook;
    static std::atomic<Dispatcher_Simple*> _instance;
};

}  // namespace Vorn::Utils
