/*
 * Wraps a std::map, so the items stay sorted by key, and publishes changes through subjects. Add,
 * remove and replace events carry their own key and values, and a count follows when the size
 * changed. Adding a held key or removing an absent one sends nothing.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/reactive/Subject.h"

namespace Engine {

template <class K, class V>
struct DictionaryAddEvent {
    K Key;
    V Value;
};
template <class K, class V>
struct DictionaryRemoveEvent {
    K Key;
    V Value;
};
template <class K, class V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
};

/// A key-value map that reports its changes after applying them. Main thread only.
template <class K, class V>
class ReactiveDictionary {
public:
    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    // reading
    int Count() const { return static_cast<int>(_items->size()); }
    bool ContainsKey(const K& key) const { return _items->contains(key); }
    /// Throws std::out_of_range for a key that is not held.
    const V& operator[](const K& key) const { return _items->at(key); }
    // On a miss `value` is left as the caller had it.
    bool TryGetValue(const K& key, V& value) const {
        auto it = _items->find(key);
        if (it == _items->end()) return false;
        value = it->second;
        return true;
    }
    const std::map<K, V>& Items() const { return *_items; }

    // changing
    /// Throws std::invalid_argument when the key is already held.
    void Add(const K& key, V value) {
        // emplace copies the value, which leaves the original for the event. A held key keeps its
        // value, and the throw comes before any event.
        if (!_items->emplace(key, value).second) throw std::invalid_argument("ReactiveDictionary: key already present");
        _add.OnNext({key, std::move(value)});
        _count.OnNext(Count());
    }
    /// Adds the key, or replaces its value (a replace event) when it is held.
    void Set(const K& key, V value) {
        auto it = _items->find(key);
        if (it == _items->end()) {
            // The key is known to be absent, so Add cannot meet a duplicate here; it sends the add
            // event and the count.
            Add(key, std::move(value));
            return;
        }
        // The entry gets a copy and gives up its old value, so the event can own both. Setting an
        // equal value is reported too.
        V old = std::exchange(it->second, value);
        _replace.OnNext({key, std::move(old), std::move(value)});
    }
    bool Remove(const K& key) {
        auto it = _items->find(key);
        if (it == _items->end()) return false;
        // Taken out before erase destroys the entry.
        V old = std::move(it->second);
        _items->erase(it);
        _remove.OnNext({key, std::move(old)});
        _count.OnNext(Count());
        return true;
    }
    void Clear() {
        const bool hadItems = !_items->empty();
        _items->clear();
        // With 2 entries, observers get a reset and then a count of 0; on an empty map, just the
        // reset.
        _reset.OnNext(Unit{});
        if (hadItems) _count.OnNext(0);
    }

    // streams
    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }
    /// With `notifyCurrent`, each new subscriber first receives the current count.
    Observable<int> ObserveCountChanged(bool notifyCurrent = false) const {
        auto changes = _count.AsObservable();
        if (!notifyCurrent) return changes;
        // Held weakly, so a stream that outlives the dictionary finds nothing to read.
        std::weak_ptr<std::map<K, V>> items = _items;
        return Observable<int>([changes, items](Observable<int>::Observer out) {
            // Subscribed before the current count goes out, so that changes made by `out` are not
            // missed.
            auto subscription = changes.Subscribe(out);
            if (auto current = items.lock()) out(static_cast<int>(current->size()));
            return subscription;
        });
    }

private:
    std::shared_ptr<std::map<K, V>> _items = std::make_shared<std::map<K, V>>();
    Subject<DictionaryAddEvent<K, V>> _add;
    Subject<DictionaryRemoveEvent<K, V>> _remove;
    Subject<DictionaryReplaceEvent<K, V>> _replace;
    Subject<Unit> _reset;
    Subject<int> _count;
};

}  // namespace Engine
