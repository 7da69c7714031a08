#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>

namespace Outside {

enum class CircuitState { Closed, Open, HalfOpen };

/// Raised by `CircuitBreaker::Execute` while the circuit is open.
class BrokenCircuitException : public std::runtime_error {
public:
    BrokenCircuitException() : std::runtime_error("The circuit is now open and is not allowing calls.") {}
};

/// A circuit breaker over any exception type: after the given number of
/// consecutive failures it opens and refuses every call for the break time;
/// then one trial call decides (success closes it, failure opens it again).
/// Time is the `Scheduler` clock. Thread-safe; the callbacks run on the
/// thread of the call that changed the state, after the state has changed.
class CircuitBreaker {
public:
    CircuitBreaker(int exceptionsAllowedBeforeBreaking, double durationOfBreakSeconds,
                   std::function<void(std::exception_ptr error, double breakSeconds)> onBreak = {},
                   std::function<void()> onReset = {}, std::function<void()> onHalfOpen = {});

    /// How an action started by `ExecuteAsync` ended: null for success.
    using Completion = std::function<void(std::exception_ptr error)>;

    /// Runs the action; rethrows its exception after counting it. Throws
    /// BrokenCircuitException without running it while the circuit is open.
    void Execute(const std::function<void()>& action);
    /// Starts an action that ends later: `start` gets the completion to call
    /// once, from any thread; the outcome is counted then and handed on to
    /// `done`. While the circuit is open `start` is not called and `done` gets
    /// BrokenCircuitException at once. An exception thrown by `start` counts as
    /// its failure.
    void ExecuteAsync(const std::function<void(Completion)>& start, Completion done);
    CircuitState State();

private:
    // Moves an open circuit whose break is over to half-open; true when it did.
    bool EnterHalfOpenIfDue();
    // False when the circuit refuses the call; runs the half-open callback.
    bool Admit();
    void CountFailure(const std::exception_ptr& error);
    void CountSuccess();

    int _allowed;
    double _breakSeconds;
    std::function<void(std::exception_ptr, double)> _onBreak;
    std::function<void()> _onReset;
    std::function<void()> _onHalfOpen;
    std::mutex _lock;
    CircuitState _state = CircuitState::Closed;
    int _consecutiveFailures = 0;
    double _openedAt = 0;
    bool _trialRunning = false;
};

}  // namespace Outside
