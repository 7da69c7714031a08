/*
 * Holds the banner and app-open units of the mediation SDK. The banner is created once, then shown
 * or hidden, and its loads are timed and reported; the app-open unit follows the interstitial
 * cycle of request, show, close and next request. Both subscribe in their constructors, act only
 * on callbacks for their own unit id and capture a raw pointer, so UnregisterEvents must run
 * before the object goes.
 */
#include "sdk/Scripts/Ads/Max/MaxBanner.h"

#include "engine/core/Log.h"
#include "engine/outside/AdMediation.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"
#include "sdk/Scripts/Ravlo/Banner.h"

namespace VESTRA::Ads::Max {

namespace {
using Outside::AdMediation;
// Passed to OnAdShown as a fixed height; the loaded ad's info is not consulted for it.
constexpr float kBannerHeight = 50.0f;
}  // namespace

MaxBanner::MaxBanner(std::string adUnit) : BannerAd(std::move(adUnit)) {
    RegisterEvents();
    // With the flag on, the constructor creates nothing and leaves that to a later CreateBanner
    // call.
    if (!Core::VESTRAAds::IsAmazonEnabled()) CreateBanner(_adUnit);
}

void MaxBanner::CreateBanner(const std::string& unit) {
    // Set before creation, so the ceiling is in place for the first load.
    Ravlo::Banner::SetFirstBannerCeiling(unit);
    AdMediation::CreateBanner(unit, Outside::BannerPosition::BottomCenter);
}

void MaxBanner::Show() {
    _isShowing = true;
    _adRequestStartTime = Core::Clock_Utc::NowUnixMs();
    AdMediation::ShowBanner(_adUnit);
}

void MaxBanner::Hide() {
    // The flag is tested before the base clears it. The base call runs even for a hidden banner,
    // so OnBannerHiding can be raised again.
    if (_isShowing) AdMediation::HideBanner(_adUnit);
    BannerAd::Hide();
}

void MaxBanner::Destroy() {
    // This also needs the flag as it was before the base call, which clears it.
    if (_isShowing) AdMediation::DestroyBanner(_adUnit);
    BannerAd::Destroy();
}

void MaxBanner::RegisterEvents() {
    auto& events = AdMediation::BannerCallbacks();
    auto* self = this;
    _subscriptions.Add(events.OnAdLoaded, [self](const std::string& unit, const Outside::AdInfo& info) {
        if (unit != self->_adUnit) return;
        Engine::Log::Info("Loaded banner with revenue: " + Internal::Utils::InvariantText(info.Revenue));
        Ravlo::Banner::SetBannerCeiling(unit, static_cast<float>(info.Revenue * 1000.0));
        const double loadTime = SecondsSince(self->_adRequestStartTime);
        Core::Log::Instance().Debug("Banner Ad loaded in " + Internal::Utils::InvariantText(loadTime),
                                    "OnMoPubAdLoaded");
        Analytics::Analytics_VESTRA::Instance()->LogAdStatistics(AdUnitType::Banner, loadTime, info);
        // Restarts the timing for the next refresh: loads 10 and 40 seconds after Show report 10
        // and 30 seconds.
        self->_adRequestStartTime = Core::Clock_Utc::NowUnixMs();
        self->OnAdLoadedCallback(kBannerHeight);
    });
    _subscriptions.Add(events.OnAdLoadFailed, [self](const std::string& unit, const Outside::AdErrorInfo& error) {
        // Raises OnBannerHiding but leaves _isShowing alone, so a later load of a shown banner
        // raises OnBannerShowing again.
        if (unit == self->_adUnit) self->OnAdFailedCallback(error.Message);
    });
    _subscriptions.Add(events.OnAdClicked, [self](const std::string& unit, const Outside::AdInfo&) {
        if (unit == self->_adUnit) self->OnAdClickedCallback();
    });
}

void MaxBanner::UnregisterEvents() {
    BannerAd::UnregisterEvents();
    _subscriptions.Clear();
}

MaxAOAd::MaxAOAd(std::string adUnit, bool autoFetch) : AOAd(std::move(adUnit), autoFetch) {
    // Handlers first, then the request, so no early result is lost. Only autoFetch decides here;
    // the flag that holds back the banner is not consulted.
    RegisterEvents();
    if (autoFetch) StartBackoff();
}

void MaxAOAd::Request() {
    _isLoaded = false;
    AdMediation::LoadAppOpenAd(_adUnit);
    _adRequestStartTime = Core::Clock_Utc::NowUnixMs();
}

// The SDK's answer replaces the base flag, as in the interstitial unit.
bool MaxAOAd::IsLoaded() { return AdMediation::IsAppOpenAdReady(_adUnit); }

void MaxAOAd::Show() {
    // Subscribers to OnShowing run before the SDK is asked to show the ad. LastPlacement keeps its
    // old value, since this show has no placement.
    AOAd::Show();
    AdMediation::ShowAppOpenAd(_adUnit);
}

void MaxAOAd::RegisterEvents() {
    auto& events = AdMediation::AppOpenCallbacks();
    auto* self = this;
    // Captured by value in the handlers below, so each holds its own copy of the pointer and none
    // refers to this function's locals.
    auto mine = [self](const std::string& unit) { return unit == self->_adUnit; };
    _subscriptions.Add(events.OnAdLoaded, [self, mine](const std::string& unit, const Outside::AdInfo&) {
        if (!mine(unit)) return;
        self->OnAdLoadedCallback();
        Engine::Log::Info("AO Ad is loaded");
    });
    _subscriptions.Add(events.OnAdLoadFailed, [self, mine](const std::string& unit, const Outside::AdErrorInfo&) {
        if (!mine(unit)) return;
        self->OnAdFailedCallback();
        Engine::Log::Info("AO Ad failed to load");
    });
    _subscriptions.Add(events.OnAdDisplayFailed,
                       [self, mine](const std::string& unit, const Outside::AdErrorInfo&, const Outside::AdInfo&) {
                           if (!mine(unit)) return;
                           self->OnAdFailedCallback();
                           Engine::Log::Info("AO Ad failed to display");
                       });
    _subscriptions.Add(events.OnAdDisplayed, [mine](const std::string& unit, const Outside::AdInfo&) {
        if (mine(unit)) Engine::Log::Info("AO Ad displayed");
    });
    _subscriptions.Add(events.OnAdHidden, [self, mine](const std::string& unit, const Outside::AdInfo&) {
        if (!mine(unit)) return;
        // Completion callbacks and the next request come before the root is told of the closing;
        // the interstitial unit does these in the reverse order.
        self->OnAdClosedCallback();
        Engine::Log::Info("AO Ad is hidden");
        if (auto* root = Core::VESTRA::ExistingInstance()) root->OnAppOpenClosing();
    });
    _subscriptions.Add(events.OnAdClicked, [self, mine](const std::string& unit, const Outside::AdInfo&) {
        if (!mine(unit)) return;
        self->OnAdClickedCallback();
        // App-open clicks share the interstitial's event name, so that event does not tell the two
        // apart.
        Analytics::Analytics_VESTRA::Instance()->LogEvent_Generic("inter_click");
        Engine::Log::Info("AO Ad is clicked");
    });
}

void MaxAOAd::UnregisterEvents() {
    // AOAd has no version of its own, so this reaches the interstitial base and clears the unit's
    // events; the SDK subscriptions are separate and end on the next line.
    AOAd::UnregisterEvents();
    _subscriptions.Clear();
}

}  // namespace VESTRA::Ads::Max
