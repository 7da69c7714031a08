#pragma once

#include "engine/core/Component.h"
#include "engine/outside/Attribution.h"

namespace Vorn::Analytics {

/// Hands the attribution SDK's device attribution to the event analytics, as it comes.
class SingularAttribution : public Engine::Clonable<SingularAttribution> {
public:
    SingularAttribution() = default;
    SingularAttribution(const SingularAttribution& other) = default;

    void OnSingularDeviceAttributionCallback(const Outside::Properties& attribution);
    void OnSingularLinkResolved(const Outside::AttributionLinkParameters& link);

protected:
    void Awake() override;
};

}  // namespace Vorn::Analytics
