#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/ButtonListenerStatus.h"
#include "Plugins/KQ/Runtime/DateTime.h"
#include "engine/core/Delegate.h"

namespace KQ {

/// One named countdown: its end, update callbacks that hear whole seconds, and completion callbacks.
class CountdownInfo {
public:
    using UpdateCallback = Engine::Delegate<void(std::int32_t)>;
    using CompletedCallback = Engine::Delegate<void()>;

    /// The end timestamp is the floor of the end time's seconds since 1970 UTC.
    CountdownInfo(std::string id, const DateTime& endTime);
    CountdownInfo(std::string id, std::int64_t endTimestamp);

    const std::string& Id() const { return _id; }
    bool IsCompleted() const { return _isCompleted; }
    const DateTime& EndTime() const { return _endTime; }
    std::int64_t EndTimestamp() const { return _endTimestamp; }

    /// The default status removes the callback.
    void SubscribeUpdate(const UpdateCallback& callback, ButtonListenerStatus status = ButtonListenerStatus::Remove);
    void SubscribeCompleted(const CompletedCallback& callback,
                            ButtonListenerStatus status = ButtonListenerStatus::Remove);
    /// Calls the update callbacks with the seconds.
    void Update(std::int32_t seconds);
    /// Marks the entry completed, then calls the completion callbacks.
    void Completed();

private:
    std::string _id;
    bool _isCompleted = false;
    DateTime _endTime;
    std::int64_t _endTimestamp = 0;
    std::vector<UpdateCallback> _onUpdate;
    std::vector<CompletedCallback> _onCompleted;
};

}  // namespace KQ
