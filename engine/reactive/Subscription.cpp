#include "engine/reactive/Subscription.h"

namespace Engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Dispose();
    _unsubscribe = std::exchange(other._unsubscribe, nullptr);
  }
  return *this;
}

void Subscription::Dispose() {
  // Cleared first: an unsubscribe that reaches this subscription again finds it done.
  if (auto unsubscribe = std::exchange(_unsubscribe, nullptr)) unsubscribe();
}

void Subscription::AddTo(CompositeDisposable& bag) && { bag.Add(std::move(*this)); }

void CompositeDisposable::Add(std::unique_ptr<IDisposable> item) {
  if (!item) return;
  if (_isDisposed) {
    item->Dispose();
    return;
  }
  _items.push_back(std::move(item));
}

void CompositeDisposable::Add(Subscription subscription) {
  Add(std::make_unique<Subscription>(std::move(subscription)));
}

void CompositeDisposable::Clear() {
  // Moved out first: an item whose disposal adds to this group does not invalidate the walk.
  auto items = std::move(_items);
  _items.clear();
  for (auto& item : items) item->Dispose();
}

void CompositeDisposable::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;
  Clear();
}

}  // namespace Engine
