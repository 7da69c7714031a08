#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace KQ {

/// The kind of badge; also the index of the icon item that shows it.
enum class NotificationType : std::int32_t { red = 0, redTag = 1, greenTag = 2 };

/// What a badge shows: its kind, the label of the tag kinds, and its importance among siblings.
struct NotificationMessage {
    NotificationMessage() = default;
    explicit NotificationMessage(NotificationType type, std::string name = "", std::int32_t order = 0)
        : Type(type), Name(std::move(name)), Order(order) {}
    NotificationType Type = NotificationType::red;
    std::string Name;
    /// Higher wins.
    std::int32_t Order = 0;
    bool operator==(const NotificationMessage&) const = default;
};

/// One node of the badge tree. A parent holds the sum of the positive counts of its children and
/// takes the message of its most important active child. Nodes are owned by Manager_Notificaion.
class Notification {
public:
    using Listener = Engine::Delegate<void(Notification&)>;

    Notification(std::string key, std::string path, Notification* parent);
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    const std::string& Key() const { return _key; }
    const std::string& Path() const { return _path; }
    Notification* Parent() const { return _parent; }
    std::int32_t Number() const { return _number; }
    const NotificationMessage& Message() const { return _message; }
    const std::vector<Notification*>& Children() const { return _children; }
    bool HasValue() const { return _number > 0; }

    /// Sets the count, refreshes the message, recomputes every ancestor (each notified), then
    /// notifies this node's own listeners.
    Notification& SetValue(std::int32_t num);
    /// 1 for true, 0 for false.
    Notification& SetValue(bool value) { return SetValue(static_cast<std::int32_t>(value ? 1 : 0)); }
    /// Replaces the message; nothing is propagated and nobody is notified.
    Notification& SetMessage(NotificationType type, std::string message = "", std::int32_t order = 0);

    // change listeners, called in subscription order; adding and removing are atomic
    void AddOnUpdateValue(const Listener& listener);
    void RemoveOnUpdateValue(const Listener& listener);
    int ListenerCount() const;

private:
    friend class Manager_Notificaion;
    void RefreshType();
    void RefreshNumber();
    /// Back to 0 when no child has a positive count.
    void CheckChildValid();

    std::string _key;
    std::string _path;
    Notification* _parent;
    std::int32_t _number = 0;
    NotificationMessage _message;
    std::vector<Notification*> _children;
    mutable std::mutex _listenersGate;
    std::vector<Listener> _onUpdateValue;
};

}  // namespace KQ
