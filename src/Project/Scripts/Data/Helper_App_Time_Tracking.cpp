/*
 * Measures play time as the distance from a movable start point to now and folds it into the
 * owner's record in whole seconds. Folding moves the start point forward by the amount added, so a
 * second is not counted twice. The source of "now" is shared by all trackers and can be replaced.
 */
#include "Project/Scripts/Data/Helper_App_Time_Tracking.h"

#include <cstdio>

#include "Project/Scripts/Data/Manager_Save.h"
#include "engine/core/Log.h"

namespace Vorn::Data {

namespace {

// An empty function means the system clock. The static lives inside the function, so it is
// constructed on first use, whatever the start-up order of other statics.
std::function<Helper_App_Time_Tracking::Clock::time_point()>& NowSource() {
    static std::function<Helper_App_Time_Tracking::Clock::time_point()> source;
    return source;
}

}  // namespace

Helper_App_Time_Tracking::Helper_App_Time_Tracking(Manager_Save& owner) : _owner(owner), _start(Now()) {}

Helper_App_Time_Tracking::Clock::time_point Helper_App_Time_Tracking::Now() {
    return NowSource() ? NowSource()() : Clock::now();
}

void Helper_App_Time_Tracking::SetNowForTests(std::function<Clock::time_point()> now) { NowSource() = std::move(now); }

void Helper_App_Time_Tracking::StartTracking() { _start = Now(); }

Helper_App_Time_Tracking::Clock::duration Helper_App_Time_Tracking::GetSessionUsageTime() const {
    const auto span = Now() - _start;
    Engine::Log::Info("Game session time: " + FormatSpan(span));
    return span;
}

// Changes nothing: Playtime holds what was folded in so far, and the span covers only the time
// since then.
std::int32_t Helper_App_Time_Tracking::TotalUsageTimeInSeconds() const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(GetSessionUsageTime()).count();
    return _owner.UserData().Playtime + static_cast<std::int32_t>(seconds);
}

void Helper_App_Time_Tracking::SaveUsageTime() {
    // Example: a save 10.7 s after the start adds 10 and moves the start to 10.0 s; a save at 11.2
    // s then adds 1, for 11 in total.
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(GetSessionUsageTime());
    _owner.UserData().Playtime += static_cast<std::int32_t>(whole.count());
    // Saves come often; the part of a second not folded in counts towards the next one.
    _start += whole;
}

// Example: 93,784.5 s gives "1.02:03:04.5000000".
std::string Helper_App_Time_Tracking::FormatSpan(Clock::duration span) {
    using namespace std::chrono;
    // Time spans count in 100 ns ticks.
    std::int64_t ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(span).count();
    std::string text;
    // The system clock can be set back between two readings, so a span can be negative; the sign
    // is written once and the rest works on the magnitude.
    if (ticks < 0) {
        text += '-';
        ticks = -ticks;
    }
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    const std::int64_t fraction = ticks % kTicksPerSecond;
    std::int64_t seconds = ticks / kTicksPerSecond;
    const std::int64_t days = seconds / 86400;
    seconds %= 86400;
    char buffer[64];
    if (days > 0) text += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    text += buffer;
    if (fraction > 0) {
        // Padded to seven digits because the fraction counts ticks: a single tick must read
        // .0000001, not .1.
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

}  // namespace Vorn::Data
