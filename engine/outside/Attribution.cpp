/*
 * Journals attribution calls and stores users, events and revenues in one process-wide state for
 * tests to inspect. The flow back to the game runs through two handler slots: a Test function
 * journals the delivery, then calls whichever handler is set at that moment. Nothing is queued, so
 * a handler set after a delivery doesn't see it. Initialisation is only a flag here; the other
 * calls work without it.
 */
#include "engine/outside/Attribution.h"

#include <utility>

#include "engine/outside/Journal.h"

namespace Outside {
namespace {

constexpr const char* kService = "Attribution";

struct State {
    std::string CustomUserId;
    bool Initialised = false;
    std::vector<AttributionEvent> Events;
    std::vector<AttributionAdRevenue> Revenues;
    std::function<void(const Properties&)> AttributionHandler;
    std::function<void(const AttributionLinkParameters&)> LinkHandler;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Attribution::SetCustomUserId(const std::string& userId) {
    Journal::Record(kService, "SetCustomUserId", {userId});
    S().CustomUserId = userId;
}

void Attribution::Initialize() {
    Journal::Record(kService, "Initialize");
    S().Initialised = true;
}

bool Attribution::IsInitialized() { return S().Initialised; }

void Attribution::Event(const std::string& name) {
    Journal::Record(kService, "Event", {name});
    // nullopt marks an event sent without a value, which stays distinct from one sent with 0.
    S().Events.push_back({name, std::nullopt, {}});
}

void Attribution::Event(const std::string& name, double value) {
    Journal::Record(kService, "Event", {name, NumberText(value)});
    S().Events.push_back({name, value, {}});
}

void Attribution::Event(const std::string& name, const Properties& attributes) {
    Journal::Record(kService, "Event", {name, attributes.ToJson()});
    S().Events.push_back({name, std::nullopt, attributes});
}

void Attribution::AdRevenue(const AttributionAdRevenue& revenue) {
    Journal::Record(kService, "AdRevenue", {revenue.Network, revenue.Currency, NumberText(revenue.Revenue)});
    S().Revenues.push_back(revenue);
}

void Attribution::SetDeviceAttributionHandler(std::function<void(const Properties&)> handler) {
    Journal::Record(kService, "SetDeviceAttributionHandler");
    // An empty function clears the slot, and later deliveries are then journalled but go nowhere.
    S().AttributionHandler = std::move(handler);
}

void Attribution::SetLinkHandler(std::function<void(const AttributionLinkParameters&)> handler) {
    Journal::Record(kService, "SetLinkHandler");
    S().LinkHandler = std::move(handler);
}

void Attribution::Test::DeliverAttribution(const Properties& attribution) {
    Journal::RecordCallback(kService, "DeviceAttribution", {attribution.ToJson()});
    // Calls a copy, so a handler that replaces itself or calls Reset doesn't destroy the function
    // that is still running.
    if (const auto handler = S().AttributionHandler) handler(attribution);
}

void Attribution::Test::ResolveLink(const AttributionLinkParameters& link) {
    Journal::RecordCallback(kService, "LinkResolved",
                            {link.Deeplink, link.Passthrough, link.IsDeferred ? "true" : "false"});
    // Copied for the same reason as the attribution handler.
    if (const auto handler = S().LinkHandler) handler(link);
}

std::vector<AttributionEvent> Attribution::Test::Events() { return S().Events; }
std::vector<AttributionAdRevenue> Attribution::Test::Revenues() { return S().Revenues; }
std::string Attribution::Test::CustomUserId() { return S().CustomUserId; }

// Drops both handlers too, so they must be set again before the next delivery.
void Attribution::Reset() { S() = State{}; }

}  // namespace Outside
