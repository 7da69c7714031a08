#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace VESTRA::Ads {

/// One ad unit between the ad facade and the ad-mediation SDK: its id, its loaded flag, and the
/// reload back-off of ln(failures + 1) seconds of game time after failed loads (no cap). A unit has
/// at most one pending reload. Main thread only; the back-off runs on the SDK's routine runner.
class AdBase {
public:
    AdBase(std::string adUnit, bool autoFetch);
    virtual ~AdBase();
    AdBase(const AdBase&) = delete;
    AdBase& operator=(const AdBase&) = delete;

    Engine::Event<> OnAdLoaded;
    Engine::Event<> OnAdFailed;
    /// Placement of the last show.
    std::string LastPlacement = "level_replay";

    virtual void Show(const std::string& placement) = 0;
    virtual void Request() = 0;

    // back-off
    /// Requests after ln(retries + 1) s; nothing when a reload is already pending.
    void StartBackoff();
    /// Drops the pending reload and the failure count.
    void ResetBackoff();
    /// The delay the next StartBackoff waits.
    float BackoffSeconds() const;
    bool IsBackoffPending() const;
    int RetryCount() const { return _retryCount; }
    const std::string& AdUnit() const { return _adUnit; }

protected:
    Engine::Routine Backoff(float seconds);
    /// DebugLog of every format does nothing.
    void DebugLog(const std::string&) {}

    bool _autoFetch;
    std::string _adUnit;
    bool _isLoaded = false;
    int _retryCount = 0;
    Engine::RoutineHandle _runner;
};

}  // namespace VESTRA::Ads
