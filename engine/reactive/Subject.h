#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"

namespace Engine {

/// A stream you push values into. Subscribers may unsubscribe, or subscribe others, while a
/// value is being delivered: each OnNext walks a copy and skips those gone meanwhile.
/// Streams taken from a subject stay valid after it is destroyed and then deliver nothing.
template <class T>
class Subject {
public:
    using Observer = typename Observable<T>::Observer;

    void OnNext(const T& value) const {
        auto entries = _state->entries;
        for (const auto& entry : entries)
            if (entry->isAlive) entry->onNext(value);
    }

    bool HasObservers() const { return !_state->entries.empty(); }

    Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = _state;
        return Observable<T>([weak](Observer onNext) {
            auto state = weak.lock();
            if (!state) return Subscription();
            auto entry = std::make_shared<Entry>(Entry{std::move(onNext), true});
            state->entries.push_back(entry);
            return Subscription([weak, entry] {
                entry->isAlive = false;
                if (auto s = weak.lock()) std::erase(s->entries, entry);
            });
        });
    }

    Subscription Subscribe(Observer onNext) const { return AsObservable().Subscribe(std::move(onNext)); }

private:
    struct Entry {
        Observer onNext;
        bool isAlive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
