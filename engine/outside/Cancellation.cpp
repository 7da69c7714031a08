/*
 * Runs registered callbacks once on cancellation, through a state shared by the source and its
 * tokens.
 */
#include "engine/outside/Cancellation.h"

#include <utility>
#include <vector>

namespace Outside {

std::uint64_t CancellationToken::Register(std::function<void()> callback) const {
    // 0 means nothing is left to unregister; real ids start at 1.
    if (!_state) return 0;
    {
        std::lock_guard lock(_state->Lock);
        // Checked under the lock Cancel takes, so a callback is either in the map Cancel swaps out
        // or sees the flag and runs below.
        if (!_state->Cancelled.load()) {
            const std::uint64_t id = _state->NextId++;
            _state->Callbacks.emplace(id, std::move(callback));
            return id;
        }
    }
    callback();
    return 0;
}

void CancellationToken::Unregister(std::uint64_t id) const {
    if (!_state) return;
    std::lock_guard lock(_state->Lock);
    _state->Callbacks.erase(id);
}

CancellationSource::CancellationSource() : _state(std::make_shared<Detail::CancellationState>()) {}

void CancellationSource::Cancel() {
    std::map<std::uint64_t, std::function<void()>> callbacks;
    {
        std::lock_guard lock(_state->Lock);
        if (_state->Cancelled.exchange(true)) return;
        callbacks.swap(_state->Callbacks);
    }
    // Runs unlocked, so callbacks may register or unregister without deadlock.
    for (auto& [id, callback] : callbacks) callback();
}

}  // namespace Outside
