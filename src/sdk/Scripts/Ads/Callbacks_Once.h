#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace VESTRA::Ads {

/// Completion callbacks of one show: each added callback runs at most once. The list is taken
/// before the callbacks run, so a callback may start the next show (and add its own completion)
/// without that one being dropped or called at once.
template <class... Args>
class Callbacks_Once {
public:
    void Add(std::function<void(Args...)> callback) {
        if (callback) _callbacks.push_back(std::move(callback));
    }
    Callbacks_Once& operator+=(std::function<void(Args...)> callback) {
        Add(std::move(callback));
        return *this;
    }
    void Clear() { _callbacks.clear(); }
    bool IsEmpty() const { return _callbacks.empty(); }
    int Count() const { return static_cast<int>(_callbacks.size()); }

    /// Calls every callback added so far, in order, and forgets them.
    void InvokeOnce(Args... args) {
        auto callbacks = std::exchange(_callbacks, {});
        for (auto& callback : callbacks) callback(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _callbacks;
};

}  // namespace VESTRA::Ads
