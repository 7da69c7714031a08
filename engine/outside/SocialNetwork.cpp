/*
 * Simulates start-up, activation and event logging of a social SDK on top of one static State.
 * Init schedules its answer, which updates the initialised flag and then runs the caller's
 * callback, so the callback can read the outcome from IsInitialized. The tracking, activation and
 * event calls take effect at once.
 */
#include "engine/outside/SocialNetwork.h"

#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "SocialNetwork";
constexpr double kInitialisationDelay = 0.1;

struct State {
    bool Initialised = false;
    bool InitFails = false;
    bool AdvertiserTracking = false;
    bool LimitEventUsage = false;
    int Activations = 0;
    std::vector<SocialAppEvent> Events;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void SocialNetwork::Init(std::function<void()> onInitComplete) {
    Journal::Record(kService, "Init");
    Scheduler::After(kInitialisationDelay, [onInitComplete = std::move(onInitComplete)] {
        // InitFails is read when the answer is due, so a test may still set it after calling Init.
        // Once initialised, the flag stays true even if a later Init is told to fail.
        S().Initialised = S().Initialised || !S().InitFails;
        Journal::RecordCallback(kService, "InitComplete", {S().Initialised ? "true" : "false"});
        if (onInitComplete) onInitComplete();
    });
}

bool SocialNetwork::IsInitialized() { return S().Initialised; }

void SocialNetwork::ActivateApp() {
    Journal::Record(kService, "ActivateApp");
    // An activation before initialisation is journalled but not counted.
    if (S().Initialised) ++S().Activations;
}

void SocialNetwork::SetAdvertiserTrackingEnabled(bool enabled) {
    Journal::Record(kService, "SetAdvertiserTrackingEnabled", {enabled ? "true" : "false"});
    S().AdvertiserTracking = enabled;
}

void SocialNetwork::SetLimitEventUsage(bool limited) {
    Journal::Record(kService, "SetLimitEventUsage", {limited ? "true" : "false"});
    S().LimitEventUsage = limited;
}

void SocialNetwork::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                const Properties& parameters) {
    Journal::Record(kService, "LogAppEvent",
                    {name, valueToSum ? NumberText(*valueToSum) : "none", parameters.ToJson()});
    // Events are stored whether or not initialisation has finished, so AppEvents shows early ones
    // too.
    S().Events.push_back({name, valueToSum, parameters});
}

void SocialNetwork::Test::SetInitialisationFails(bool fails) { S().InitFails = fails; }
std::vector<SocialAppEvent> SocialNetwork::Test::AppEvents() { return S().Events; }
int SocialNetwork::Test::ActivationCount() { return S().Activations; }
bool SocialNetwork::Test::IsAdvertiserTrackingEnabled() { return S().AdvertiserTracking; }
bool SocialNetwork::Test::IsEventUsageLimited() { return S().LimitEventUsage; }

void SocialNetwork::Reset() { S() = State{}; }

}  // namespace Outside
