#pragma once

#include <optional>
#include <string>

#include "Plugins/KQ/Runtime/DateTime.h"
#include "engine/core/Task.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/Properties.h"

namespace Vorn::Analytics {

/// The static bridge to the four outside analytics services: the app analytics of the backend
/// suite, the event analytics, the attribution SDK and the social network's SDK. Every send path
/// writes its log line first. Main thread only: the two shared maps are refilled by each report
/// without a lock, and the deferred send copies its map before it waits.
class AnalyticsController {
public:
    using Map = Outside::Properties;

    // shared state
    /// Refilled for each report of the player-lifecycle analytics and the device activation.
    static inline Map Parameters;
    /// Refilled by the three ad-revenue reports only.
    static inline Map parameters;
    /// True once the app-analytics suite passed its dependency check; never goes back.
    static inline bool isInitialized_Firebase = false;

    // saved keys
    static constexpr const char* KeyTroasCache = "DrovikTroasCache";
    static constexpr const char* KeyAdCashEarnings = "AdCashEarnings";
    static constexpr const char* KeyApplePermission = "ApplePermission_ATE";

    // parameter maps
    /// Empties the map, then puts "device_id", "APP_VERSION" and "IS_DEBUG" = false.
    static void ClearParameters(Map& map);
    static void ClearParametersBase(Map& map) { ClearParameters(map); }
    static void AddParameter(Map& map, const std::string& key, Outside::PropertyValue value);
    static std::optional<Map> CloneParameters(const Map* map);

    // start
    static void Init_Firebase();
    static void Init_ThinkingAnalytics();
    static void Init_Facebook();
    static void InitActivateApp();
    static void SetCommonParameters_Firebase() {}
    static void SetupSuperProperties();
    static void SetSuperPropertiesFromLogin(const std::string& uid);

    // app analytics
    /// The send path of the rest of the game: sent now when the suite is ready, else held.
    static void LogEvent(const std::string& name, const Map* map);
    /// Sends now, without waiting for the suite.
    static void LogAppEvent_Firebase(const std::string& name, const Map* map);
    /// Copies the map at once, waits frame by frame for the suite, then sends the copy.
    static Engine::Task<> AsyncLogEvent_Firebase_Clone(const std::string& name, const Map* map);

    // event analytics
    static void LogAppEvent_Ta(const std::string& name, const Map& map);
    static void LogAppEvent_Ta_Once(const std::string& name, const Map& map, const std::string& firstCheckId);
    static void LogAppEvent_Ta_UserSet(const Map& map, bool once);
    static void LogAppEvent_Ta_UserAdd(const Map& map);
    static void LogAppEvent_Ta_Login(const std::string& uid, const Map& map, bool isFirstLogin);
    static void LogAppEvent_Ta_FirstLaunch();
    static void LogDeviceActiviate();

    // ad revenue of one paid impression, in this order
    static void LogEvent_AdValue(const Outside::AdInfo& impression, const std::string& adNetwork);
    static void LogEvent_tROAS(const Outside::AdInfo& impression);
    static void LogAppEvent_Ta_AdValue(const Outside::AdInfo& impression, const std::string& adUnitId);

    // helpers shared with the player-lifecycle analytics
    /// The date rule of the user properties: UTC now plus (8 minus the whole hours of the local
    /// standard offset) hours.
    static KQ::DateTime T8();
    /// A date-time as the analytics services take it: "yyyy-MM-dd HH:mm:ss.fff".
    static std::string DateText(const KQ::DateTime& time);
    /// The build number, or "" with the error line when it cannot be read.
    static std::string BuildNumberOrEmpty();
    /// App-analytics events are sent on the phone platforms only; elsewhere they are only logged.
    static bool IsMobilePlatform();
    /// A float widened by its shortest decimal text (0.99f gives 0.99, not 0.9900000095).
    static double FloatValue(float value);

    /// The state of a process that has not started the services. For tests.
    static void Reset();
};

}  // namespace Vorn::Analytics
