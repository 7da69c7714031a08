#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace Outside {

namespace Detail {
struct CancellationState {
    std::atomic<bool> Cancelled{false};
    std::mutex Lock;
    std::map<std::uint64_t, std::function<void()>> Callbacks;
    std::uint64_t NextId = 1;
};
}  // namespace Detail

/// Tells work started with it that it should stop. Copies share one state.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return _state && _state->Cancelled.load(); }
    /// Runs `callback` once when cancellation is requested (at once when it
    /// already was), on the cancelling thread. Returns an id for `Unregister`.
    std::uint64_t Register(std::function<void()> callback) const;
    void Unregister(std::uint64_t id) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> _state;
};

/// The owner's side: cancels every token it handed out. Thread-safe.
class CancellationSource {
public:
    CancellationSource();
    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel();
    bool IsCancellationRequested() const { return _state->Cancelled.load(); }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Outside
