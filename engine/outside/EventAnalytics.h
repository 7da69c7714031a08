#pragma once

#include <string>
#include <vector>

#include "engine/outside/Properties.h"

namespace Outside {

/// Automatic lifecycle events of the event-analytics SDK (flags, combinable).
enum class AutoTrackEvent : unsigned {
    None = 0,
    AppStart = 1u << 0,
    AppEnd = 1u << 1,
    AppCrash = 1u << 4,
    AppInstall = 1u << 5,
};
constexpr AutoTrackEvent operator|(AutoTrackEvent a, AutoTrackEvent b) {
    return static_cast<AutoTrackEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class EventAnalyticsMode { Normal, Debug, DebugOnly };

/// An event the service sends only once per check id (an empty id: once per device).
struct FirstEvent {
    std::string Name;
    Properties EventProperties;
    std::string FirstCheckId;
};

/// One event the service accepted: its own properties and the super
/// properties as they were when it was tracked.
struct TrackedEvent {
    std::string Name;
    Properties EventProperties;
    Properties SuperProperties;
    bool IsFirstEvent = false;
};

/// Stand-in of the event-analytics SDK. Main thread only.
class EventAnalytics {
public:
    /// The app id is an identifier and is recorded as it is.
    static void Start(const std::string& appId, const std::string& serverUrl,
                      EventAnalyticsMode mode = EventAnalyticsMode::Normal);
    static bool IsStarted();
    static std::string GetDistinctId();
    static std::string GetDeviceId();
    /// Adds the given automatic events (a later call adds more).
    static void EnableAutoTrack(AutoTrackEvent events);
    /// Throws std::runtime_error when the time server cannot be reached.
    static void CalibrateTimeWithNtp(const std::string& ntpServer);

    static Properties GetSuperProperties();
    /// Replaces the super properties with these.
    static void SetSuperProperties(const Properties& properties);

    static void Track(const std::string& eventName, const Properties& properties = {});
    /// Sent once per check id; a repeated one is recorded but not sent.
    static void Track(const FirstEvent& event);
    static void Login(const std::string& accountId);

    static void UserSet(const Properties& properties);
    /// Sets only the properties that have no value yet.
    static void UserSetOnce(const Properties& properties);
    /// Adds the numbers to the numeric properties (absent ones count as 0).
    static void UserAdd(const Properties& properties);

    struct Test {
        static void SetDistinctId(const std::string& id);
        static void SetDeviceId(const std::string& id);
        /// A non-empty message makes every calibration fail with it.
        static void FailTimeCalibration(const std::string& message);
        static std::vector<TrackedEvent> SentEvents();
        static Properties UserProperties();
        static std::string AccountId();
        static unsigned AutoTrackEvents();
        static std::string CalibrationServer();
    };

    static void Reset();
};

}  // namespace Outside
