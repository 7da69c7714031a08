/*
 * Runs a rewarded unit from load to completion on the ad-mediation SDK. The constructor subscribes
 * before it requests, so no load result is missed, and each handler drops events of other units. A
 * close moves the caller's completion aside, then either finishes at once or starts a timed wait
 * for the reward. Reward, timeout and a new show all end that wait through FinishClosedShow, which
 * reports the result and resets the flags.
 */
#include "sdk/Scripts/Ads/Max/Rewarded_Max.h"

#include "engine/core/Log.h"
#include "engine/outside/AdMediation.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Components/Runner_Coroutine.h"
#include "sdk/Scripts/Core/Bridge_Game_Event_Log.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"
#include "sdk/Scripts/Ravlo/Rewarded.h"

namespace VESTRA::Ads::Max {

namespace {
using Outside::AdMediation;
constexpr const char* kAdType = "rewarded";
Core::Bridge_Game_Event_Log* EventLog() {
    return &Analytics::Analytics_VESTRA::Instance()->Handler_Firebase_Analytics();
}
}  // namespace

Rewarded_Max::Rewarded_Max(std::string adUnit, bool autoFetch) : RewardedAd(std::move(adUnit), autoFetch) {
    RegisterEvents();
    if (!Core::VESTRAAds::IsAmazonEnabled()) AutoRequest();
    Request();
}

Rewarded_Max::~Rewarded_Max() {
    // The routine resumes on this object, so it has to end before the object goes.
    if (_lateRewardWait) {
        if (auto* runner = Components::Runner_Coroutine::ExistingInstance()) runner->End(_lateRewardWait);
    }
    _subscriptions.Clear();
}

void Rewarded_Max::Request() {
    // Makes repeated requests harmless: while a load is running or an ad is ready, nothing is
    // reset or loaded again.
    if (IsFetching || AdMediation::IsRewardedAdReady(_adUnit)) return;
    _isLoaded = false;
    IsFetching = true;
    _isShowing = false;
    _adRequestStartTime = Core::Clock_Utc::NowUnixMs();
    isFirstRewardedVideoRequest = false;
    Ravlo::Rewarded::SetFirstRewardedCeiling(_adUnit);
    AdMediation::LoadRewardedAd(_adUnit);
}

// Asks the SDK itself and does not rely on _isLoaded.
bool Rewarded_Max::IsLoaded() { return AdMediation::IsRewardedAdReady(_adUnit); }

void Rewarded_Max::Show(const std::string& placement) {
    // Has to come before LastPlacement changes, because the closed show's watch result is logged
    // with that field.
    if (_awaitingLateReward) EndLateRewardWait();
    LastPlacement = placement;
    _isLoaded = false;
    _isShowing = true;
    // A reward that arrived too late for an earlier show must not count for this one.
    _receivedReward = _isClicked = _isWatched = false;
    AdMediation::ShowRewardedAd(_adUnit);
}

void Rewarded_Max::RegisterEvents() {
    auto& events = AdMediation::RewardedCallbacks();
    auto* self = this;
    _subscriptions.Add(events.OnAdLoaded, [self](const std::string& unit, const Outside::AdInfo& info) {
        if (unit != self->_adUnit) return;
        Engine::Log::Info("Loaded rewarded with revenue: " + Internal::Utils::InvariantText(info.Revenue));
        // The ceiling is the revenue times 1000, so a revenue of 0.012 sets 12.
        Ravlo::Rewarded::SetRewardedCeiling(unit, static_cast<float>(info.Revenue * 1000.0));
        const double loadTime = SecondsSince(self->_adRequestStartTime);
        Core::Log::Instance().Debug("Rewarded Ad loaded in " + Internal::Utils::InvariantText(loadTime),
                                    "OnRewardedAdLoadedEvent");
        Analytics::Analytics_VESTRA::Instance()->LogAdStatistics(AdUnitType::Rewarded, loadTime, info);
        self->OnAdLoadedCallback();
        if (auto* log = EventLog()) log->LogVideoAdsAvailableEvent(kAdType, self->LastPlacement, "success");
    });
    _subscriptions.Add(events.OnAdLoadFailed, [self](const std::string& unit, const Outside::AdErrorInfo& error) {
        if (unit != self->_adUnit) return;
        self->OnAdFailedCallback(error.Message);
        if (auto* log = EventLog()) log->LogVideoAdsAvailableEvent(kAdType, self->LastPlacement, "not_available");
    });
    _subscriptions.Add(events.OnAdDisplayed, [self](const std::string& unit, const Outside::AdInfo&) {
        if (unit != self->_adUnit) return;
        if (auto* log = EventLog()) log->LogVideoAdsStartedEvent(kAdType, self->LastPlacement, "start");
    });
    _subscriptions.Add(events.OnAdClicked, [self](const std::string& unit, const Outside::AdInfo&) {
        if (unit == self->_adUnit) self->_isClicked = true;
    });
    _subscriptions.Add(events.OnAdReceivedReward,
                       [self](const std::string& unit, const Outside::AdReward&, const Outside::AdInfo&) {
                           if (unit == self->_adUnit) self->OnReward();
                       });
    _subscriptions.Add(events.OnAdHidden, [self](const std::string& unit, const Outside::AdInfo&) {
        if (unit == self->_adUnit) self->OnHidden();
    });
    _subscriptions.Add(events.OnAdDisplayFailed,
                       [self](const std::string& unit, const Outside::AdErrorInfo& error, const Outside::AdInfo&) {
                           if (unit != self->_adUnit) return;
                           // A failed display never reaches OnHidden, so this call completes
                           // OnComplete with false and asks for the next load.
                           self->OnAdFailedToPlayCallback(error.Message);
                           if (auto* log = EventLog())
                               log->LogVideoAdsStartedEvent(kAdType, self->LastPlacement, "fail");
                       });
}

// Drops the waiting completions without calling them, both the current show's and the closed
// show's.
void Rewarded_Max::UnregisterEvents() {
    OnComplete.Clear();
    _closedShowCompletion.Clear();
    OnAdLoaded.Clear();
    OnAdFailed.Clear();
    _subscriptions.Clear();
}

// Before the close this only sets the flags, and OnHidden then completes with true. After the
// close it also ends the wait, so the caller need not sit out the rest of the half second.
void Rewarded_Max::OnReward() {
    _receivedReward = true;
    _isWatched = true;
    if (_awaitingLateReward) EndLateRewardWait();
}

void Rewarded_Max::EndLateRewardWait() {
    if (auto* runner = Components::Runner_Coroutine::ExistingInstance()) runner->End(_lateRewardWait);
    _lateRewardWait = {};
    FinishClosedShow();
}

void Rewarded_Max::OnHidden() {
    // The next load starts before the completion.
    AutoRequest();
    _isLoaded = false;
    _isShowing = false;
    // From here on OnComplete collects the completion of the next show only.
    _closedShowCompletion = std::exchange(OnComplete, {});
    if (_receivedReward) {
        FinishClosedShow();
        return;
    }
    _awaitingLateReward = true;
    auto* runner = Components::Runner_Coroutine::Instance();
    // With no runner nothing could time the wait, so the show completes at once as unrewarded.
    if (!runner) {
        FinishClosedShow();
        return;
    }
    _lateRewardWait = runner->Begin(WaitForLateReward());
}

Engine::Routine Rewarded_Max::WaitForLateReward() {
    co_await Engine::WaitForSecondsRealtime{kLateRewardSeconds};
    _lateRewardWait = {};
    // The flag is already down if the show was finished another way, which prevents a second
    // completion.
    if (_awaitingLateReward) FinishClosedShow();
}

void Rewarded_Max::FinishClosedShow() {
    // Lowered before the completion runs, so a Show called from inside it does not try to end the
    // same wait again.
    _awaitingLateReward = false;
    const bool earned = _receivedReward;
    Engine::Log::Info(std::string("Received Reward: ") + (earned ? "True" : "False"));
    _closedShowCompletion.InvokeOnce(earned);
    _receivedReward = false;
    // A click outranks a watch: a show both clicked and rewarded logs "clicked", one only rewarded
    // logs "watched", and one with neither logs "canceled".
    const char* result = _isClicked ? "clicked" : _isWatched ? "watched" : "canceled";
    if (auto* log = EventLog()) log->LogVideoAdsWatchEvent(kAdType, LastPlacement, result);
    _isClicked = _isWatched = false;
}

}  // namespace VESTRA::Ads::Max
