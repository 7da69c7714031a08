#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Pkw::Io::Common {

struct CancellationState;

/// A token that a call watches; its source cancels it once, for good.
/// A default-constructed token never cancels.
class CancellationToken final {
public:
    /// Removes its callback when destroyed; after that the callback is never started.
    class Registration final {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        friend class CancellationToken;
        Registration(std::shared_ptr<CancellationState> state, unsigned long id);
        void Reset();
        std::shared_ptr<CancellationState> _state;
        unsigned long _id = 0;
    };

    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return _state != nullptr; }

    /// Runs `callback` when the token is cancelled, on the cancelling thread and
    /// outside any lock; at once, on this thread, when it already is.
    Registration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<CancellationState> _state;
};

/// Owns the cancellation of the tokens it hands out.
class CancellationTokenSource final {
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    /// Idempotent; runs every registered callback once.
    void Cancel();
    bool IsCancellationRequested() const;

private:
    std::shared_ptr<CancellationState> _state;
};

}  // namespace Pkw::Io::Common
