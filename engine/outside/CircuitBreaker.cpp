#include "engine/outside/CircuitBreaker.h"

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

void CircuitBreaker::Execute(const std::function<void()>& action) {
    bool halfOpened;
    bool refused;
    {
        std::lock_guard lock(_lock);
        halfOpened = EnterHalfOpenIfDue();
        refused = _state == CircuitState::Open || (_state == CircuitState::HalfOpen && _trialRunning);
        if (_state == CircuitState::HalfOpen && !refused) _trialRunning = true;
    }
    if (halfOpened) {
        Journal::RecordCallback(kService, "OnHalfOpen");
        if (_onHalfOpen) _onHalfOpen();
    }
    if (refused) {
        Journal::Record(kService, "Refused");
        throw BrokenCircuitException();
    }

    try {
        action();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        bool broke;
        {
            std::lock_guard lock(_lock);
            const bool trial = _state == CircuitState::HalfOpen;
            _trialRunning = false;
            ++_consecutiveFailures;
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
        throw;
    }

    bool reset;
    {
        std::lock_guard lock(_lock);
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

}  // namespace Outside
