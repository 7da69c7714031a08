/*
 * Keeps callbacks and hash codes in two maps under the same event ids, written and erased together
 * so that a stored hash always describes the stored callback.
 */
#include "Plugins/KQ/Runtime/Manager_ButtonListener.h"

namespace KQ {

void Manager_ButtonListener::Add(const std::string& eventId, int hashCode, std::function<void()> callback) {
    const auto known = _hashCodeDictionary.find(eventId);
    // After an Add with hash 7, another with 7 is dropped, while one with 8 replaces the callback.
    if (known != _hashCodeDictionary.end() && known->second == hashCode) return;
    _hashCodeDictionary[eventId] = hashCode;
    _eventDictionary[eventId] = std::move(callback);
}

void Manager_ButtonListener::Remove(const std::string& eventId) {
    _eventDictionary.erase(eventId);
    _hashCodeDictionary.erase(eventId);
}

std::function<void()> Manager_ButtonListener::Get(const std::string& eventId) const {
    const auto it = _eventDictionary.find(eventId);
    return it == _eventDictionary.end() ? std::function<void()>() : it->second;
}

}  // namespace KQ
