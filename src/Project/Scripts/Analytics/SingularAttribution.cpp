/*
 * Passes what the attribution SDK reports on to the event analytics: Awake registers two
 * callbacks, the device attribution is logged pair by pair and then tracked as one event, and a
 * resolved link leaves just a log line.
 */
#include "Project/Scripts/Analytics/SingularAttribution.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/outside/EventAnalytics.h"

namespace Vorn::Analytics {

void SingularAttribution::Awake() {
    // The SDK can hold the callbacks longer than this component lives, so they capture a handle
    // and do nothing once it yields null.
    Engine::Handle<SingularAttribution> self(this);
    Outside::Attribution::SetDeviceAttributionHandler([self](const Outside::Properties& attribution) {
        if (auto* s = self.Get()) s->OnSingularDeviceAttributionCallback(attribution);
    });
    Outside::Attribution::SetLinkHandler([self](const Outside::AttributionLinkParameters& link) {
        if (auto* s = self.Get()) s->OnSingularLinkResolved(link);
    });
}

void SingularAttribution::OnSingularDeviceAttributionCallback(const Outside::Properties& attribution) {
    for (const auto& [key, value] : attribution)
        Engine::Log::Info("final OnSingularDeviceAttributionCallback Key: " + key + ", Value: " + value.AsString());
    // Straight to the service: this event carries no refreshed super properties.
    Outside::EventAnalytics::Track("singularDeviceAttribution", attribution);
}

void SingularAttribution::OnSingularLinkResolved(const Outside::AttributionLinkParameters& /*link*/) {
    Engine::Log::Info("OnSingularLinkResolved");
}

}  // namespace Vorn::Analytics
