#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/ForceInfo.h"
#include "Plugins/KQ/Runtime/IManager.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Task.h"

namespace KQ {

class Manager_Signal;

/// A queue of forced actions run one at a time, highest Order first, when the game reaches a
/// trigger point. Each action gets at most 20 s of game time before the queue moves on.
/// Main thread only (the append and the removal take a lock; the duplicate test does not).
class Manager_Force : public IManager {
public:
    /// Seconds of scaled game time an action may take before the queue moves on.
    static constexpr double kTimeoutSeconds = 20.0;

    explicit Manager_Force(std::shared_ptr<Manager_Signal> signal);
    /// A run in progress ends (cancelled) without touching the manager again.
    ~Manager_Force() override;
    Manager_Force(const Manager_Force&) = delete;
    Manager_Force& operator=(const Manager_Force&) = delete;

    /// Queues the entry unless one with the same id is queued; equal orders keep their adding order.
    void Add(std::shared_ptr<ForceInfo> info);
    bool Contains(const std::string& id) const;
    /// The queue in running order.
    const std::vector<std::shared_ptr<ForceInfo>>& Infos() const { return _infos; }

    /// One run of the queue for a trigger point; completes at once while another run is in progress.
    /// A failing action fails the run, and the next run can start all the same.
    Engine::Task<> Update(ForceTrigger trigger);
    bool IsRunning() const { return isStart; }

private:
    std::shared_ptr<Manager_Signal> _signal;
    std::mutex locked;
    bool isStart = false;
    std::vector<std::shared_ptr<ForceInfo>> _infos;
    std::vector<std::shared_ptr<ForceInfo>> _removes;
    std::unique_ptr<Engine::CancellationTokenSource> _cancel = std::make_unique<Engine::CancellationTokenSource>();
    Engine::CancellationTokenSource _lifetime;  // cancelled when the manager goes
};

}  // namespace KQ
