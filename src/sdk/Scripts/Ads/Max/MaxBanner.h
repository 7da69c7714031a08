/*
 * Adapts a banner and an app-open unit to the ad-mediation SDK. Each class holds its own SDK
 * subscriptions and clears them when it is destroyed, so the handlers it registered there do not
 * outlive it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/Scripts/Ads/BannerAd.h"
#include "sdk/Scripts/Ads/Max/Subscriptions_Ad_Sdk.h"

namespace VESTRA::Ads::Max {

/// The banner unit on the ad-mediation SDK, created at the bottom centre.
class MaxBanner : public BannerAd {
public:
    explicit MaxBanner(std::string adUnit);
    ~MaxBanner() override { _subscriptions.Clear(); }

    using BannerAd::Show;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    // Ignores its argument, so a call leaves this unit unchanged.
    void SetAmazonBanner(const std::string&) {}

private:
    void CreateBanner(const std::string& unit);

    std::int64_t _adRequestStartTime = 0;
    Subscriptions_Ad_Sdk _subscriptions;
};

/// The app-open unit on the ad-mediation SDK.
class MaxAOAd : public AOAd {
public:
    MaxAOAd(std::string adUnit, bool autoFetch);
    // Clearing in the destructor body unsubscribes while the other members are still alive.
    ~MaxAOAd() override { _subscriptions.Clear(); }

    void Request() override;
    void Show() override;
    using AOAd::Show;
    bool IsLoaded() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    std::int64_t _adRequestStartTime = 0;
    Subscriptions_Ad_Sdk _subscriptions;
};

}  // namespace VESTRA::Ads::Max
