#pragma once

#include <cstdint>
#include <string>

#include "sdk/Scripts/Ads/Ad_Interstitial.h"
#include "sdk/Scripts/Ads/Max/Subscriptions_Ad_Sdk.h"

namespace VESTRA::Ads::Max {

/// The interstitial unit on the ad-mediation SDK: requests carry the Ravlo ceilings, loads report
/// their time to the SDK analytics, and the video-ad events go to the game's event log.
class Interstitial_Max : public Ad_Interstitial {
public:
    Interstitial_Max(std::string adUnit, bool autoFetch);
    ~Interstitial_Max() override;

    void Show(const std::string& placement) override;
    void Request() override;
    bool IsLoaded() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    std::int64_t _adRequestStartTime = 0;
    bool _shown = false;
    bool isFirstInterstitialRequest = true;
    Subscriptions_Ad_Sdk _subscriptions;
};

}  // namespace VESTRA::Ads::Max
