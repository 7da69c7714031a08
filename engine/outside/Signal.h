#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Outside {

/// A multicast callback of an outside SDK, with add and remove.
/// Main thread only. Raising copies the subscribers first, so a handler may add
/// or remove handlers (itself included); a handler removed during a raise is
/// not called after its removal.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    /// Returns the id to pass to `Remove`.
    Id Add(Handler handler) {
        const Id id = _nextId++;
        _slots.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void Remove(Id id) {
        std::erase_if(_slots, [id](const Slot& s) { return s.SlotId == id; });
    }

    void Clear() { _slots.clear(); }
    std::size_t Count() const { return _slots.size(); }

    void Raise(Args... args) const {
        const std::vector<Slot> copy = _slots;
        for (const Slot& slot : copy) {
            if (!IsAdded(slot.SlotId)) continue;
            (*slot.Callback)(args...);
        }
    }

private:
    struct Slot {
        Id SlotId;
        std::shared_ptr<Handler> Callback;
    };

    bool IsAdded(Id id) const {
        return std::any_of(_slots.begin(), _slots.end(), [id](const Slot& s) { return s.SlotId == id; });
    }

    std::vector<Slot> _slots;
    Id _nextId = 1;
};

}  // namespace Outside
