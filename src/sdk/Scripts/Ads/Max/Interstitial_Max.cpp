/*
 * Connects one interstitial unit to the mediation SDK, whose callback lists are shared, so
 * handlers first compare the unit id. The constructor subscribes and may start the back-off;
 * Request loads an ad, and the handlers pass the outcome to the base class, which raises the
 * events and arranges the next request. Handlers hold a raw pointer to the unit, so the
 * subscriptions must end before it does.
 */
#include "sdk/Scripts/Ads/Max/Interstitial_Max.h"

#include "engine/core/Log.h"
#include "engine/outside/AdMediation.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Bridge_Game_Event_Log.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"
#include "sdk/Scripts/Ravlo/Interstitial.h"

namespace VESTRA::Ads::Max {

namespace {
using Outside::AdMediation;
constexpr const char* kAdType = "interstitial";

void AppOpenClosing() {
    if (auto* root = Core::VESTRA::ExistingInstance()) root->OnAppOpenClosing();
}
}  // namespace

Interstitial_Max::Interstitial_Max(std::string adUnit, bool autoFetch) : Ad_Interstitial(std::move(adUnit), autoFetch) {
    // Subscribed before the first request can start, so its result is not missed. During
    // construction this virtual call reaches this class's own version.
    RegisterEvents();
    if (!Core::VESTRAAds::IsAmazonEnabled() && autoFetch) StartBackoff();
}

// A handler left subscribed would use a destroyed object at the next SDK callback.
Interstitial_Max::~Interstitial_Max() { _subscriptions.Clear(); }

void Interstitial_Max::Request() {
    _isLoaded = false;
    isFirstInterstitialRequest = false;
    // Must come before the load, so that the request carries the ceiling.
    Ravlo::Interstitial::SetFirstInterstitialCeiling(_adUnit);
    AdMediation::LoadInterstitial(_adUnit);
    _adRequestStartTime = Core::Clock_Utc::NowUnixMs();
}

// Asks the SDK, so the base flag _isLoaded does not decide the answer for this unit.
bool Interstitial_Max::IsLoaded() { return AdMediation::IsInterstitialReady(_adUnit); }

void Interstitial_Max::Show(const std::string& placement) {
    LastPlacement = placement;
    OnShowing.Invoke();
    _shown = true;
    AdMediation::ShowInterstitial(_adUnit);
}

void Interstitial_Max::RegisterEvents() {
    auto& events = AdMediation::InterstitialCallbacks();
    auto* self = this;
    // The log is looked up at each event, so no handler keeps a pointer from registration time.
    auto eventLog = [] { return &Analytics::Analytics_VESTRA::Instance()->Handler_Firebase_Analytics(); };
    _subscriptions.Add(events.OnAdLoaded, [self, eventLog](const std::string& unit, const Outside::AdInfo& info) {
        if (unit != self->_adUnit) return;
        Engine::Log::Info("Loaded interstitial with revenue: " + Internal::Utils::InvariantText(info.Revenue));
        // The ceiling gets the revenue times 1000: 0.012 is passed as 12.
        Ravlo::Interstitial::SetInterstitialCeiling(unit, static_cast<float>(info.Revenue * 1000.0));
        const double loadTime = SecondsSince(self->_adRequestStartTime);
        Core::Log::Instance().Debug("Interstitial loaded in " + Internal::Utils::InvariantText(loadTime),
                                    "OnInterstitialLoadedEvent");
        Analytics::Analytics_VESTRA::Instance()->LogAdStatistics(AdUnitType::Interstitial, loadTime, info);
        self->OnAdLoadedCallback();
        if (auto* log = eventLog()) log->LogVideoAdsAvailableEvent(kAdType, self->LastPlacement, "success");
    });
    _subscriptions.Add(events.OnAdLoadFailed, [self, eventLog](const std::string& unit, const Outside::AdErrorInfo&) {
        if (unit != self->_adUnit) return;
        AppOpenClosing();
        // Counts the retry and restarts the back-off before OnAdFailed subscribers run.
        self->OnAdFailedCallback();
        if (auto* log = eventLog()) log->LogVideoAdsAvailableEvent(kAdType, self->LastPlacement, "not_available");
    });
    _subscriptions.Add(events.OnAdDisplayed, [self, eventLog](const std::string& unit, const Outside::AdInfo&) {
        if (unit != self->_adUnit) return;
        if (auto* log = eventLog()) log->LogVideoAdsStartedEvent(kAdType, self->LastPlacement, "start");
    });
    _subscriptions.Add(events.OnAdClicked, [self](const std::string& unit, const Outside::AdInfo&) {
        if (unit != self->_adUnit) return;
        self->OnAdClicked.Invoke();
        Analytics::Analytics_VESTRA::Instance()->LogEvent_Generic("inter_click");
    });
    _subscriptions.Add(events.OnAdHidden, [self, eventLog](const std::string& unit, const Outside::AdInfo&) {
        if (unit != self->_adUnit) return;
        AppOpenClosing();
        // Copied first, because a completion callback may start the next show and overwrite
        // LastPlacement before the event is logged.
        const std::string placement = self->LastPlacement;
        self->Complete();
        if (auto* log = eventLog()) log->LogVideoAdsWatchEvent(kAdType, placement, "watched");
    });
    _subscriptions.Add(events.OnAdDisplayFailed,
                       [self, eventLog](const std::string& unit, const Outside::AdErrorInfo&, const Outside::AdInfo&) {
                           // Only this unit's failure may end this unit's show.
                           if (unit != self->_adUnit) return;
                           // Logged before FailDisplay for the same reason: its callbacks may
                           // change LastPlacement.
                           if (auto* log = eventLog())
                               log->LogVideoAdsStartedEvent(kAdType, self->LastPlacement, "fail");
                           self->FailDisplay();
                       });
}

// The base Destroy reaches this override, so destroying the unit also ends its SDK subscriptions.
void Interstitial_Max::UnregisterEvents() {
    Ad_Interstitial::UnregisterEvents();
    _subscriptions.Clear();
}

}  // namespace VESTRA::Ads::Max
