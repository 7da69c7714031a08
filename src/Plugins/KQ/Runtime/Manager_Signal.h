#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Builder/Framework/TypeName.h"
#include "Plugins/KQ/Runtime/IManager.h"
#include "Plugins/KQ/Runtime/Signal.h"
#include "engine/core/Delegate.h"
#include "engine/core/Task.h"

namespace KQ {

/// One subscriber: its priority and its callback wrapped to take any signal and return a task.
struct SubscriptionItem {
    std::int32_t priority = 0;
    std::function<Engine::Task<>(const Signal<>&)> Content;
};

/// The typed publish-and-subscribe bus. Subscribers of a signal class are called one after
/// another, lowest priority first (equal priorities in the order they subscribed), on the main
/// thread. The class named by the caller is the key, never the signal's runtime class.
/// Subscribing, unsubscribing and publishing must happen on one thread (the main thread);
/// only delivery is moved there.
class Manager_Signal : public IManager {
public:
    /// The key of a subscription: the signal class and the callback exactly as passed.
    class SubscriptionId {
    public:
        SubscriptionId(std::type_index name, std::type_index form, std::shared_ptr<const void> token,
                       bool (*equals)(const void*, const void*))
            : _name(name), _form(form), _token(std::move(token)), _equals(equals) {}
        /// Same class and equal callbacks (of the same form).
        friend bool operator==(const SubscriptionId& a, const SubscriptionId& b) {
            return a._name == b._name && a._form == b._form && a._equals(a._token.get(), b._token.get());
        }

    private:
        std::type_index _name;
        std::type_index _form;
        std::shared_ptr<const void> _token;
        bool (*_equals)(const void*, const void*);
    };

    template <class T>
    using Callback = Engine::Delegate<void(const T&)>;
    using CallbackNoArg = Engine::Delegate<void()>;
    template <class T>
    using AsyncCallback = Engine::Delegate<Engine::Task<>(const T&)>;
    using AsyncCallbackNoArg = Engine::Delegate<Engine::Task<>()>;

    // subscribing (a callback already subscribed to T keeps its first subscription)
    template <class T>
    void Subscribe(Callback<T> callback, std::int32_t priority = 0) {
        SubscribeInternal(Key<T>(), Wrap<T>(callback), Id<T>(callback), priority);
    }
    template <class T>
    void Subscribe(CallbackNoArg callback, std::int32_t priority = 0) {
        SubscribeInternal(Key<T>(), WrapNoArg(callback), Id<T>(callback), priority);
    }
    template <class T>
    void SubscribeAsync(AsyncCallback<T> callback, std::int32_t priority = 0) {
        auto wrapper = [callback](const Signal<>& signal) -> Engine::Task<> {
            return callback(static_cast<const T&>(signal));
        };
        SubscribeInternal(Key<T>(), Awaiting(wrapper), Id<T>(callback), priority);
    }
    template <class T>
    void SubscribeAsync(AsyncCallbackNoArg callback, std::int32_t priority = 0) {
        auto wrapper = [callback](const Signal<>&) -> Engine::Task<> { return callback(); };
        SubscribeInternal(Key<T>(), Awaiting(wrapper), Id<T>(callback), priority);
    }

    // unsubscribing; a callback not subscribed to a class that has had subscribers logs
    // "[Signal] 取消订阅失败 " and the class's full name
    template <class T>
    void Unsubscribe(const Callback<T>& callback) {
        UnsubscribeInternal<T>(Id<T>(callback));
    }
    template <class T>
    void Unsubscribe(const CallbackNoArg& callback) {
        UnsubscribeInternal<T>(Id<T>(callback));
    }
    template <class T>
    void UnsubscribeAsync(const AsyncCallback<T>& callback) {
        UnsubscribeInternal<T>(Id<T>(callback));
    }
    template <class T>
    void UnsubscribeAsync(const AsyncCallbackNoArg& callback) {
        UnsubscribeInternal<T>(Id<T>(callback));
    }

    // publishing
    /// Completes when every subscriber of T was awaited; fails with the first subscriber's failure
    /// (logged), and the later subscribers are not called. The subscribers are those of the moment
    /// of the call.
    template <class T>
    Engine::Task<> FireAsync(T signal) {
        static_assert(std::is_base_of_v<Signal<>, T>, "signals derive from Signal<>");
        return FireAsync(Key<T>(), std::make_shared<const T>(std::move(signal)));
    }
    /// FireAsync without waiting; a failure reaches the task library's unobserved-failure handler.
    template <class T>
    void Fire(T signal) {
        FireAsync<T>(std::move(signal)).Forget();
    }

    /// Number of subscriptions of T (0 when it never had any).
    template <class T>
    int SubscriberCount() const {
        const auto it = _subscribeMap.find(Key<T>());
        return it == _subscribeMap.end() ? 0 : static_cast<int>(it->second.size());
    }

private:
    // An inner map keeps its subscriptions in the order they were made.
    using InnerMap = std::vector<std::pair<SubscriptionId, SubscriptionItem>>;
    using Wrapper = std::function<Engine::Task<>(const Signal<>&)>;

    template <class T>
    static std::type_index Key() {
        static_assert(std::is_base_of_v<Signal<>, T>, "signals derive from Signal<>");
        return std::type_index(typeid(T));
    }
    template <class T, class D>
    static SubscriptionId Id(const D& callback) {
        return SubscriptionId(
            Key<T>(), std::type_index(typeid(D)), std::make_shared<const D>(callback),
            [](const void* a, const void* b) { return *static_cast<const D*>(a) == *static_cast<const D*>(b); });
    }
    template <class T>
    static Wrapper Wrap(Callback<T> callback) {
        return
            [callback](const Signal<>& signal) { return Finished([&] { callback(static_cast<const T&>(signal)); }); };
    }
    static Wrapper WrapNoArg(CallbackNoArg callback);
    /// Runs a synchronous callback; a throw becomes the failure of the returned (finished) task.
    static Engine::Task<> Finished(const std::function<void()>& call);
    /// Calls an awaitable callback and awaits its task.
    static Wrapper Awaiting(Wrapper call);

    void SubscribeInternal(std::type_index name, Wrapper wrapper, SubscriptionId token, std::int32_t priority);
    template <class T>
    void UnsubscribeInternal(const SubscriptionId& token) {
        UnsubscribeInternal(Key<T>(), token, Framework::FullTypeName<T>());
    }
    void UnsubscribeInternal(std::type_index name, const SubscriptionId& token, const std::string& className);
    Engine::Task<> FireAsync(std::type_index name, std::shared_ptr<const Signal<>> signal);

    std::unordered_map<std::type_index, InnerMap> _subscribeMap;
};

}  // namespace KQ
