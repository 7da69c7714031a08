#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/reactive/IDisposable.h"

namespace KQ {

/// A thread-safe collection of disposables disposed together. Removed items leave a null slot;
/// the list shrinks to half its capacity once that is above 64 and under half of it is held.
/// Items are always disposed outside the lock, so one may touch the collection again.
class AbstractDisposable : public Engine::IDisposable {
public:
    using Item = std::shared_ptr<Engine::IDisposable>;
    static constexpr int SHRINK_THRESHOLD = 64;

    AbstractDisposable() = default;
    /// Throws ArgumentOutOfRangeException naming "capacity" when negative.
    explicit AbstractDisposable(int capacity);
    /// Holds the items in order; a null item throws ArgumentNullException naming "disposables".
    explicit AbstractDisposable(std::vector<Item> disposables);
    ~AbstractDisposable() override = default;
    AbstractDisposable(const AbstractDisposable&) = delete;
    AbstractDisposable& operator=(const AbstractDisposable&) = delete;

    virtual int Count() const;
    virtual bool IsReadOnly() const { return false; }
    /// After Dispose, the item is disposed at once instead. A null item throws ArgumentNullException.
    virtual void Add(Item item);
    /// Disposes the held items; the collection stays usable.
    virtual void Clear();
    virtual bool Contains(const Item& item) const;
    /// Copies the held items in order from arrayIndex on; throws when they do not fit.
    virtual void CopyTo(std::span<Item> array, int arrayIndex) const;
    /// Removes and disposes the item; false (nothing disposed) when it is not held.
    virtual bool Remove(const Item& item);
    /// A copy of the held items, taken under the lock.
    virtual std::vector<Item> GetEnumerator() const;
    /// Disposes every held item once, in order; later calls do nothing.
    void Dispose() override;
    virtual bool IsDisposed() const;

    /// Slots the list has room for (held items and null slots).
    int Capacity() const;

private:
    void Append(Item item);

    mutable std::mutex _gate;
    bool _disposed = false;
    std::vector<Item> _disposables;
    int _capacity = 0;
    int _count = 0;
};

/// Disposables tied to a scene.
class SceneDisposable : public AbstractDisposable {
public:
    using AbstractDisposable::AbstractDisposable;
};

/// Disposables tied to an object.
class ObjectDisposable : public AbstractDisposable {
public:
    using AbstractDisposable::AbstractDisposable;
};

}  // namespace KQ
