#include "engine/reactive/CompositeDisposable.h"

namespace Engine {

namespace {
// A subscription seen as a disposable.
class SubscriptionItem final : public IDisposable {
public:
    explicit SubscriptionItem(Subscription s) : _subscription(std::move(s)) {}
    void Dispose() override { _subscription.Reset(); }

private:
    Subscription _subscription;
};
}  // namespace

void CompositeDisposable::Add(std::unique_ptr<IDisposable> item) {
    if (!item) return;
    if (_isDisposed) {
        item->Dispose();
        return;
    }
    _items.push_back(std::move(item));
}

void CompositeDisposable::Add(Subscription subscription) {
    Add(std::make_unique<SubscriptionItem>(std::move(subscription)));
}

void CompositeDisposable::Clear() {
    // Moved out first: an item whose disposal adds to this group does not disturb the walk.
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
