/*
 * Guards calls with a three-state circuit: Admit decides whether a call may run, and CountSuccess
 * or CountFailure feeds its outcome back into the state. No timer ends a break; the move to
 * half-open happens when State or Admit next looks at the clock. State changes are made under the
 * lock, and callbacks run after it is released, so they may call back into the breaker.
 */
#include "engine/outside/CircuitBreaker.h"

#include <atomic>
#include <memory>
#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "CircuitBreaker";

}  // namespace

CircuitBreaker::CircuitBreaker(int exceptionsAllowedBeforeBreaking, double durationOfBreakSeconds,
                               std::function<void(std::exception_ptr, double)> onBreak, std::function<void()> onReset,
                               std::function<void()> onHalfOpen)
    : _allowed(exceptionsAllowedBeforeBreaking < 1 ? 1 : exceptionsAllowedBeforeBreaking),
      _breakSeconds(durationOfBreakSeconds),
      _onBreak(std::move(onBreak)),
      _onReset(std::move(onReset)),
      _onHalfOpen(std::move(onHalfOpen)) {
    Journal::Record(kService, "Create", {std::to_string(_allowed), NumberText(durationOfBreakSeconds)});
}

// The caller must hold _lock, and must run the half-open callback itself after unlocking when this
// returns true. Opened at 10 with a break of 5, the circuit is still open at 14.9 and turns
// half-open at 15.
bool CircuitBreaker::EnterHalfOpenIfDue() {
    if (_state != CircuitState::Open || Scheduler::Now() < _openedAt + _breakSeconds) return false;
    _state = CircuitState::HalfOpen;
    _trialRunning = false;
    return true;
}

CircuitState CircuitBreaker::State() {
    bool halfOpened;
    CircuitState state;
    {
        std::lock_guard lock(_lock);
        halfOpened = EnterHalfOpenIfDue();
        state = _state;
    }
    if (halfOpened) {
        Journal::RecordCallback(kService, "OnHalfOpen");
        if (_onHalfOpen) _onHalfOpen();
    }
    return state;
}

bool CircuitBreaker::Admit() {
    bool halfOpened;
    bool refused;
    {
        std::lock_guard lock(_lock);
        halfOpened = EnterHalfOpenIfDue();
        // Evaluated after the possible move to half-open, so the first call after the break takes
        // the trial slot and others are refused until its outcome is counted.
        refused = _state == CircuitState::Open || (_state == CircuitState::HalfOpen && _trialRunning);
        if (_state == CircuitState::HalfOpen && !refused) _trialRunning = true;
    }
    if (halfOpened) {
        Journal::RecordCallback(kService, "OnHalfOpen");
        if (_onHalfOpen) _onHalfOpen();
    }
    if (refused) Journal::Record(kService, "Refused");
    return !refused;
}

void CircuitBreaker::CountFailure(const std::exception_ptr& error) {
    bool broke;
    {
        std::lock_guard lock(_lock);
        const bool trial = _state == CircuitState::HalfOpen;
        _trialRunning = false;
        ++_consecutiveFailures;
        // With 3 allowed, failures one and two leave the circuit closed and the third opens it. A
        // failure in half-open opens it at once, whatever the count. One arriving while already
        // open doesn't restart the break.
        broke = trial || (_state == CircuitState::Closed && _consecutiveFailures >= _allowed);
        if (broke) {
            _state = CircuitState::Open;
            _openedAt = Scheduler::Now();
        }
    }
    if (broke) {
        Journal::RecordCallback(kService, "OnBreak");
        if (_onBreak) _onBreak(error, _breakSeconds);
    }
}

void CircuitBreaker::CountSuccess() {
    bool reset;
    {
        std::lock_guard lock(_lock);
        // Only a close from half-open is announced; an ordinary success just clears the failure
        // count.
        reset = _state == CircuitState::HalfOpen;
        _state = CircuitState::Closed;
        _trialRunning = false;
        _consecutiveFailures = 0;
    }
    if (reset) {
        Journal::RecordCallback(kService, "OnReset");
        if (_onReset) _onReset();
    }
}

void CircuitBreaker::Execute(const std::function<void()>& action) {
    if (!Admit()) throw BrokenCircuitException();
    try {
        action();
    } catch (...) {
        CountFailure(std::current_exception());
        throw;
    }
    // Outside the try block, so an exception from the reset callback isn't counted as a failure of
    // the action.
    CountSuccess();
}

void CircuitBreaker::ExecuteAsync(const std::function<void(Completion)>& start, Completion done) {
    if (!Admit()) {
        if (done) done(std::make_exception_ptr(BrokenCircuitException()));
        return;
    }
    // The outcome is counted once, whichever way it comes back.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // Captures this, so the breaker must outlive any action still pending.
    Completion complete = [this, finished, done](std::exception_ptr error) {
        if (finished->exchange(true)) return;
        if (error) {
            CountFailure(error);
        } else {
            CountSuccess();
        }
        if (done) done(error);
    };
    try {
        start(complete);
    } catch (...) {
        // Ignored if start had already completed before it threw.
        complete(std::current_exception());
    }
}

}  // namespace Outside
