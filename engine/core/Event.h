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

/// A multicast event with add and remove. Safe while raised: a raise walks the list as it was when
/// the raise began, so a handler may add or remove handlers (the change counts from the next raise);
/// dead targets are skipped. A handler that throws ends the raise and the exception reaches the caller.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Appends the handler; the same handler may be added more than once.
    void Add(Handler handler) { Writable(*_core).push_back(std::move(handler)); }
    /// Removes the last added handler equal to this one; nothing when there is none.
    void Remove(const Handler& handler) { RemoveLast(*_core, handler); }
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
        std::weak_ptr<Core> weak = _core;
        return Subscription([weak, handler] {
            if (auto core = weak.lock()) RemoveLast(*core, handler);
        });
    }
    void Clear() {
        if (!_core->list->empty()) Writable(*_core).clear();
    }
    int Count() const { return static_cast<int>(_core->list->size()); }
    bool IsEmpty() const { return _core->list->empty(); }

    /// Calls every handler present when the raise began, in the order added.
    void Invoke(Args... args) const {
        if (_core->list->empty()) return;
        // Holding the list marks it as being walked: a change made meanwhile goes to a copy.
        const std::shared_ptr<std::vector<Handler>> walked = _core->list;
        for (const Handler& h : *walked) {
            if (h.IsAlive()) h(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Core {
        std::shared_ptr<std::vector<Handler>> list = std::make_shared<std::vector<Handler>>();
    };

    /// The list to change: copied first when a raise is walking it, so the raise never sees the change.
    static std::vector<Handler>& Writable(Core& core) {
        if (core.list.use_count() > 1) core.list = std::make_shared<std::vector<Handler>>(*core.list);
        return *core.list;
    }
    static void RemoveLast(Core& core, const Handler& handler) {
        const auto& list = *core.list;
        auto it = std::find(list.rbegin(), list.rend(), handler);
        if (it == list.rend()) return;
        const auto index = std::distance(list.begin(), std::next(it).base());
        auto& writable = Writable(core);
        writable.erase(writable.begin() + index);
    }

    std::shared_ptr<Core> _core;
};

}  // namespace Engine
