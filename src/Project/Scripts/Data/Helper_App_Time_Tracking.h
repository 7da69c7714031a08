#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Vorn::Data {

class Manager_Save;

/// Counts the play time of the current app run so each save folds it into UserData.Playtime once.
class Helper_App_Time_Tracking {
public:
    using Clock = std::chrono::system_clock;

    explicit Helper_App_Time_Tracking(Manager_Save& owner);

    /// The run starts now.
    void StartTracking();
    /// From the start to now; also logs "Game session time: " and the span as d.hh:mm:ss.fffffff.
    Clock::duration GetSessionUsageTime() const;
    /// Saved play time plus the whole seconds of this run (truncated).
    std::int32_t TotalUsageTimeInSeconds() const;
    /// Folds the whole seconds of this run's time into Playtime; counting goes on from there, so
    /// the fraction of a second left over is kept for the next save.
    void SaveUsageTime();

    /// The span as the platform writes a time span: [d.]hh:mm:ss[.fffffff].
    static std::string FormatSpan(Clock::duration span);
    /// Where "now" comes from; tests set a clock of their own and put back the default with null.
    static void SetNowForTests(std::function<Clock::time_point()> now);

private:
    static Clock::time_point Now();

    Manager_Save& _owner;
    Clock::time_point _start;
};

}  // namespace Vorn::Data
