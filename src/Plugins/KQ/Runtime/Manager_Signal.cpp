/*
 * Stores subscriptions per signal class and delivers a signal to them one at a time. Callbacks of
 * the different forms are wrapped into one shape that takes the base signal and returns a task, so
 * the delivery loop treats them alike. FireAsync copies the subscribers, moves to the main thread,
 * sorts the copy by priority and awaits each one before calling the next.
 */
#include "Plugins/KQ/Runtime/Manager_Signal.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"

namespace KQ {

Engine::Task<> Manager_Signal::Finished(const std::function<void()>& call) {
    call();
    co_return;
}

Manager_Signal::Wrapper Manager_Signal::WrapNoArg(CallbackNoArg callback) {
    return [callback](const Signal<>&) { return Finished([&] { callback(); }); };
}

Manager_Signal::Wrapper Manager_Signal::Awaiting(Wrapper call) {
    return [call](const Signal<>& signal) -> Engine::Task<> {
        // A coroutine of its own, so that a callback throwing before it returns a task also ends
        // as a failed task.
        return [](Wrapper c, const Signal<>& s) -> Engine::Task<> { co_await c(s); }(call, signal);
    };
}

void Manager_Signal::SubscribeInternal(std::type_index name, Wrapper wrapper, SubscriptionId token,
                                       std::int32_t priority) {
    InnerMap& inner = _subscribeMap[name];
    // A repeated callback keeps its first priority as well as its place; to change the priority,
    // unsubscribe first.
    for (const auto& entry : inner)
        if (entry.first == token) return;
    inner.emplace_back(std::move(token), SubscriptionItem{priority, std::move(wrapper)});
}

void Manager_Signal::UnsubscribeInternal(std::type_index name, const SubscriptionId& token,
                                         const std::string& className) {
    const auto it = _subscribeMap.find(name);
    // A class that never had a subscriber returns silently. Once it had one, its list stays in the
    // map even when empty, so a failed removal is logged.
    if (it == _subscribeMap.end()) return;
    InnerMap& inner = it->second;
    const auto found = std::find_if(inner.begin(), inner.end(), [&](const auto& e) { return e.first == token; });
    if (found == inner.end()) {
        Engine::Log::Error("[Signal] 取消订阅失败 " + className);
        return;
    }
    inner.erase(found);
}

Engine::Task<> Manager_Signal::FireAsync(std::type_index name, std::shared_ptr<const Signal<>> signal) {
    const auto it = _subscribeMap.find(name);
    if (it == _subscribeMap.end()) co_return;
    // The snapshot is taken on the caller's thread: later changes do not reach this delivery.
    std::vector<SubscriptionItem> items;
    items.reserve(it->second.size());
    for (const auto& entry : it->second) items.push_back(entry.second);

    co_await Engine::Tasks::SwitchToMainThread();

    // Stability keeps equal priorities in subscription order: A(5), B(0), C(5) run as B, A, C.
    std::stable_sort(items.begin(), items.end(),
                     [](const SubscriptionItem& a, const SubscriptionItem& b) { return a.priority < b.priority; });
    for (const SubscriptionItem& item : items) {
        std::exception_ptr failure;
        try {
            Engine::Task<> task = item.Content(*signal);
            // Reading the result of a finished task raises its failure here, inside the try, just
            // as awaiting would.
            if (task.IsCompleted()) task.GetResult();
            else co_await task;
        } catch (const std::exception& e) {
            Engine::Log::Error(e.what());
            failure = std::current_exception();
        } catch (...) {
            Engine::Log::Error("unknown failure");
            failure = std::current_exception();
        }
        // Leaves the loop, so the remaining subscribers are skipped and the returned task fails.
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace KQ
