/*
 * Measures foreground time as unscaled time minus background time, and compares it with the mark
 * left by the last report. A split changes the number and id held by the analytics component; a
 * report sends the elapsed seconds and moves the mark. Pauses report too, so they restart the
 * count.
 */
#include "sdk/Scripts/Analytics/Counter_Session.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Analytics/Snowflake.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"

namespace VESTRA::Analytics {

std::int64_t Counter_Session::GetNewSession() { return Snowflake::Instance().Generate(); }

float Counter_Session::TotalSeconds() const {
    // A negative background sum, possible after the wall clock was set back, counts as 0.
    return static_cast<float>(Engine::Time::UnscaledTime() -
                              static_cast<double>(std::max<std::int64_t>(_timeSpentInBackground, 0)));
}

void Counter_Session::Run() {
    // With the last report at 600 s, the split comes at 2400 s.
    if (Elapsed() < _maxSessionDurationSeconds) return;
    Split();
    Analytics_VESTRA::TellConversionTrackerOfSessionChange();
    // Moves the mark; otherwise the next check would split again.
    SendSession();
}

void Counter_Session::OnApplicationResignOrPause() {
    if (Elapsed() >= _maxSessionDurationSeconds) Split();
    SendSession();
}

void Counter_Session::Split() {
    auto* analytics = Analytics_VESTRA::Instance();
    const int number = analytics->UserData().AmountSession();
    Core::Log::Instance().Debug(
        "We just switched to a new session. From " + std::to_string(number) + " to " + std::to_string(number + 1),
        "Run");
    analytics->IncreaseSessionNumber();
    analytics->SetSessionId(GetNewSession());
}

void Counter_Session::SendSession() {
    // Read once, so no time is lost between the report and the mark.
    const float total = TotalSeconds();
    const float seconds = total - _lastSessionSentTime;
    _lastSessionSentTime = total;
    Core::Log::Instance().Debug(
        "You played for " + Internal::Utils::InvariantText(seconds) + " seconds since the last time whilst spending " +
            std::to_string(std::max<std::int64_t>(_timeSpentInBackground, 0)) + " seconds in background. Nice!",
        "SendSession");
    Analytics_VESTRA::Instance()->LogEvent_Session_Disrupt(seconds);
}

}  // namespace VESTRA::Analytics
