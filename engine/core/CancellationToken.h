#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

/// Thrown by a task's await when its token was cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace Detail {
struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::uint64_t nextId = 1;
};
}  // namespace Detail

/// Observes a CancellationTokenSource. Copy freely; a default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->cancelled.load(); }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    /// Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    /// Runs `callback` on Cancel (at once when already cancelled). The subscription unregisters it.
    [[nodiscard]] Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> _state;
};

/// Owns a cancellation signal. Cancel may be called from any thread; callbacks run on the caller's.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled.load(); }
    /// Cancels once; later calls do nothing. Registered callbacks run in the order registered.
    void Cancel();

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Engine
