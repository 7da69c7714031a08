#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace Engine {

/// The listener list of a UI control (a button's click, a toggle's or slider's value change).
/// Listeners are delegates: removing one removes every registration equal to it (same function on
/// the same object), so remove-then-add leaves exactly one. Safe while raised.
/// Copies of a control start with no listeners: wire them in code after the copy is made.
template <class... Args>
class UIEvent {
public:
    using Listener = Delegate<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    void AddListener(Listener listener) { _event.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) {
        for (int before = _event.Count() + 1; _event.Count() < before;) {
            before = _event.Count();
            _event.Remove(listener);
        }
    }
    void RemoveAllListeners() { _event.Clear(); }
    int ListenerCount() const { return _event.Count(); }
    void Invoke(Args... args) const { _event.Invoke(args...); }

private:
    Event<Args...> _event;
};

}  // namespace Engine
