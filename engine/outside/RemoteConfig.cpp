/*
 * Answers configuration reads from an in-memory map and plays fetching and activation as Scheduler
 * tasks that end in a callback. The two share one flag: a successful fetch raises it and the next
 * activation consumes it. Neither touches the values, so a newly set value is readable at once.
 */
#include "engine/outside/RemoteConfig.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "RemoteConfig";
constexpr double kFetchDelay = 0.3;

struct State {
    std::map<std::string, std::string> Values;
    std::string ReadFailure;
    bool FetchSucceeds = true;
    LastFetchStatus Status = LastFetchStatus::Pending;
    bool FetchedSinceActivate = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

ConfigValue RemoteConfig::GetValue(const std::string& key) {
    Journal::Record(kService, "GetValue", {key});
    // The read is journaled before this check, so failed reads show up too.
    if (!S().ReadFailure.empty()) throw std::runtime_error(S().ReadFailure);
    const auto it = S().Values.find(key);
    if (it == S().Values.end()) return {};
    return {it->second, ConfigValueSource::RemoteValue};
}

void RemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void()> onDone) {
    Journal::Record(kService, "Fetch", {NumberText(cacheExpirationSeconds)});
    // FetchSucceeds is read when the task runs, so a change made during the delay still decides
    // the outcome. State is updated before onDone, which can therefore query the new status.
    Scheduler::After(kFetchDelay, [onDone = std::move(onDone)] {
        S().Status = S().FetchSucceeds ? LastFetchStatus::Success : LastFetchStatus::Failure;
        S().FetchedSinceActivate = S().FetchSucceeds;
        Journal::RecordCallback(kService, "FetchDone", {S().FetchSucceeds ? "Success" : "Failure"});
        if (onDone) onDone();
    });
}

LastFetchStatus RemoteConfig::GetLastFetchStatus() { return S().Status; }

void RemoteConfig::Activate(std::function<void(bool)> onDone) {
    Journal::Record(kService, "Activate");
    Scheduler::After(0, [onDone = std::move(onDone)] {
        // Reads and clears in one step: after one successful fetch, the first activation reports
        // true and a second one false.
        const bool activated = std::exchange(S().FetchedSinceActivate, false);
        Journal::RecordCallback(kService, "ActivateDone", {activated ? "true" : "false"});
        if (onDone) onDone(activated);
    });
}

void RemoteConfig::Test::SetValue(const std::string& key, const std::string& value) { S().Values[key] = value; }
void RemoteConfig::Test::ClearValues() { S().Values.clear(); }
void RemoteConfig::Test::FailReads(const std::string& message) { S().ReadFailure = message; }
void RemoteConfig::Test::SetFetchSucceeds(bool succeeds) { S().FetchSucceeds = succeeds; }

void RemoteConfig::Reset() { S() = State{}; }

}  // namespace Outside
