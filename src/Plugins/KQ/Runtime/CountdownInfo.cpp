/*
 * Holds a countdown's end in two forms and passes ticks and completion on to its subscribers. It
 * keeps no clock: the caller supplies the seconds and decides when to call Completed.
 */
#include "Plugins/KQ/Runtime/CountdownInfo.h"

#include "Plugins/KQ/Runtime/Expansion_DateTime.h"

namespace KQ {

CountdownInfo::CountdownInfo(std::string id, const DateTime& endTime)
    : _id(std::move(id)), _endTime(endTime), _endTimestamp(Expansion::ToTimestamp(endTime)) {}

CountdownInfo::CountdownInfo(std::string id, std::int64_t endTimestamp)
    : _id(std::move(id)), _endTime(Expansion::FromTimestamp(endTimestamp)), _endTimestamp(endTimestamp) {}

void CountdownInfo::SubscribeUpdate(const UpdateCallback& callback, ButtonListenerStatus status) {
    ApplyListenerStatus(_onUpdate, callback, status);
}

void CountdownInfo::SubscribeCompleted(const CompletedCallback& callback, ButtonListenerStatus status) {
    ApplyListenerStatus(_onCompleted, callback, status);
}

void CountdownInfo::Update(std::int32_t seconds) {
    // A copy, so that a callback may change the list.
    const std::vector<UpdateCallback> callbacks = _onUpdate;
    // Liveness is tested right before each call, so a callback whose target died during an earlier
    // one is skipped.
    for (const auto& callback : callbacks)
        if (callback.IsAlive()) callback(seconds);
}

void CountdownInfo::Completed() {
    // Set before the callbacks run, so they already see IsCompleted() as true. Calling Completed
    // again notifies them again.
    _isCompleted = true;
    const std::vector<CompletedCallback> callbacks = _onCompleted;
    for (const auto& callback : callbacks)
        if (callback.IsAlive()) callback();
}

}  // namespace KQ
