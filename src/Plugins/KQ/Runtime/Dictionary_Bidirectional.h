#pragma once
#include <cstdint>
#include <unordered_map>

#include "Plugins/KQ/Runtime/Exceptions.h"

namespace KQ {

/// A one-to-one map read both ways: key to value and value to key. Every key and every
/// value occurs once. Not thread-safe.
template <class TKey, class TValue>
class Dictionary_Bidirectional {
public:
    /// The plain traversal the map offers: it reports the end at once.
    class Enumerator {
    public:
        bool MoveNext() { return false; }
        /// Never set; resetting is not offered.
        void Reset() { throw NotSupportedException(); }
    };

    /// Throws ArgumentException when the key, or else the value, is already present; the maps stay unchanged.
    void Add(const TKey& key, const TValue& value) {
        if (forwardDict.contains(key)) throw ArgumentException("[Dictionary_Bidirectional]:已经添加了具有相同键的项。");
        if (reverseDict.contains(value))
            throw ArgumentException("[Dictionary_Bidirectional]:已经添加了具有相同值的项。");
        forwardDict.emplace(key, value);
        reverseDict.emplace(value, key);
    }
    /// Throws ArgumentException for an absent key instead of returning false.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto it = forwardDict.find(key);
        if (it == forwardDict.end()) throw ArgumentException("[Dictionary_Bidirectional]:未找到对应键");
        value = it->second;
        return true;
    }
    /// Throws ArgumentException for an absent value instead of returning false.
    bool TryGetKey(const TValue& value, TKey& key) const {
        const auto it = reverseDict.find(value);
        if (it == reverseDict.end()) throw ArgumentException("[Dictionary_Bidirectional]:未找到对应值");
        key = it->second;
        return true;
    }
    bool Remove(const TKey& key) {
        const auto it = forwardDict.find(key);
        if (it == forwardDict.end()) return false;
        if (reverseDict.erase(it->second) == 0) return false;
        forwardDict.erase(it);
        return true;
    }
    bool RemoveByValue(const TValue& value) {
        const auto it = reverseDict.find(value);
        if (it == reverseDict.end()) return false;
        if (forwardDict.erase(it->second) == 0) return false;
        reverseDict.erase(it);
        return true;
    }
    bool ContainsKey(const TKey& key) const { return forwardDict.contains(key); }
    bool ContainsValue(const TValue& value) const { return reverseDict.contains(value); }
    std::int32_t Count() const { return static_cast<std::int32_t>(forwardDict.size()); }
    Enumerator GetEnumerator() const { return {}; }

private:
    std::unordered_map<TKey, TValue> forwardDict;
    std::unordered_map<TValue, TKey> reverseDict;
};

}  // namespace KQ
