#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Outside {

/// Outcome of the suite's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
/// The status's name, as logs show it ("Available", "UnavailableMissing", ...).
std::string ToString(DependencyStatus status);

/// A typed event parameter of the app-analytics service.
struct AnalyticsParameter {
    AnalyticsParameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value) : Name(std::move(name)), Value(std::string(value)) {}
    AnalyticsParameter(std::string name, double value) : Name(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, std::int64_t value) : Name(std::move(name)), Value(value) {}

    std::string Name;
    std::variant<std::string, double, std::int64_t> Value;

    /// The value as text (numbers in the "C" locale).
    std::string ValueText() const;
};

struct LoggedAnalyticsEvent {
    std::string Name;
    std::vector<AnalyticsParameter> Parameters;
};

/// Stand-in of the mobile backend suite's app analytics (with its dependency
/// check). Main thread only. Remote configuration, push messaging and
/// installation ids are `RemoteConfig`, `PushMessaging` and `Installations`.
class AppAnalytics {
public:
    /// Answers on the main thread after 0.1 s (a later `Tick`).
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone);
    /// The suite's default app; "[DEFAULT]".
    static std::string DefaultAppName();
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserProperty(const std::string& name, const std::string& value);
    /// Throws std::runtime_error when a test made the next event fail.
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    static void SetSessionTimeoutDuration(double seconds);

    struct Test {
        static void SetDependencyStatus(DependencyStatus status);
        static void FailNextEvent(const std::string& message);
        static std::vector<LoggedAnalyticsEvent> LoggedEvents();
        static std::map<std::string, std::string> UserProperties();
        static bool IsCollectionEnabled();
        static double SessionTimeoutSeconds();
    };

    static void Reset();
};

}  // namespace Outside
