#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace KQ {

/// The trigger points at which forced actions may run.
enum class ForceTrigger : std::int32_t { None = 0, MainHub = 1 };

/// One forced action. The caller sets the fields; its owner sets IsCompleted when it has finished.
class ForceInfo {
public:
    ForceInfo(ForceTrigger triggerId, std::string id) : TriggerId(triggerId), Id(std::move(id)) {}

    ForceTrigger TriggerId;
    /// Higher runs first.
    std::int32_t Order = 0;
    /// Unique in the queue.
    std::string Id;
    /// Starts the action; true means it started and its completion is awaited.
    std::function<bool()> Action;
    bool IsCompleted = false;
    /// Stays queued after completion and is re-armed at every run.
    bool NotDestory = false;
};

}  // namespace KQ
