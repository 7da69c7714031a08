#pragma once

#include <cstdint>

namespace VESTRA::Analytics {

/// Splits a long foreground period into sessions: once 1800 s of foreground time have passed since
/// the last session report, the session number grows and a new session id is taken. Every report
/// ("session_disrupt") carries the foreground seconds since the previous one. Background periods
/// are left out of the foreground time.
class Counter_Session {
public:
    static constexpr float kMaxSessionDurationSeconds = 1800.0f;

    /// A new session id.
    std::int64_t GetNewSession();
    /// Unscaled seconds since start minus the time spent in background.
    float TotalSeconds() const;
    /// Adds a background period (whole seconds).
    void SetTimeSpentInBackground(std::int64_t seconds) { _timeSpentInBackground += seconds; }
    std::int64_t TimeSpentInBackground() const { return _timeSpentInBackground; }
    /// Splits the session when its time is up (the conversion tracker is told).
    void Check() { Run(); }
    /// At a pause: a session report, after a split when the time is up (the tracker is not told).
    void OnApplicationResignOrPause();
    /// Reports the foreground seconds since the last report.
    void SendSession();

private:
    void Run();
    float Elapsed() const { return TotalSeconds() - _lastSessionSentTime; }
    void Split();

    float _lastSessionSentTime = 0.0f;
    float _maxSessionDurationSeconds = kMaxSessionDurationSeconds;
    std::int64_t _timeSpentInBackground = 0;
};

}  // namespace VESTRA::Analytics
