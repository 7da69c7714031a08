#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/CountdownInfo.h"
#include "Plugins/KQ/Runtime/IManager.h"
#include "engine/core/Event.h"

namespace KQ {

/// Named countdowns. Once a second of real time (while a runtime runs) every running entry hears
/// its remaining whole seconds; an entry at 0 or below completes and leaves the manager.
class Manager_Countdown : public IManager {
public:
    using Clock = std::function<std::int64_t()>;

    /// `now` gives the current seconds since 1970 UTC (default: the system clock). With a live
    /// runtime the update step is driven once per second of unscaled time.
    explicit Manager_Countdown(Clock now = {});

    /// Replaces the running entry with the same id in its place, or appends the entry.
    void Start(std::shared_ptr<CountdownInfo> info);
    /// The running entry with the id, or null. These lookups take no lock: main thread only.
    std::shared_ptr<CountdownInfo> Get(const std::string& id) const;
    bool Contains(const std::string& id) const;
    bool Contains(const std::string& id, std::shared_ptr<CountdownInfo>& info) const;
    /// Changes the entry's update callbacks, then lets them hear the current value at once.
    /// Null (and nothing changes) for an id that is not running. The default status removes.
    std::shared_ptr<CountdownInfo> SubscribeUpdate(const std::string& id, const CountdownInfo::UpdateCallback& callback,
                                                   ButtonListenerStatus status = ButtonListenerStatus::Remove);
    std::shared_ptr<CountdownInfo> SubscribeCompleted(const std::string& id,
                                                      const CountdownInfo::CompletedCallback& callback,
                                                      ButtonListenerStatus status = ButtonListenerStatus::Remove);

    /// The update step: every running entry hears its value; completed entries are retired.
    /// Driven by the manager itself; callable directly where no runtime drives it.
    void Update();
    /// Seconds left for the entry: its end timestamp minus now.
    std::int64_t Remaining(const CountdownInfo& info) const;

private:
    void RefreshTimeOnStart(CountdownInfo& info);
    void AddUnactive(const std::shared_ptr<CountdownInfo>& info);

    Clock _now;
    std::vector<std::shared_ptr<CountdownInfo>> _activeInfos;
    std::vector<std::shared_ptr<CountdownInfo>> _unactiveInfos;
    std::mutex _locked;
    Engine::Subscription _updateDisposable;
    double _sinceUpdate = 0.0;
};

}  // namespace KQ
