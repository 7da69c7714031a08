/*
 * Wraps a vector and publishes its changes through subjects. A changing call updates the vector,
 * sends the event for that kind of change, and then sends the new count if the size changed. The
 * vector sits behind a shared_ptr so that count streams can refer to it weakly.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/Subject.h"

namespace Engine {

template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
};
template <class T>
struct CollectionRemoveEvent {
    // The position the element had before its removal.
    int Index;
    T Value;
};
template <class T>
struct CollectionMoveEvent {
    int OldIndex;
    // Counted in the list after the element was taken out.
    int NewIndex;
    T Value;
};
template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
};

/// A list that reports its changes. Each change is applied first, then reported.
/// Main thread only.
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : _items(std::make_shared<std::vector<T>>(std::move(items))) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    // reading
    int Count() const { return static_cast<int>(_items->size()); }
    // A negative index turns into a huge size_t, so at() throws std::out_of_range for it too.
    const T& operator[](int index) const { return _items->at(static_cast<std::size_t>(index)); }
    const std::vector<T>& Items() const { return *_items; }
    auto begin() const { return _items->begin(); }
    auto end() const { return _items->end(); }

    // changing
    void Add(T value) { Insert(Count(), std::move(value)); }
    /// Throws std::out_of_range for an index outside [0, Count].
    void Insert(int index, T value) {
        // An index equal to Count appends: with 3 elements, 3 passes and 4 throws.
        CheckIndex(index, Count() + 1);
        // Inserts a copy, because the original is moved into the event next; T has to be copyable.
        _items->insert(_items->begin() + index, value);
        _add.OnNext({index, std::move(value)});
        _count.OnNext(Count());
    }
    /// Removes the first element equal to `value`; false when there is none.
    bool Remove(const T& value) {
        for (int i = 0; i < Count(); ++i)
            if ((*_items)[static_cast<std::size_t>(i)] == value) {
                RemoveAt(i);
                return true;
            }
        return false;
    }
    void RemoveAt(int index) {
        CheckIndex(index, Count());
        // Moved out before the erase, so that the event can still carry the value.
        T old = std::move((*_items)[static_cast<std::size_t>(index)]);
        _items->erase(_items->begin() + index);
        _remove.OnNext({index, std::move(old)});
        _count.OnNext(Count());
    }
    void Move(int oldIndex, int newIndex) {
        CheckIndex(oldIndex, Count());
        CheckIndex(newIndex, Count());
        T value = std::move((*_items)[static_cast<std::size_t>(oldIndex)]);
        _items->erase(_items->begin() + oldIndex);
        // newIndex applies after the erase: Move(0, 2) on [a, b, c] leaves [b, c], then gives [b,
        // c, a]. The size ends up the same, so no count is sent.
        _items->insert(_items->begin() + newIndex, value);
        _move.OnNext({oldIndex, newIndex, std::move(value)});
    }
    /// Replaces the element at `index`.
    void Set(int index, T value) {
        CheckIndex(index, Count());
        T old = std::exchange((*_items)[static_cast<std::size_t>(index)], value);
        // Sent even when the new value equals the old one.
        _replace.OnNext({index, std::move(old), std::move(value)});
    }
    void Clear() {
        const bool hadItems = !_items->empty();
        _items->clear();
        // The reset goes out for an empty list too, the count only when there was something to
        // clear.
        _reset.OnNext(Unit{});
        if (hadItems) _count.OnNext(0);
    }

    // streams
    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return _move.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }
    /// With `notifyCurrent`, each new subscriber first receives the current count.
    Observable<int> ObserveCountChanged(bool notifyCurrent = false) const {
        auto changes = _count.AsObservable();
        if (!notifyCurrent) return changes;
        // Held weakly: the stream neither keeps the list alive nor reads it once the collection is
        // gone.
        std::weak_ptr<std::vector<T>> items = _items;
        return Observable<int>([changes, items](Observable<int>::Observer out) {
            // Subscribing comes first, so that a change made while `out` handles the current count
            // is not missed.
            auto subscription = changes.Subscribe(out);
            if (auto current = items.lock()) out(static_cast<int>(current->size()));
            return subscription;
        });
    }

private:
    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit) throw std::out_of_range("ReactiveCollection index " + std::to_string(index));
    }

    std::shared_ptr<std::vector<T>> _items = std::make_shared<std::vector<T>>();
    Subject<CollectionAddEvent<T>> _add;
    Subject<CollectionRemoveEvent<T>> _remove;
    Subject<CollectionMoveEvent<T>> _move;
    Subject<CollectionReplaceEvent<T>> _replace;
    Subject<Unit> _reset;
    Subject<int> _count;
};

}  // namespace Engine
