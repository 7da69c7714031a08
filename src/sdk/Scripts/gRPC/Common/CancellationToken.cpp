/*
 * Cooperative cancellation: a source, its tokens and their registrations share one
 * CancellationState, guarded by its mutex. Register stores a callback there, Cancel takes the
 * stored callbacks out and runs them, and a Registration removes its own when reset or destroyed.
 */
#include "sdk/Scripts/gRPC/Common/CancellationToken.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Pkw::Io::Common {

struct CancellationState {
    std::mutex mutex;
    bool cancelled = false;
    // Ids start at 1, leaving 0 to mean no registration.
    unsigned long nextId = 1;
    std::map<unsigned long, std::function<void()>> callbacks;
};

CancellationToken::Registration::Registration(std::shared_ptr<CancellationState> state, unsigned long id)
    : _state(std::move(state)), _id(id) {}

// Empties the source object, so its destructor does not unregister the callback that now belongs
// here.
CancellationToken::Registration::Registration(Registration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationToken::Registration& CancellationToken::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        // Drops the callback held so far; once its id is overwritten, nothing could remove it.
        Reset();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationToken::Registration::~Registration() { Reset(); }

void CancellationToken::Registration::Reset() {
    if (_state) {
        std::lock_guard lock(_state->mutex);
        // Finds nothing once Cancel has taken the map, so a callback may still run after Reset
        // returns.
        _state->callbacks.erase(_id);
    }
    // Done after the lock is released, since this may be the last reference and would destroy the
    // mutex.
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    // A token without a source can never be cancelled.
    if (!_state) return false;
    std::lock_guard lock(_state->mutex);
    return _state->cancelled;
}

CancellationToken::Registration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    {
        std::lock_guard lock(_state->mutex);
        // Checked and stored under the lock Cancel takes, so a callback is either in the map it
        // swaps out or sees the flag; none is lost between.
        if (!_state->cancelled) {
            const unsigned long id = _state->nextId++;
            _state->callbacks.emplace(id, std::move(callback));
            return Registration(_state, id);
        }
    }
    // Already cancelled: runs at once on the caller's thread, outside the lock, so it may use the
    // token itself.
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<CancellationState>()) {}

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(_state); }

bool CancellationTokenSource::IsCancellationRequested() const { return Token().IsCancellationRequested(); }

void CancellationTokenSource::Cancel() {
    std::map<unsigned long, std::function<void()>> callbacks;
    {
        std::lock_guard lock(_state->mutex);
        // A second Cancel returns here, so stored callbacks run at most once.
        if (_state->cancelled) return;
        _state->cancelled = true;
        callbacks.swap(_state->callbacks);
    }
    // Outside the lock: a callback may complete a call whose registration then
    // unregisters itself.
    for (auto& [id, callback] : callbacks) callback();
}

}  // namespace Pkw::Io::Common
