#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/IDisposable.h"

namespace Engine {

class CompositeDisposable;

/// One subscription to a stream. It unsubscribes when disposed or destroyed, so keep it
/// (in a field or a CompositeDisposable) for as long as the values are wanted.
class [[nodiscard]] Subscription final : public IDisposable {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() override { Dispose(); }

  void Dispose() override;
  bool IsDisposed() const { return !_unsubscribe; }

  /// Hands the subscription to `bag`, which disposes it with the others.
  void AddTo(CompositeDisposable& bag) &&;

 private:
  std::function<void()> _unsubscribe;
};

/// A group of disposables disposed together, in the order they were added. Main thread only.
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
