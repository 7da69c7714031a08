#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace KQ {

/// How a callback is combined with those already subscribed.
enum class ButtonListenerStatus : std::int32_t {
    None = 0,
    Add = 1,        ///< appends it
    Remove = 2,     ///< removes its last occurrence
    Clear = 3,      ///< empties the list; the callback is not added
    RemoveAdd = 4,  ///< removes its last occurrence, then appends it
    ClearAdd = 5,   ///< empties the list, then appends it alone
};

/// Applies `status` with `callback` to `list`; callbacks compare by their own equality.
template <class Callback>
void ApplyListenerStatus(std::vector<Callback>& list, const Callback& callback, ButtonListenerStatus status) {
    const auto removeLast = [&] {
        const auto it = std::find(list.rbegin(), list.rend(), callback);
        if (it != list.rend()) list.erase(std::next(it).base());
    };
    switch (status) {
        case ButtonListenerStatus::Add: list.push_back(callback); break;
        case ButtonListenerStatus::Remove: removeLast(); break;
        case ButtonListenerStatus::Clear: list.clear(); break;
        case ButtonListenerStatus::RemoveAdd:
            removeLast();
            list.push_back(callback);
            break;
        case ButtonListenerStatus::ClearAdd:
            list.clear();
            list.push_back(callback);
            break;
        default: break;
    }
}

}  // namespace KQ
