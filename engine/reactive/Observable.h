#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reactive/FrameBatchQueue.h"
#include "engine/reactive/IDisposable.h"

namespace Engine {

/// A stream of values. Copies are cheap and share the source; values reach a subscriber on
/// the thread that produced them until the subscription is disposed.
template <class T>
class Observable {
public:
    using ValueType = T;
    using Observer = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Subscription(Observer)>;

    /// A stream that never delivers.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe)
        : _subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    Subscription Subscribe(Observer onNext) const {
        if (!_subscribe || !onNext) return Subscription();
        return (*_subscribe)(std::move(onNext));
    }

    // operators

    /// Only the values for which `predicate` is true.
    template <class Predicate>
    Observable<T> Where(Predicate predicate) const {
        auto source = *this;
        return Observable<T>([source, predicate](Observer out) {
            return source.Subscribe([predicate, out](const T& value) {
                if (predicate(value)) out(value);
            });
        });
    }

    /// Each value mapped through `selector`.
    template <class Selector>
    auto Select(Selector selector) const -> Observable<std::decay_t<std::invoke_result_t<Selector, const T&>>> {
        using U = std::decay_t<std::invoke_result_t<Selector, const T&>>;
        auto source = *this;
        return Observable<U>([source, selector](typename Observable<U>::Observer out) {
            return source.Subscribe([selector, out](const T& value) { out(selector(value)); });
        });
    }

    Observable<Unit> AsUnit() const {
        return Select([](const T&) { return Unit{}; });
    }

    /// The values of every source, in the order they arrive.
    static Observable<T> Merge(std::vector<Observable<T>> sources) {
        return Observable<T>([sources](Observer out) {
            auto parts = std::make_shared<std::vector<Subscription>>();
            parts->reserve(sources.size());
            for (const auto& source : sources) parts->push_back(source.Subscribe(out));
            return Subscription([parts] {
                for (auto& part : *parts) part.Reset();
            });
        });
    }
    Observable<T> Merge(const Observable<T>& other) const { return Merge({*this, other}); }

    /// The values of one frame gathered into one list, delivered at the end of that frame by
    /// the main thread dispatcher; frames without values deliver nothing.
    Observable<std::vector<T>> BatchFrame() const {
        auto source = *this;
        using Batch = std::vector<T>;
        return Observable<Batch>([source](typename Observable<Batch>::Observer out) {
            struct State {
                Batch buffer;
                bool isScheduled = false;
                bool isAlive = true;
            };
            auto state = std::make_shared<State>();
            auto upstream = std::make_shared<Subscription>(source.Subscribe([state, out](const T& value) {
                state->buffer.push_back(value);
                if (state->isScheduled) return;
                state->isScheduled = true;
                FrameBatchQueue::Post([state, out] {
                    state->isScheduled = false;
                    if (!state->isAlive) return;
                    Batch batch = std::exchange(state->buffer, Batch{});
                    out(batch);
                });
            }));
            return Subscription([state, upstream] {
                state->isAlive = false;
                upstream->Reset();
            });
        });
    }

private:
    std::shared_ptr<const SubscribeFunction> _subscribe;
};

/// Free form of Observable<T>::Merge for two or more streams.
template <class T, class... Rest>
Observable<T> Merge(const Observable<T>& first, const Rest&... rest) {
    return Observable<T>::Merge({first, rest...});
}

}  // namespace Engine
