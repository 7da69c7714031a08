#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "Plugins/KQ/Runtime/IManager.h"

namespace KQ {

/// Button callbacks by event id.
class Manager_ButtonListener : public IManager {
public:
    /// Registers the callback under the id; the same hash code again keeps the first callback,
    /// another hash code takes the id over.
    void Add(const std::string& eventId, int hashCode, std::function<void()> callback);
    void Remove(const std::string& eventId);
    /// The registered callback, or an empty one.
    std::function<void()> Get(const std::string& eventId) const;

private:
    std::unordered_map<std::string, std::function<void()>> _eventDictionary;
    std::unordered_map<std::string, int> _hashCodeDictionary;
};

}  // namespace KQ
