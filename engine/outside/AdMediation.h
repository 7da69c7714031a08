#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/outside/Signal.h"

namespace Outside {

/// What the ad-mediation SDK tells about one ad, with every callback and for
/// every paid impression.
struct AdInfo {
    std::string AdUnitIdentifier;
    /// "INTER", "REWARDED", "APPOPEN" or "BANNER".
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    /// The placement passed to the show call (empty for banners).
    std::string Placement;
    /// US dollars.
    double Revenue = 0;
    /// "exact", "estimated", "publisher_defined" or "undefined".
    std::string RevenuePrecision;

    /// One line with every field, for logs.
    std::string ToString() const;
};

struct AdErrorInfo {
    int Code = 0;
    std::string Message;
};

/// Error codes of the stand-in.
inline constexpr int kAdErrorNoFill = 204;
inline constexpr int kAdErrorNotReady = -24;
inline constexpr int kAdErrorAlreadyShowing = -23;

struct AdReward {
    std::string Label;
    int Amount = 0;
};

/// Delivered with the initialised callback.
struct AdSdkConfiguration {
    std::string CountryCode;
    bool IsSuccessfullyInitialized = false;
};

enum class BannerPosition { TopCenter, BottomCenter };

/// When a rewarded ad grants its reward relative to its close.
enum class RewardTiming { BeforeClose, AfterClose, Never };

/// The callbacks of one full-screen format (interstitial, rewarded, app-open).
/// Each receives the ad-unit id first. `OnAdReceivedReward` is raised for
/// rewarded ads only.
struct FullscreenAdCallbacks {
    Signal<const std::string&, const AdInfo&> OnAdLoaded;
    Signal<const std::string&, const AdErrorInfo&> OnAdLoadFailed;
    Signal<const std::string&, const AdInfo&> OnAdDisplayed;
    Signal<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailed;
    Signal<const std::string&, const AdInfo&> OnAdClicked;
    Signal<const std::string&, const AdInfo&> OnAdHidden;
    Signal<const std::string&, const AdInfo&> OnAdRevenuePaid;
    Signal<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedReward;
};

struct BannerAdCallbacks {
    Signal<const std::string&, const AdInfo&> OnAdLoaded;
    Signal<const std::string&, const AdErrorInfo&> OnAdLoadFailed;
    Signal<const std::string&, const AdInfo&> OnAdClicked;
    Signal<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

/// Stand-in of the ad-mediation SDK. Main thread only; every callback comes
/// from `Outside::Tick` or from the call that causes it.
///
/// Default behaviour: initialisation answers after 0.2 s with country "US";
/// a load answers after 0.5 s with a loaded ad; a shown full-screen ad covers
/// the window (`Overlay`) and closes itself after 2 s, a rewarded one granting
/// its reward just before the close; every display is a paid impression.
class AdMediation {
public:
    // --- set-up
    /// Recorded masked.
    static void SetSdkKey(const std::string& sdkKey);
    static void SetUserId(const std::string& userId);
    static std::string GetUserId();
    static void SetCreativeDebuggerEnabled(bool enabled);
    /// The player's answer on data use for advertising; ads are personalised only with it.
    static void SetHasUserConsent(bool consent);
    static void ShowMediationDebugger();
    /// Starts the SDK; every call is answered by one `OnSdkInitialized`.
    static void InitializeSdk(const std::vector<std::string>& adUnitIds = {});
    static bool IsInitialized();
    static Signal<const AdSdkConfiguration&>& OnSdkInitialized();

    // --- interstitial
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "");
    static void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value);
    static FullscreenAdCallbacks& InterstitialCallbacks();

    // --- rewarded
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "");
    static void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value);
    static FullscreenAdCallbacks& RewardedCallbacks();

    // --- app-open
    static void LoadAppOpenAd(const std::string& adUnitId);
    static bool IsAppOpenAdReady(const std::string& adUnitId);
    static void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement = "");
    static void SetAppOpenAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value);
    static FullscreenAdCallbacks& AppOpenCallbacks();

    // --- banner
    /// Creates the banner and starts its load; it stays hidden until shown.
    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static void DestroyBanner(const std::string& adUnitId);
    static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    static BannerAdCallbacks& BannerCallbacks();

    // --- for the window front end
    static bool IsBannerShowing(const std::string& adUnitId);
    /// The player closes the shown full-screen ad before its time: a rewarded ad
    /// closed this way grants no reward.
    static void CloseShowingAd();

    /// How tests (and the debug tools) drive the stand-in.
    struct Test {
        static void SetCountryCode(const std::string& countryCode);
        /// false: the initialised callback reports an unsuccessful start.
        static void SetInitialisationSucceeds(bool succeeds);
        /// false: initialisation is never answered.
        static void SetAnswersInitialisation(bool answers);
        static void SetLoadDelay(double seconds);
        static void SetShowDuration(double seconds);
        /// The next `count` loads of the unit fail with `error`; a negative count: every load.
        static void FailLoads(const std::string& adUnitId, int count, AdErrorInfo error = {kAdErrorNoFill, "No Fill"});
        /// true: loads wait for `CompleteLoad` or `FailLoad`.
        static void SetManualLoads(bool manual);
        /// Answers the unit's load now with a loaded ad.
        static void CompleteLoad(const std::string& adUnitId);
        /// Answers the unit's load now with a failure.
        static void FailLoad(const std::string& adUnitId, AdErrorInfo error = {kAdErrorNoFill, "No Fill"});
        /// Makes the unit ready or not without any callback (an ad that expired, say).
        static void SetReady(const std::string& adUnitId, bool ready);
        /// The next show of the unit fails to display with `error`.
        static void FailNextShow(const std::string& adUnitId, AdErrorInfo error = {-1, "Display failed"});
        static void SetRewardTiming(RewardTiming timing);
        /// Network, revenue (US dollars) and precision of the unit's next ads.
        static void SetAdInfo(const std::string& adUnitId, const std::string& networkName, double revenue,
                              const std::string& precision = "exact");
        /// The player taps the unit's shown ad (or banner).
        static void Click(const std::string& adUnitId);
        /// One more paid impression of the unit's current ad.
        static void FireRevenuePaid(const std::string& adUnitId);
        static std::optional<std::string> ExtraParameter(const std::string& adUnitId, const std::string& key);
        static std::string SdkKey();
        static bool IsCreativeDebuggerEnabled();
        /// The last SetHasUserConsent; absent before one.
        static std::optional<bool> HasUserConsent();
        static bool IsMediationDebuggerShown();
        /// The units passed to the latest `InitializeSdk`.
        static std::vector<std::string> InitialisedAdUnits();
        static bool IsBannerCreated(const std::string& adUnitId);
    };

    /// Back to the state of a fresh process (subscribers dropped too).
    static void Reset();
};

}  // namespace Outside
