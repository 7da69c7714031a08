/*
 * Journals analytics calls and keeps their effects in one process-wide state, which the Test
 * functions read back. Tests also use it to choose outcomes: the dependency status handed to a
 * later callback, or a failure for the next event. The Test functions and Reset touch the state
 * directly and leave no journal entry, so the journal shows only what the calling code did.
 */
#include "engine/outside/AppAnalytics.h"

#include <stdexcept>
#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "AppAnalytics";
constexpr double kDependencyCheckDelay = 0.1;

struct State {
    DependencyStatus Status = DependencyStatus::Available;
    // Empty means no failure is waiting, so the message doubles as the flag.
    std::string NextEventFailure;
    bool CollectionEnabled = false;
    double SessionTimeout = 1800;
    std::map<std::string, std::string> UserProperties;
    std::vector<LoggedAnalyticsEvent> Events;
};

// Built on first use, so calls made during static initialisation elsewhere still find a
// constructed state.
State& S() {
    static State state;
    return state;
}

}  // namespace

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new status lacks its name.
    return "";
}

std::string AnalyticsParameter::ValueText() const {
    if (const auto* s = std::get_if<std::string>(&Value)) return *s;
    if (const auto* d = std::get_if<double>(&Value)) return NumberText(*d);
    // The integer is the one alternative left once string and double are ruled out.
    return std::to_string(std::get<std::int64_t>(Value));
}

void AppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    Journal::Record(kService, "CheckAndFixDependencies");
    Scheduler::After(kDependencyCheckDelay, [onDone = std::move(onDone)] {
        // Read when the callback fires, not when the check was asked for, so a status set in
        // between is the one reported.
        const DependencyStatus status = S().Status;
        Journal::RecordCallback(kService, "DependencyCheckDone", {ToString(status)});
        if (onDone) onDone(status);
    });
}

std::string AppAnalytics::DefaultAppName() {
    Journal::Record(kService, "DefaultApp");
    return "[DEFAULT]";
}

void AppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Journal::Record(kService, "SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
    S().CollectionEnabled = enabled;
}

void AppAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Journal::Record(kService, "SetUserProperty", {name, value});
    // A repeated name overwrites the earlier value, while the journal keeps both calls.
    S().UserProperties[name] = value;
}

void AppAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::string> args{name};
    for (const AnalyticsParameter& p : parameters) args.push_back(p.Name + "=" + p.ValueText());
    Journal::Record(kService, "LogEvent", std::move(args));
    // The attempt is already journalled here, but a failing event never reaches Events.
    if (!S().NextEventFailure.empty()) {
        // Taking the message out clears it before the throw, so exactly one event fails and the
        // following one is stored again.
        const std::string message = std::exchange(S().NextEventFailure, {});
        throw std::runtime_error(message);
    }
    S().Events.push_back({name, parameters});
}

void AppAnalytics::SetSessionTimeoutDuration(double seconds) {
    Journal::Record(kService, "SetSessionTimeoutDuration", {NumberText(seconds)});
    S().SessionTimeout = seconds;
}

void AppAnalytics::Test::SetDependencyStatus(DependencyStatus status) { S().Status = status; }
void AppAnalytics::Test::FailNextEvent(const std::string& message) { S().NextEventFailure = message; }
std::vector<LoggedAnalyticsEvent> AppAnalytics::Test::LoggedEvents() { return S().Events; }
std::map<std::string, std::string> AppAnalytics::Test::UserProperties() { return S().UserProperties; }
bool AppAnalytics::Test::IsCollectionEnabled() { return S().CollectionEnabled; }
double AppAnalytics::Test::SessionTimeoutSeconds() { return S().SessionTimeout; }

void AppAnalytics::Reset() { S() = State{}; }

}  // namespace Outside
