/*
 * Links tokens to their source through one shared state whose mutex guards the callback list;
 * callbacks run outside that lock, so they may register or unregister without deadlock.
 */
#include "engine/core/CancellationToken.h"

#include <algorithm>

namespace Engine {

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    std::uint64_t id = 0;
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->cancelled.load()) {
            id = _state->nextId++;
            _state->callbacks.emplace_back(id, std::move(callback));
        }
    }
    // Ids start at 1, so 0 means the token was already cancelled and nothing was stored.
    if (id == 0) {
        callback();
        return {};
    }
    std::weak_ptr<Detail::CancellationState> weak = _state;
    return Subscription([weak, id] {
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex);
            std::erase_if(s->callbacks, [id](auto& entry) { return entry.first == id; });
        }
    });
}

void CancellationTokenSource::Cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(_state->mutex);
        // The exchange lets only the first Cancel take the list.
        if (_state->cancelled.exchange(true)) return;
        callbacks.swap(_state->callbacks);
    }
    for (auto& [id, callback] : callbacks) callback();
}

}  // namespace Engine
