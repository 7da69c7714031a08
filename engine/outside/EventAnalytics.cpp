/*
 * Keeps what the app has told the analytics service in one process-wide state object and adds
 * accepted events to a list in memory. Each call that reports something is journalled first and
 * only then changes the state, so the journal also shows calls that were dropped or that threw.
 * Both Track overloads copy the current super properties into the stored event, while the User
 * calls merge into one property set shared by the whole process. The state has no lock, so calls
 * must stay on one thread.
 */
#include "engine/outside/EventAnalytics.h"

#include <set>
#include <stdexcept>

#include "engine/outside/Journal.h"

namespace Outside {
namespace {

constexpr const char* kService = "EventAnalytics";

struct State {
    bool Started = false;
    std::string AppId, ServerUrl;
    std::string DistinctId = "standin-distinct-0001";
    std::string DeviceId = "standin-device-0001";
    std::string AccountId;
    unsigned AutoTrack = 0;
    std::string CalibrationServer;
    std::string CalibrationFailure;
    Properties Super;
    Properties User;
    // Holds the keys built in Track(FirstEvent); a key that is in here blocks its event until
    // Reset.
    std::set<std::string> SentFirstChecks;
    std::vector<TrackedEvent> Sent;
};

State& S() {
    static State state;
    return state;
}

const char* ModeName(EventAnalyticsMode m) {
    switch (m) {
        case EventAnalyticsMode::Normal: return "Normal";
        case EventAnalyticsMode::Debug: return "Debug";
        case EventAnalyticsMode::DebugOnly: return "DebugOnly";
    }
    return "";
}

}  // namespace

void EventAnalytics::Start(const std::string& appId, const std::string& serverUrl, EventAnalyticsMode mode) {
    Journal::Record(kService, "Start", {appId, serverUrl, ModeName(mode)});
    S().Started = true;
    S().AppId = appId;
    S().ServerUrl = serverUrl;
}

bool EventAnalytics::IsStarted() { return S().Started; }
std::string EventAnalytics::GetDistinctId() { return S().DistinctId; }
std::string EventAnalytics::GetDeviceId() { return S().DeviceId; }

void EventAnalytics::EnableAutoTrack(AutoTrackEvent events) {
    Journal::Record(kService, "EnableAutoTrack", {std::to_string(static_cast<unsigned>(events))});
    // The flags are OR-ed in, so a later call never switches one off: AppStart (1) followed by
    // AppCrash (16) leaves 17.
    S().AutoTrack |= static_cast<unsigned>(events);
}

void EventAnalytics::CalibrateTimeWithNtp(const std::string& ntpServer) {
    Journal::Record(kService, "CalibrateTimeWithNtp", {ntpServer});
    // The failure stays armed for later calls until the message is set to empty or Reset runs. A
    // failing call leaves the server of the last successful calibration in place.
    if (!S().CalibrationFailure.empty()) throw std::runtime_error(S().CalibrationFailure);
    S().CalibrationServer = ntpServer;
}

Properties EventAnalytics::GetSuperProperties() { return S().Super; }

void EventAnalytics::SetSuperProperties(const Properties& properties) {
    Journal::Record(kService, "SetSuperProperties", {properties.ToJson()});
    S().Super = properties;
}

void EventAnalytics::Track(const std::string& eventName, const Properties& properties) {
    Journal::Record(kService, "Track", {eventName, properties.ToJson()});
    // Super is copied here, so a later SetSuperProperties doesn't alter events already stored.
    S().Sent.push_back({eventName, properties, S().Super, false});
}

void EventAnalytics::Track(const FirstEvent& event) {
    Journal::Record(kService, "TrackFirst", {event.Name, event.EventProperties.ToJson(), event.FirstCheckId});
    // The prefixes keep the two kinds of key apart: an event "win" without an id gives
    // "device:win", while the id "win" gives "id:win". With an id the event name is not part of
    // the key, so two differently named events that share an id count as one.
    const std::string check = event.FirstCheckId.empty() ? "device:" + event.Name : "id:" + event.FirstCheckId;
    // insert reports false in second when the key was already there, which makes the test and the
    // marking a single step.
    if (!S().SentFirstChecks.insert(check).second) return;
    S().Sent.push_back({event.Name, event.EventProperties, S().Super, true});
}

void EventAnalytics::Login(const std::string& accountId) {
    Journal::Record(kService, "Login", {accountId});
    S().AccountId = accountId;
}

void EventAnalytics::UserSet(const Properties& properties) {
    Journal::Record(kService, "UserSet", {properties.ToJson()});
    for (const auto& [key, value] : properties) S().User.Set(key, value);
}

void EventAnalytics::UserSetOnce(const Properties& properties) {
    Journal::Record(kService, "UserSetOnce", {properties.ToJson()});
    for (const auto& [key, value] : properties)
        if (!S().User.Contains(key)) S().User.Set(key, value);
}

void EventAnalytics::UserAdd(const Properties& properties) {
    Journal::Record(kService, "UserAdd", {properties.ToJson()});
    for (const auto& [key, value] : properties) {
        // Values that aren't numbers are skipped, and the rest of the set is still added.
        if (!value.IsNumber()) continue;
        const PropertyValue* old = S().User.Find(key);
        // The sum stays an integer only if both sides are integers, where an absent property
        // counts as one: 2 plus 3 stores 5, but 2 plus 0.5 stores the double 2.5.
        const bool integral = value.IsInteger() && (old == nullptr || old->IsInteger());
        if (integral) S().User.Set(key, (old ? old->AsInteger() : 0) + value.AsInteger());
        else S().User.Set(key, (old ? old->AsDouble() : 0.0) + value.AsDouble());
    }
}

void EventAnalytics::Test::SetDistinctId(const std::string& id) { S().DistinctId = id; }
void EventAnalytics::Test::SetDeviceId(const std::string& id) { S().DeviceId = id; }
void EventAnalytics::Test::FailTimeCalibration(const std::string& message) { S().CalibrationFailure = message; }
std::vector<TrackedEvent> EventAnalytics::Test::SentEvents() { return S().Sent; }
Properties EventAnalytics::Test::UserProperties() { return S().User; }
std::string EventAnalytics::Test::AccountId() { return S().AccountId; }
unsigned EventAnalytics::Test::AutoTrackEvents() { return S().AutoTrack; }
std::string EventAnalytics::Test::CalibrationServer() { return S().CalibrationServer; }

// Also forgets the first-event keys, so an event that was blocked before can be sent again.
void EventAnalytics::Reset() { S() = State{}; }

}  // namespace Outside
