#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/outside/AdMediation.h"
#include "sdk/Scripts/Ads/Ad_Interstitial.h"
#include "sdk/Scripts/Ads/BannerAd.h"
#include "sdk/Scripts/Ads/Conditions_Ad.h"
#include "sdk/Scripts/Ads/Config_Media_Source.h"
#include "sdk/Scripts/Ads/Gate_Interstitial.h"
#include "sdk/Scripts/Ads/RewardedAd.h"
#include "sdk/Scripts/Core/Singleton_Auto.h"
#include "sdk/Scripts/Core/VESTRA.h"

namespace VESTRA::Core {

/// The SDK's ad facade over the ad-mediation SDK: it starts the SDK with the interstitial and
/// rewarded units, owns one wrapper per format, decides whether an interstitial may show for a
/// placement (the interstitial gate), shows rewarded videos with a 5000 ms cooldown, and reports
/// every paid impression to the SDK analytics and then to whoever listens (the game's analytics).
/// Main thread only.
class VESTRAAds : public Singleton_Auto<VESTRAAds> {
public:
    enum class MediationMode : int { MoPub = 0, Admob = 1 };

    /// Milliseconds between two rewarded shows.
    static constexpr std::int64_t kRewardedCooldownMs = 5000;
    /// Seconds of game time before the app-open placement shows its interstitial.
    static constexpr const char* kAppOpenDelayKey = "app_open_ads_splash_delay";

    Engine::Event<> AdsRequested;
    Engine::Event<> OnBeforeInterstitialShown;
    Engine::Event<> OnBeforeRewardedShown;
    /// Never raised; the game's service starter adds and removes a handler.
    Engine::Event<> OnAmazonInitialized;
    /// Every paid impression, after the SDK's own records of it: the ad unit id and the ad info.
    Engine::Event<const std::string&, const Outside::AdInfo&> OnAdRevenuePaid;
    /// An ad seen to its end: the placement and "Interstitial" (at its close) or "Rewarded" (when
    /// its reward was earned).
    Engine::Event<const std::string&, const std::string&> OnAdWatched;

    /// Starts the ad-mediation SDK; the units are created when it reports ready.
    void Init(MediationMode mode);

    // interstitials
    /// Shows an interstitial when every gate step allows it. `onComplete` (may be empty) runs
    /// exactly once: before this returns when the gate refuses, else when the shown ad closed or
    /// failed to display. `ignoreConditions` has no effect.
    void TryShowInterstitial(const std::string& adsPlacement, std::function<void()> onComplete,
                             bool ignoreConditions = false, bool isAppOpen = false);
    /// The placement list test alone.
    bool CanShowInterstitial(const std::string& placement);
    bool IsInterstitialAvailable();
    bool IsInterstitialShowing();

    // rewarded
    bool CanShowRewardVideo();
    /// `onComplete` receives whether the reward was earned.
    void ShowRewardedVideo(const std::string& adsPlacement, std::function<void(bool)> onComplete,
                           const std::string& rewardedPlace);
    bool IsRewardedLoaded(bool logMissedOpportunity);
    bool IsRewardedShowing();

    // banner
    void ShowBanner(std::function<void(float)> callback);
    void HideBanner();
    bool IsBannerShowing() const { return _bannerShown; }

    /// The gate's media-source record (the default one when none was set).
    Ads::Config_Media_Source& Config_Media_Source();

    // units
    void SetAdUnit(Ads::AdUnitType type, const std::string& unit);
    void UpdateInterstitialUnit(const std::string& unit);
    void UpdateRewardedAdUnit(const std::string& unit);
    void UpdateBannerAdUnit(const std::string& unit);
    void UpdateAOAdUnit(const std::string& unit);
    void RequestAds();
    void OnBannerLoaded() { UpdateInterstitialUnit(_interstitialAdUnit); }
    void OnInterLoaded() { UpdateRewardedAdUnit(_rewardedAdUnit); }
    void OnRewardedLoaded() {}
    void DestroyIntersitital();
    void DestroyRewarded();
    void DestroyBanner();
    void DestroyAppOpen();
    Ads::Ad_Interstitial* InterstitialAd() const { return _interstitialAd.get(); }
    Ads::RewardedAd* RewardedVideoAd() const { return _rewardedAd.get(); }
    bool IsInitComplete() const { return _initComplete; }
    std::string AOAdUnit;

    // second ad network (its Android fields of the settings asset)
    static std::string GetAmazonBannerSlotId();
    static std::string GetAmazonInterstitialSlotId();
    static std::string GetAmazonRewardedSlotId();
    static std::string GetAmazonAppId();
    static bool IsAmazonEnabled();

    Ads::Conditions_Ad* GetConditions_Ad() const { return _adConditions.get(); }

    /// The ad-mediation SDK key: a build setting (VORN_AD_SDK_KEY), never logged.
    static std::string SdkKey();

    /// Back to the state before the first use: wrappers destroyed, times and flags cleared. For tests.
    void ResetForTests();

private:
    friend class Singleton_Auto<VESTRAAds>;
    VESTRAAds();

    void OnSdkInitialized();
    void AdRevenuePaidEvent(const std::string& adUnitId, const Outside::AdInfo& adInfo);
    void RefreshMediaSource();
    /// "app_open_ads_splash_delay" with its override; a bad override is logged and the setting
    /// without it is used.
    static int AppOpenDelaySeconds();
    Engine::Routine AppOpenRoutine(std::string placement, int delaySeconds);
    void LogGateRefusal(Ads::Gate_Interstitial::Step step, const std::string& placement, int levelCount);
    static Buffer_VESTRA_Command* CommandBuffer();

    std::unique_ptr<Ads::Ad_Interstitial> _interstitialAd;
    std::unique_ptr<Ads::RewardedAd> _rewardedAd;
    std::unique_ptr<Ads::BannerAd> _bannerAd;
    std::unique_ptr<Ads::AOAd> _appOpenAd;
    std::unique_ptr<Ads::Conditions_Ad> _adConditions;
    std::string _interstitialAdUnit, _bannerAdUnit, _rewardedAdUnit;
    bool _bannerShouldShow = false;
    bool _bannerShown = false;
    std::function<void(float)> _bannerCallback;
    std::string _lastRewardedPlace;
    /// Unix ms (UTC) of the last ShowRewardedVideo.
    std::int64_t _lastRewardedCalledFromClient = 0;
    bool _initComplete = false;
    MediationMode _mediationMode = MediationMode::MoPub;
    /// UTC ticks of the last interstitial close.
    std::int64_t _lastInterstitialCalled = 0;
    /// UTC ticks of the last ShowRewardedVideo.
    std::int64_t _lastRewardedCalled = 0;
    std::optional<Ads::Config_Media_Source> _mediaSourceConfig;
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace VESTRA::Core
