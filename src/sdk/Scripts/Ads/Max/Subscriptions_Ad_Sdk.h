#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace VESTRA::Ads::Max {

/// The ad-mediation SDK events one adapter subscribed; Clear unsubscribes them all.
class Subscriptions_Ad_Sdk {
public:
    Subscriptions_Ad_Sdk() = default;
    Subscriptions_Ad_Sdk(const Subscriptions_Ad_Sdk&) = delete;
    Subscriptions_Ad_Sdk& operator=(const Subscriptions_Ad_Sdk&) = delete;
    ~Subscriptions_Ad_Sdk() { Clear(); }

    template <class SignalT, class Handler>
    void Add(SignalT& signal, Handler handler) {
        const auto id = signal.Add(std::move(handler));
        _removers.push_back([&signal, id] { signal.Remove(id); });
    }
    void Clear() {
        for (auto& remove : _removers) remove();
        _removers.clear();
    }

private:
    std::vector<std::function<void()>> _removers;
};

/// Seconds from `startUnixMs` to now on the SDK's wall clock.
double SecondsSince(long long startUnixMs);

}  // namespace VESTRA::Ads::Max
