/*
 * Carries a badge count up the tree and tells the listeners. SetValue on a node refreshes its
 * message and asks the parent for a new sum, which is itself a SetValue, so the change climbs to
 * the root before listeners run on the way back down.
 */
#include "Plugins/KQ/Runtime/Notification.h"

#include <algorithm>

namespace KQ {

Notification::Notification(std::string key, std::string path, Notification* parent)
    : _key(std::move(key)), _path(std::move(path)), _parent(parent) {}

Notification& Notification::SetValue(std::int32_t num) {
    _number = num;
    RefreshType();
    // Ancestors first, so listeners hear the change from the root downwards.
    if (_parent) _parent->RefreshNumber();
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(_listenersGate);
        listeners = _onUpdateValue;
    }
    for (const auto& listener : listeners)
        if (listener.IsAlive()) listener(*this);
    return *this;
}

Notification& Notification::SetMessage(NotificationType type, std::string message, std::int32_t order) {
    _message = NotificationMessage(type, std::move(message), order);
    return *this;
}

void Notification::AddOnUpdateValue(const Listener& listener) {
    std::lock_guard lock(_listenersGate);
    _onUpdateValue.push_back(listener);
}

void Notification::RemoveOnUpdateValue(const Listener& listener) {
    std::lock_guard lock(_listenersGate);
    // Searches from the end, so of [A, B, A] the last A goes. The base of the next reverse
    // iterator points at the element found.
    const auto it = std::find(_onUpdateValue.rbegin(), _onUpdateValue.rend(), listener);
    if (it != _onUpdateValue.rend()) _onUpdateValue.erase(std::next(it).base());
}

int Notification::ListenerCount() const {
    std::lock_guard lock(_listenersGate);
    return static_cast<int>(_onUpdateValue.size());
}

void Notification::RefreshNumber() {
    std::int32_t sum = 0;
    for (const Notification* child : _children)
        if (child->_number > 0) sum += child->_number;
    SetValue(sum);
}

void Notification::RefreshType() {
    // A leaf keeps its own message, and a negative Order pins the message of a parent.
    if (_children.empty() || _message.Order < 0) return;
    const Notification* best = nullptr;
    for (const Notification* child : _children)
        if (child->_number > 0 && (!best || child->_message.Order > best->_message.Order)) best = child;
    if (best) _message = NotificationMessage(best->_message.Type, best->_message.Name, 0);
}

void Notification::CheckChildValid() {
    const bool anyActive =
        std::any_of(_children.begin(), _children.end(), [](const Notification* c) { return c->_number > 0; });
    if (!anyActive) SetValue(0);
}

}  // namespace KQ
