#pragma once

#include <cstdint>

#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Vorn::Infrastructure {

/// The loading scene's service starter; its object survives the scene change.
class Controller_Initialize_Services : public Engine::Clonable<Controller_Initialize_Services> {
public:
    Controller_Initialize_Services() = default;
    Controller_Initialize_Services(const Controller_Initialize_Services& other) = default;

    /// Starts the service start-up and returns at its first wait.
    void Init();

    /// 1 when this launch created the save record, else 0; sent with each technical event.
    std::int32_t firstStart = 0;
    /// The starter's own event log, for its technical events.
    Analytics::Handler_Firebase_Analytics firebaseAnalyticsHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<> InitializeServices();
    void OnMaxSdkInitialized();
    void OnAmazonInitialized();

    std::uint64_t _sdkInitializedId = 0;
    bool _subscribed = false;
    /// The ad SDK is started twice and reports ready each time; its step is logged once.
    bool _maxSdkInitializedLogged = false;
};

}  // namespace Vorn::Infrastructure
