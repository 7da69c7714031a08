#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {

/// Removes what it stands for when it goes (or on Reset). Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : _remove(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : _remove(std::exchange(other._remove, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _remove = std::exchange(other._remove, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Unsubscribes now; safe to call twice, and after the event itself is gone.
    void Reset() {
        if (auto remove = std::exchange(_remove, nullptr)) remove();
    }
    bool IsActive() const { return static_cast<bool>(_remove); }

private:
    std::function<void()> _remove;
};

/// A multicast event with add and remove. Safe while raised: Invoke works on a copy of the list, so a
/// handler may add or remove handlers (the change counts from the next raise); dead targets are skipped.
/// A handler that throws ends the raise and the exception reaches the caller.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() : _handlers(std::make_shared<std::vector<Handler>>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Appends the handler; the same handler may be added more than once.
    void Add(Handler handler) { _handlers->push_back(std::move(handler)); }
    /// Removes the last added handler equal to this one; nothing when there is none.
    void Remove(const Handler& handler) {
        auto& list = *_handlers;
        auto it = std::find(list.rbegin(), list.rend(), handler);
        if (it != list.rend()) list.erase(std::next(it).base());
    }
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }
    /// Adds the handler and returns the subscription that removes it; it may outlive the event.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        Add(handler);
        std::weak_ptr<std::vector<Handler>> weak = _handlers;
        return Subscription([weak, handler] {
            if (auto list = weak.lock()) {
                auto it = std::find(list->rbegin(), list->rend(), handler);
                if (it != list->rend()) list->erase(std::next(it).base());
            }
        });
    }
    void Clear() { _handlers->clear(); }
    int Count() const { return static_cast<int>(_handlers->size()); }
    bool IsEmpty() const { return _handlers->empty(); }

    /// Calls every handler present when the raise began, in the order added.
    void Invoke(Args... args) const {
        if (_handlers->empty()) return;
        std::vector<Handler> snapshot = *_handlers;
        for (const Handler& h : snapshot) {
            if (h.IsAlive()) h(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::shared_ptr<std::vector<Handler>> _handlers;
};

}  // namespace Engine
