#pragma once
#include "engine/core/Handle.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveDictionary.h"
#include "engine/ui/Slider.h"

namespace KQ {

/// Stream filters and adapters.
class UniRxAssistant {
public:
    static Engine::Observable<bool> WhereTrue(const Engine::Observable<bool>& source) {
        return source.Where([](bool v) { return v; });
    }
    static Engine::Observable<bool> WhereFalse(const Engine::Observable<bool>& source) {
        return source.Where([](bool v) { return !v; });
    }
    template <class T>
    static Engine::Observable<T> WhereNotNull(const Engine::Observable<T>& source) {
        return source.Where([](const T& v) { return v != nullptr; });
    }

    /// The collection, once at the end of every frame in which it changed (added, moved, replaced,
    /// reset or recounted; with notifyCurrent the current count counts as a change on subscription).
    /// The collection must outlive the subscription.
    template <class T>
    static Engine::Observable<const Engine::ReactiveCollection<T>*> ObserveChange(
        const Engine::ReactiveCollection<T>& source, bool notifyCurrent = false) {
        const auto* collection = &source;
        return Engine::Merge(source.ObserveAdd().AsUnit(), source.ObserveMove().AsUnit(),
                             source.ObserveReplace().AsUnit(), source.ObserveReset(),
                             source.ObserveCountChanged(notifyCurrent).AsUnit())
            .BatchFrame()
            .Select([collection](const std::vector<Engine::Unit>&) { return collection; });
    }
    /// One signal at the end of every frame in which the dictionary changed.
    template <class K, class V>
    static Engine::Observable<Engine::Unit> ObserveChange(const Engine::ReactiveDictionary<K, V>& source,
                                                          bool notifyCurrent = false) {
        return Engine::Merge(source.ObserveAdd().AsUnit(), source.ObserveReplace().AsUnit(), source.ObserveReset(),
                             source.ObserveCountChanged(notifyCurrent).AsUnit())
            .BatchFrame()
            .AsUnit();
    }

    /// Writes every value of the stream to the slider until the subscription goes (or the slider).
    static Engine::Subscription SubscribeToSlider(const Engine::Observable<float>& source, Engine::Slider& slider) {
        Engine::Handle<Engine::Slider> target(&slider);
        return source.Subscribe([target](float value) {
            if (auto* s = target.Get()) s->SetValue(value);
        });
    }
};

}  // namespace KQ
