/*
 * Keeps shared disposables in a vector guarded by one mutex, with a separate count of the slots
 * still held. Methods that dispose first change the list under the lock, then call Dispose on the
 * items after releasing it. The mutex is not recursive, so an item that calls back into the
 * collection would otherwise deadlock.
 */
#include "Plugins/KQ/Runtime/AbstractDisposable.h"

#include <algorithm>

#include "Plugins/KQ/Runtime/Exceptions.h"

namespace KQ {

namespace {
// A list starts with room for 4 and doubles when full.
constexpr int kFirstCapacity = 4;
}  // namespace

AbstractDisposable::AbstractDisposable(int capacity) {
    if (capacity < 0) throw ArgumentOutOfRangeException("capacity", capacity, "Non-negative number required.");
    _capacity = capacity;
    _disposables.reserve(static_cast<std::size_t>(capacity));
}

AbstractDisposable::AbstractDisposable(std::vector<Item> disposables) {
    // Checked before anything is stored, so a null item leaves no partly filled collection.
    for (const Item& item : disposables)
        if (!item) throw ArgumentNullException("disposables");
    _disposables = std::move(disposables);
    _count = static_cast<int>(_disposables.size());
    _capacity = _count;
}

int AbstractDisposable::Count() const {
    std::lock_guard lock(_gate);
    return _count;
}

int AbstractDisposable::Capacity() const {
    std::lock_guard lock(_gate);
    return _capacity;
}

bool AbstractDisposable::IsDisposed() const {
    std::lock_guard lock(_gate);
    return _disposed;
}

void AbstractDisposable::Append(Item item) {
    // The size includes null slots, which are not reused: with capacity 4, four adds, one removal
    // and another add double the capacity to 8 although only four items are held.
    if (static_cast<int>(_disposables.size()) == _capacity) {
        _capacity = _capacity == 0 ? kFirstCapacity : _capacity * 2;
        _disposables.reserve(static_cast<std::size_t>(_capacity));
    }
    _disposables.push_back(std::move(item));
}

void AbstractDisposable::Add(Item item) {
    if (!item) throw ArgumentNullException("item");
    bool disposeNow = false;
    {
        std::lock_guard lock(_gate);
        if (_disposed) {
            // Only the decision is made under the lock; the late item is disposed after it is
            // released.
            disposeNow = true;
        } else {
            Append(item);
            ++_count;
        }
    }
    if (disposeNow) item->Dispose();
}

bool AbstractDisposable::Remove(const Item& item) {
    if (!item) throw ArgumentNullException("item");
    bool removed = false;
    {
        std::lock_guard lock(_gate);
        if (!_disposed) {
            // Finds the first occurrence only; an item added twice stays held once.
            const auto it = std::find(_disposables.begin(), _disposables.end(), item);
            if (it != _disposables.end()) {
                removed = true;
                // Emptying the slot instead of erasing it keeps the order and avoids shifting
                // later items.
                it->reset();
                --_count;
                // With capacity 128, the removal that leaves 63 items halves it to 64 and drops
                // the null slots. The count is below the new capacity, so the held items fit.
                if (_capacity > SHRINK_THRESHOLD && _count < _capacity / 2) {
                    std::vector<Item> compact;
                    _capacity /= 2;
                    compact.reserve(static_cast<std::size_t>(_capacity));
                    for (Item& held : _disposables)
                        if (held) compact.push_back(std::move(held));
                    _disposables = std::move(compact);
                }
            }
        }
    }
    if (removed) item->Dispose();
    return removed;
}

bool AbstractDisposable::Contains(const Item& item) const {
    if (!item) throw ArgumentNullException("item");
    std::lock_guard lock(_gate);
    return std::find(_disposables.begin(), _disposables.end(), item) != _disposables.end();
}

void AbstractDisposable::CopyTo(std::span<Item> array, int arrayIndex) const {
    if (array.data() == nullptr) throw ArgumentNullException("array");
    // An index equal to the array's size is rejected even when there is nothing to copy.
    if (arrayIndex < 0 || arrayIndex >= static_cast<int>(array.size()))
        throw ArgumentOutOfRangeException("arrayIndex", arrayIndex, "Index was out of range.");
    std::lock_guard lock(_gate);
    std::size_t at = static_cast<std::size_t>(arrayIndex);
    for (const Item& held : _disposables) {
        if (!held) continue;
        // Room is checked item by item, so items copied before the throw remain in the array.
        if (at >= array.size())
            throw ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and the "
                "array's lower bounds.");
        array[at++] = held;
    }
}

std::vector<AbstractDisposable::Item> AbstractDisposable::GetEnumerator() const {
    std::lock_guard lock(_gate);
    std::vector<Item> copy;
    copy.reserve(static_cast<std::size_t>(_count));
    for (const Item& held : _disposables)
        if (held) copy.push_back(held);
    return copy;
}

void AbstractDisposable::Clear() {
    std::vector<Item> taken;
    {
        std::lock_guard lock(_gate);
        taken.swap(_disposables);
        // The swap gave the storage away, so room is reserved again to match the unchanged
        // _capacity.
        _disposables.reserve(static_cast<std::size_t>(_capacity));
        _count = 0;
    }
    for (const Item& held : taken)
        if (held) held->Dispose();
}

void AbstractDisposable::Dispose() {
    std::vector<Item> taken;
    {
        std::lock_guard lock(_gate);
        if (_disposed) return;
        // Set in the same locked section as the swap, so a concurrent Add either lands in the
        // taken list or sees the flag and disposes its item itself.
        _disposed = true;
        taken.swap(_disposables);
        _count = 0;
    }
    for (const Item& held : taken)
        if (held) held->Dispose();
}

}  // namespace KQ
