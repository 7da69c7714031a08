#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reactive/IDisposable.h"

namespace Engine {

/// A group of disposables and subscriptions released together, in the order they were added.
/// Main thread only.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    /// After Dispose, an added item is disposed at once.
    void Add(std::unique_ptr<IDisposable> item);
    void Add(Subscription subscription);
    /// Disposes the held items; the group stays usable.
    void Clear();
    void Dispose() override;
    bool IsDisposed() const { return _isDisposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<std::unique_ptr<IDisposable>> _items;
    bool _isDisposed = false;
};

}  // namespace Engine
