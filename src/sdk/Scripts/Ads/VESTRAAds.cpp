/*
 * Owns the ad units and decides when the game may show them. Init subscribes to the SDK's ready
 * event and starts the SDK; the first ready report then creates the interstitial and rewarded
 * units and wires the paid-impression events. Interstitials pass through a gate fed from config,
 * saved progress and the times of the last shows, while rewarded videos have a cooldown that
 * callers check before showing. Completions attached to a unit update those times and the ad
 * conditions, which in turn affect later decisions.
 */
#include "sdk/Scripts/Ads/VESTRAAds.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Scripts/Ads/Max/Interstitial_Max.h"
#include "sdk/Scripts/Ads/Max/MaxBanner.h"
#include "sdk/Scripts/Ads/Max/Rewarded_Max.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Components/Runner_Coroutine.h"
#include "sdk/Scripts/Core/Bridge_Game_Ads.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"

#ifndef VORN_AD_SDK_KEY
// Applies only when the build does not define the key itself.
#define VORN_AD_SDK_KEY ""
#endif

namespace VESTRA::Core {

namespace {

using Ads::AdUnitType;
using Step = Ads::Gate_Interstitial::Step;
using Internal::Utils::InvariantText;

Log& Logger() { return Log::Instance(); }
Analytics::Analytics_VESTRA* SdkAnalytics() { return Analytics::Analytics_VESTRA::Instance(); }

// A start 30 * kTicksPerSecond ticks ago gives 30.0. A start of 0, the value before any show,
// counts from tick zero, so it reads as a very long time ago.
double SecondsSinceTicks(std::int64_t ticks) {
    return static_cast<double>(Clock_Utc::NowTicks() - ticks) / static_cast<double>(Clock_Utc::kTicksPerSecond);
}

// A corrupt saved counter must not leave the caller waiting for a completion that never comes.
int SavedLevelCount() {
    try {
        return Bridge_Game_Ads::ReadLevelCount();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Inter Ads] The saved LevelCount cannot be read, 0 is used: ") + e.what());
        return 0;
    }
}

/// The ad conditions read the first launch, the sessions and the interstitials seen in the save record.
std::unique_ptr<Ads::Conditions_Ad> NewConditions() {
    // Each source looks the record up when it is asked instead of holding a pointer, so it follows
    // whichever record is current and gives 0 while there is none.
    Ads::Sources_Conditions_Ad sources;
    sources.FirstTouchTimestamp = []() -> std::int64_t {
        auto* record = Bridge_Game_Record::Current();
        return record ? record->FirstTouchTimestamp() : 0;
    };
    sources.AmountSession = [] {
        auto* record = Bridge_Game_Record::Current();
        return record ? record->AmountSession() : 0;
    };
    sources.AmountInterstitialImpressions = [] {
        auto* record = Bridge_Game_Record::Current();
        return record ? record->AmountInterstitialImpressions() : 0;
    };
    return std::make_unique<Ads::Conditions_Ad>(std::move(sources));
}

}  // namespace

// The show completions use _adConditions without a null check, so it exists from construction on.
VESTRAAds::VESTRAAds() : _adConditions(NewConditions()) {}

std::string VESTRAAds::SdkKey() { return VORN_AD_SDK_KEY; }

// Returns null while the SDK root does not exist. It does not create the root, so callers check
// the result.
Buffer_VESTRA_Command* VESTRAAds::CommandBuffer() {
    auto* root = VESTRA::ExistingInstance();
    return root ? &root->GetCommandBuffer() : nullptr;
}

// start

void VESTRAAds::Init(MediationMode mode) {
    try {
        if (!_adConditions) _adConditions = NewConditions();
        _mediationMode = mode;
        _bannerAdUnit = VESTRA::GetAdUnitId(AdUnitType::Banner);
        _interstitialAdUnit = VESTRA::GetAdUnitId(AdUnitType::Interstitial);
        _rewardedAdUnit = VESTRA::GetAdUnitId(AdUnitType::Rewarded);
        AOAdUnit = VESTRA::GetAdUnitId(AdUnitType::AppOpen);
        Logger().Info("Initializing Max... BannerUnit: " + _bannerAdUnit + " InterstitialUnit: " + _interstitialAdUnit +
                          " RewardedUnit: " + _rewardedAdUnit,
                      "Init");
        // Subscribed before InitializeSdk is called, so even an immediate ready report is caught.
        // The id is kept so that ResetForTests can remove the handler.
        const auto id = Outside::AdMediation::OnSdkInitialized().Add(
            [this](const Outside::AdSdkConfiguration&) { OnSdkInitialized(); });
        _unsubscribe.push_back([id] { Outside::AdMediation::OnSdkInitialized().Remove(id); });
        Outside::AdMediation::SetSdkKey(SdkKey());
        Outside::AdMediation::InitializeSdk(
            {VESTRA::GetAdUnitId(AdUnitType::Interstitial), VESTRA::GetAdUnitId(AdUnitType::Rewarded)});
    } catch (const std::exception& e) {
        // An exception from any step above is logged and goes no further, so the game keeps
        // running without ads.
        Engine::Log::Exception(e.what());
    }
}

void VESTRAAds::OnSdkInitialized() {
    // The event-analytics start initialises the ad SDK too, and every start reports ready; the
    // units, the push-token handling and the revenue handlers exist once per process.
    if (_initComplete) return;
    if (auto* root = VESTRA::ExistingInstance()) root->IsAttFlowCompleted = true;
    if (!Internal::Utils::Utils_Device::IsIos145()) Internal::Config_VESTRA_Game::Instance().PostInit();
    SdkAnalytics()->InitPushNotifications();
    Logger().Info("--> Ads Initialized", "MAXSDKInitialized");
    // Set before RequestAds, because an AdsRequested handler may call ShowBanner, which only
    // stores the request while this flag is down.
    _initComplete = true;
    RequestAds();
    // Pairs each subscription with its removal. The signal is captured by reference and must
    // outlive the entry in _unsubscribe. Banner, interstitial and rewarded are wired, the same
    // three types that AdRevenuePaidEvent can tell apart.
    auto wire = [this](auto& signal) {
        const auto id = signal.Add(
            [this](const std::string& unit, const Outside::AdInfo& info) { AdRevenuePaidEvent(unit, info); });
        _unsubscribe.push_back([&signal, id] { signal.Remove(id); });
    };
    wire(Outside::AdMediation::BannerCallbacks().OnAdRevenuePaid);
    wire(Outside::AdMediation::InterstitialCallbacks().OnAdRevenuePaid);
    wire(Outside::AdMediation::RewardedCallbacks().OnAdRevenuePaid);
}

// Creates only the interstitial and rewarded units. Banner and app-open units appear when
// UpdateBannerAdUnit or UpdateAOAdUnit is called.
void VESTRAAds::RequestAds() {
    UpdateInterstitialUnit(_interstitialAdUnit);
    UpdateRewardedAdUnit(_rewardedAdUnit);
    AdsRequested.Invoke();
}

// units

void VESTRAAds::UpdateInterstitialUnit(const std::string& unit) {
    // The old unit goes before the new id is checked, so passing an empty id is also the way to
    // remove the unit.
    DestroyIntersitital();
    if (unit.empty()) {
        Logger().Info("Interstitial Ad Unit is empty!", "UpdateInterstitialUnit");
        return;
    }
    // In other mediation modes no unit is created, and the show methods then take their path for a
    // missing unit.
    if (_mediationMode != MediationMode::MoPub) return;
    _interstitialAd = std::make_unique<Ads::Max::Interstitial_Max>(unit, true);
}

void VESTRAAds::UpdateRewardedAdUnit(const std::string& unit) {
    DestroyRewarded();
    if (unit.empty()) {
        Logger().Info("Rewarded Ad Unit is empty!", "UpdateRewardedAdUnit");
        return;
    }
    if (_mediationMode != MediationMode::MoPub) return;
    // The constructor of the new unit already subscribes and sends the first load, so nothing more
    // has to be called here.
    _rewardedAd = std::make_unique<Ads::Max::Rewarded_Max>(unit, true);
}

void VESTRAAds::UpdateBannerAdUnit(const std::string& unit) {
    DestroyBanner();
    if (unit.empty()) {
        Logger().Info("Banner Ad Unit is empty!", "UpdateBannerAdUnit");
        return;
    }
    if (_mediationMode != MediationMode::MoPub) return;
    _bannerAd = std::make_unique<Ads::Max::MaxBanner>(unit);
}

void VESTRAAds::UpdateAOAdUnit(const std::string& unit) {
    DestroyAppOpen();
    if (unit.empty()) {
        Logger().Info("AO Ad Unit is empty!", "UpdateAOAdUnit");
        return;
    }
    if (_mediationMode != MediationMode::MoPub) return;
    _appOpenAd = std::make_unique<Ads::Max::MaxAOAd>(unit, true);
}

void VESTRAAds::SetAdUnit(AdUnitType type, const std::string& unit) {
    switch (type) {
        case AdUnitType::Banner: UpdateBannerAdUnit(unit); break;
        case AdUnitType::Interstitial: UpdateInterstitialUnit(unit); break;
        case AdUnitType::Rewarded: UpdateRewardedAdUnit(unit); break;
        // The app-open type ends up here and changes nothing; UpdateAOAdUnit handles that unit.
        default: break;
    }
}

void VESTRAAds::DestroyIntersitital() {
    if (!_interstitialAd) return;
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void VESTRAAds::DestroyRewarded() {
    if (!_rewardedAd) return;
    // Destroy resets the backoff and unsubscribes while the object is still whole. It also clears
    // OnComplete without calling it, so a completion still pending on the old unit is dropped.
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void VESTRAAds::DestroyBanner() {
    if (!_bannerAd) return;
    _bannerAd->Destroy();
    _bannerAd.reset();
}

void VESTRAAds::DestroyAppOpen() {
    if (!_appOpenAd) return;
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

// second ad network

std::string VESTRAAds::GetAmazonBannerSlotId() { return Data::Settings::Instance().AmazonAndroidBannerSlotId; }
std::string VESTRAAds::GetAmazonInterstitialSlotId() {
    return Data::Settings::Instance().AmazonAndroidInterstitialSlotId;
}
std::string VESTRAAds::GetAmazonRewardedSlotId() { return Data::Settings::Instance().AmazonAndroidRewardedSlotId; }
std::string VESTRAAds::GetAmazonAppId() { return Data::Settings::Instance().AmazonAndroidAppId; }
// The app id alone decides this. Rewarded_Max reads it in its constructor and skips the extra
// AutoRequest when it is true.
bool VESTRAAds::IsAmazonEnabled() { return !GetAmazonAppId().empty(); }

// interstitial gate

Ads::Config_Media_Source& VESTRAAds::Config_Media_Source() {
    // Built on first use and then kept, so the returned reference stays usable until ResetForTests
    // drops the record.
    if (!_mediaSourceConfig) {
        Ads::Config_Media_Source record;
        record.IsActive = true;
        record.SourceName = Ads::Config_Media_Source::DefaultSourceName;
        record.FirstInterstitialLevel = Bridge_Game_Ads::ReadInt("first_interstitial_level", 0);
        record.InterstitialInterval = Bridge_Game_Ads::ReadFloat("interstitial_ads_interval", 0.0f);
        _mediaSourceConfig = record;
    }
    return *_mediaSourceConfig;
}

void VESTRAAds::RefreshMediaSource() {
    auto& record = Config_Media_Source();
    // Only the default record follows the config keys. A record with another source name keeps the
    // level and interval it was given.
    if (record.SourceName != Ads::Config_Media_Source::DefaultSourceName) return;
    record.FirstInterstitialLevel = Bridge_Game_Ads::ReadInt("first_interstitial_level", 0);
    record.InterstitialInterval = Bridge_Game_Ads::ReadFloat("interstitial_ads_interval", 0.0f);
}

// The list is read from config on every call, so a changed list counts from the next attempt.
bool VESTRAAds::CanShowInterstitial(const std::string& placement) {
    return Ads::Gate_Interstitial::IsListed(Bridge_Game_Ads::ReadString("interstitial_ads_triggers", ""), placement);
}

// Collects the gate's inputs, lets the gate choose a step, and acts on it. A refusal calls
// onComplete right away, so the caller can continue its flow whether or not an ad appears.
void VESTRAAds::TryShowInterstitial(const std::string& adsPlacement, std::function<void()> onComplete,
                                    bool /*ignoreConditions*/, bool isAppOpen) {
    Ads::Gate_Interstitial::Inputs in;
    in.CanShowInter = Bridge_Game_Ads::ReadCanShowInter();
    in.IsIgnoreTemporary = VESTRA::IsIgnoreTemporary;
    // When interstitials are held, the placement list and all the inputs below are left unread and
    // keep their defaults.
    const bool held = !in.CanShowInter || in.IsIgnoreTemporary;
    in.PlacementListed = !held && CanShowInterstitial(adsPlacement);
    if (in.PlacementListed) {
        RefreshMediaSource();
        const auto& source = Config_Media_Source();
        in.HasUnit = _interstitialAd != nullptr;
        // The saved level count is read only when there is a unit, since without one it would not
        // be used to show anything.
        in.LevelCount = in.HasUnit ? SavedLevelCount() : 0;
        in.FirstInterstitialLevel = source.FirstInterstitialLevel;
        in.SecondsSinceInterstitial = SecondsSinceTicks(_lastInterstitialCalled);
        in.InterstitialInterval = source.InterstitialInterval;
        in.SecondsSinceRewarded = SecondsSinceTicks(_lastRewardedCalled);
        in.BlockingTimeAfterReward = Bridge_Game_Ads::ReadFloat("interstitial_blocking_time_after_reward", 0.0f);
        in.IsContinueUsed = Bridge_Game_Ads::ReadIsContinueUsed();
        in.IsPayUsed = Bridge_Game_Ads::ReadIsPayUsed();
        in.ShowAfterRewardInGameFinish =
            Bridge_Game_Ads::ReadBool("interstitial_ad_show_after_reward_in_game_finish", false);
        // The unit pointer is tested first because this also runs when no unit is registered.
        in.IsLoaded = in.HasUnit && _interstitialAd->IsLoaded();
    }
    const Step step = Ads::Gate_Interstitial::Decide(in);

    // Attempts that were held or came from an unlisted placement stop before this, so they neither
    // reach the command buffer nor fill the log with config details.
    if (step != Step::DebugOrHeld && step != Step::Placement) {
        Engine::Log::Info("[Inter Ads] Used mediation config with source name " + Config_Media_Source().SourceName);
        Engine::Log::Info("[Inter Ads] Try show inter in placement " + adsPlacement);
        if (auto* buffer = CommandBuffer()) buffer->OnShowInterstitial();
        Engine::Log::Info("[Inter Ads] inter ads interval " + InvariantText(in.InterstitialInterval) +
                          ", seconds passed " + InvariantText(in.SecondsSinceInterstitial));
        if (_adConditions) Logger().Debug("[Inter Ads] Trying to show interstitial...", "TryShowInterstitial");
    }
    // An impression counts as requested when the ad is about to show or when only a loaded ad was
    // missing. Refusals by level or interval are not counted.
    if (step == Step::NotLoaded || step == Step::Show) SdkAnalytics()->OnImpressionRequested(AdUnitType::Interstitial);

    if (step != Step::Show) {
        LogGateRefusal(step, adsPlacement, in.LevelCount);
        if (onComplete) onComplete();
        return;
    }

    Logger().Info("[Inter Ads] Showing interstitial...", "TryShowInterstitial");
    // Read before the completion is attached: a bad override must not leave it for a later close.
    const int appOpenDelay = isAppOpen ? AppOpenDelaySeconds() : 0;
    // One show ends once: by its close (the completion step) or by a display failure.
    auto done = std::make_shared<bool>(false);
    // Both handlers need the caller's completion, and it can be moved only once, so they share it
    // through one pointer.
    auto callback = std::make_shared<std::function<void()>>(std::move(onComplete));
    _interstitialAd->OnComplete += [this, done, callback, adsPlacement] {
        if (std::exchange(*done, true)) return;
        _adConditions->_lastInterstitialShownTime = static_cast<float>(Engine::Time::UnscaledTime());
        _adConditions->_interImpressionsInRewardedInterval += 1;
        if (*callback) (*callback)();
        OnAdWatched.Invoke(adsPlacement, "Interstitial");
        // The interval runs from the close, not from the request: with an interval of 30, an ad
        // opened at second 100 and closed at 120 is measured from 120.
        _lastInterstitialCalled = Clock_Utc::NowTicks();
    };
    // A failed display only releases the caller. It leaves the times and the impression count
    // alone, so it does not restart the interval.
    _interstitialAd->OnDisplayFailed += [done, callback] {
        if (std::exchange(*done, true)) return;
        if (*callback) (*callback)();
    };
    if (isAppOpen) {
        Engine::Routine routine = AppOpenRoutine(adsPlacement, appOpenDelay);
        // The SDK root runs the routine when it exists; the shared runner is the fallback.
        if (auto* root = VESTRA::ExistingInstance()) root->StartRoutine(std::move(routine));
        else if (auto* runner = Components::Runner_Coroutine::Instance()) runner->Begin(std::move(routine));
    } else {
        OnBeforeInterstitialShown.Invoke();
        _interstitialAd->Show(adsPlacement);
    }
}

void VESTRAAds::LogGateRefusal(Step step, const std::string& placement, int /*levelCount*/) {
    switch (step) {
        case Step::Placement:
            Engine::Log::Info("[Inter Ads] Can't show inter in placement " + placement +
                              "! This placement is not in the config!");
            break;
        case Step::NoUnit: Logger().Info("[Inter Ads] No registered Insterstitial Unit!", "TryShowInterstitial"); break;
        case Step::Level: {
            auto* record = Bridge_Game_Record::Current();
            // The count in the message comes from the save record, not from the value the gate
            // compared, and is 0 without a record.
            const int played = record ? record->LevelCount() : 0;
            Engine::Log::Info("[Inter Ads] Can't show inter in " + placement +
                              ", levels count less than necessary! Levels count " + std::to_string(played) +
                              " media source need levels count " +
                              std::to_string(Config_Media_Source().FirstInterstitialLevel));
            break;
        }
        case Step::Interval:
            Engine::Log::Info("[Inter Ads] Can't show inter in " + placement +
                              ", not much time has passed! Config interstitial_ads_interval for default, or change "
                              "media source config");
            break;
        case Step::AfterReward:
            Engine::Log::Info("[Inter Ads] Can't show inter in " + placement +
                              ", not much time has passed for last reward! interstitial_blocking_time_after_reward");
            break;
        case Step::Continue:
            Engine::Log::Info(
                "[Inter Ads] Can't show inter because in level used continue! Config "
                "interstitial_ad_show_after_reward_in_game_finish");
            break;
        case Step::NotLoaded:
            // This is the one refusal reported as a missed opportunity, because the player was
            // otherwise due an ad.
            SdkAnalytics()->LogMissedOpportunity(AdUnitType::Interstitial);
            Logger().Warn("[Inter Ads] Interstitial is not ready to be displayed", "TryShowInterstitial");
            break;
        default: break;
    }
}

int VESTRAAds::AppOpenDelaySeconds() {
    auto& config = Internal::Config_VESTRA_Game::Instance();
    try {
        // An override that is not a whole number throws here. The catch then uses the plain config
        // value, so a bad override changes the delay but does not cancel the ad.
        return config.GetIntValueWithOverride(kAppOpenDelayKey, kAppOpenDelayKey);
    } catch (const std::exception& e) {
        const int delay = config.GetIntValue(kAppOpenDelayKey);
        Logger().Error(std::string("The override of ") + kAppOpenDelayKey + " is not a whole number (" + e.what() +
                           "); the app-open ad waits " + std::to_string(delay) + " s",
                       "TryShowInterstitial");
        return delay;
    }
}

// The placement is taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
Engine::Routine VESTRAAds::AppOpenRoutine(std::string placement, int delaySeconds) {
    co_await Engine::WaitForSeconds{static_cast<double>(delaySeconds)};
    // The unit may have been destroyed during the wait, so it is looked up again before use.
    if (!_interstitialAd) co_return;
    OnBeforeInterstitialShown.Invoke();
    _interstitialAd->Show(placement);
}

bool VESTRAAds::IsInterstitialAvailable() { return _interstitialAd && _interstitialAd->IsLoaded(); }
bool VESTRAAds::IsInterstitialShowing() { return _interstitialAd && _interstitialAd->IsShowing(); }

// rewarded

bool VESTRAAds::CanShowRewardVideo() {
    if (Bridge_Game_Ads::ReadIsAdDisabled()) return false;
    if (!_rewardedAd) {
        Engine::Log::Warning("No rewarded video ad registered!");
        return false;
    }
    // Runs before the cooldown and load checks, so the command buffer is told even when this call
    // then returns false.
    if (auto* buffer = CommandBuffer()) buffer->OnShowRewarded();
    // The cooldown starts when ShowRewardedVideo is called, not when the ad closes.
    const std::int64_t elapsed = Clock_Utc::NowUnixMs() - _lastRewardedCalledFromClient;
    if (elapsed < kRewardedCooldownMs) {
        // Both terms are cut to whole seconds before subtracting. For example, a cooldown of 5000
        // ms with 2500 ms elapsed would print 5 - 2 = 3, although 2.5 seconds remain.
        Engine::Log::Warning("Please cool down! " + std::to_string(kRewardedCooldownMs / 1000 - elapsed / 1000) +
                             " seconds Remaining");
        return false;
    }
    if (_rewardedAd->IsLoaded()) return true;
    Engine::Log::Info("Rewarded Video is not loaded yet!");
    return false;
}

void VESTRAAds::ShowRewardedVideo(const std::string& adsPlacement, std::function<void(bool)> onComplete,
                                  const std::string& rewardedPlace) {
    // Two clocks are set here: milliseconds for the cooldown in CanShowRewardVideo, and ticks for
    // the interstitial gate's time since the last rewarded video. Both move even if the show ends
    // below for lack of a unit.
    _lastRewardedCalledFromClient = Clock_Utc::NowUnixMs();
    _lastRewardedCalled = Clock_Utc::NowTicks();
    SdkAnalytics()->OnImpressionRequested(AdUnitType::Rewarded);
    Engine::Log::Info("Displaying rewarded video...");
    if (!_rewardedAd) {
        // Callers ask CanShowRewardVideo first; without a unit the show ends here, unrewarded.
        Engine::Log::Error("ShowRewardedVideo without a rewarded unit");
        if (onComplete) onComplete(false);
        return;
    }
    // Attached before Show, so a display that fails at once still reaches the caller. If an
    // earlier show is still waiting for its reward, its completion was already set aside and
    // cannot consume this one.
    _rewardedAd->OnComplete += [this, onComplete = std::move(onComplete), adsPlacement](bool earned) {
        Engine::Log::Info(std::string("Received reward: ") + (earned ? "True" : "False"));
        // Only an earned reward updates the shown time and raises OnAdWatched, but the caller
        // hears the result in both cases.
        if (earned) {
            _adConditions->_lastRewardedShownTime = static_cast<float>(Engine::Time::UnscaledTime());
            OnAdWatched.Invoke(adsPlacement, "Rewarded");
        }
        if (onComplete) onComplete(earned);
    };
    _lastRewardedPlace = rewardedPlace;
    OnBeforeRewardedShown.Invoke();
    _rewardedAd->Show(adsPlacement);
}

bool VESTRAAds::IsRewardedLoaded(bool logMissedOpportunity) {
    if (_rewardedAd && _rewardedAd->IsLoaded()) return true;
    // Callers that merely poll pass false, which keeps their checks out of the missed-opportunity
    // count.
    if (logMissedOpportunity) SdkAnalytics()->LogMissedOpportunity(AdUnitType::Rewarded);
    Logger().Info("Rewarded Video is not loaded yet!", "IsRewardedLoaded");
    return false;
}

bool VESTRAAds::IsRewardedShowing() { return _rewardedAd && _rewardedAd->IsShowing(); }

// banner

void VESTRAAds::ShowBanner(std::function<void(float)> callback) {
    if (Bridge_Game_Ads::ReadIsAdDisabled()) return;
    // Before the SDK is ready the wish is only stored, and a second call replaces the stored
    // callback.
    if (!_initComplete) {
        _bannerShouldShow = true;
        _bannerCallback = std::move(callback);
        return;
    }
    if (_bannerAd && !_bannerShown) {
        _bannerShown = true;
        // Assignment replaces the callback of an earlier show, and it is in place before Show can
        // raise it.
        _bannerAd->OnAdShown = std::move(callback);
        _bannerAd->Show();
    } else {
        Logger().Info(_bannerAd ? "Banner is already showing!" : "No registered banner unit!", "ShowBanner");
    }
}

void VESTRAAds::HideBanner() {
    // Before the SDK is ready, hiding cancels the stored wish. Unlike ShowBanner, this method does
    // not check whether ads are disabled, so a visible banner can still be taken down after they
    // are.
    if (!_initComplete) {
        _bannerShouldShow = false;
        _bannerCallback = nullptr;
        return;
    }
    if (!_bannerAd) {
        Logger().Info("No registered banner unit!", "HideBanner");
    } else if (_bannerShown) {
        _bannerShown = false;
        Logger().Info("Hiding banner...", "HideBanner");
        _bannerAd->Hide();
    } else {
        Logger().Info("Banner is not showing!", "HideBanner");
    }
}

// paid impressions

void VESTRAAds::AdRevenuePaidEvent(const std::string& adUnitId, const Outside::AdInfo& adInfo) {
    Logger().Info("--> On Ad Impression", "AdRevenuePaidEvent");
    AdUnitType type;
    // The type is found by comparing with the ids that VESTRA reports, not with the units held
    // here.
    if (adUnitId == VESTRA::GetAdUnitId(AdUnitType::Banner)) type = AdUnitType::Banner;
    else if (adUnitId == VESTRA::GetAdUnitId(AdUnitType::Interstitial)) type = AdUnitType::Interstitial;
    else if (adUnitId == VESTRA::GetAdUnitId(AdUnitType::Rewarded)) type = AdUnitType::Rewarded;
    else {
        Logger().Error("Unknown ad unit impression", "AdRevenuePaidEvent");
        // An unknown unit is left out altogether: no analytics, no conversion value and no
        // OnAdRevenuePaid.
        return;
    }
    SdkAnalytics()->LogImpression(type, adInfo.NetworkName, adInfo.NetworkPlacement, adInfo.Revenue,
                                  adInfo.CreativeIdentifier, adInfo.AdUnitIdentifier, adInfo.AdFormat, "");
    SdkAnalytics()->LogRealtimeRevenue(adInfo.Revenue);
    Internal::Tracker_Conversion_Value::Instance().OnImpression(type, static_cast<float>(adInfo.Revenue));
    Engine::Log::Info("[广告] 广告信息:" + adInfo.ToString());
    OnAdRevenuePaid.Invoke(adUnitId, adInfo);
}

void VESTRAAds::ResetForTests() {
    // Unsubscribing comes first, so no SDK event reaches this object while its units are being
    // taken apart.
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
    _unsubscribe.clear();
    DestroyIntersitital();
    DestroyRewarded();
    DestroyBanner();
    DestroyAppOpen();
    // Replaced rather than reset to null, because the show completions dereference it.
    _adConditions = NewConditions();
    // Lowering _initComplete lets the next ready report create the units and wire the revenue
    // handlers again.
    _bannerShouldShow = _bannerShown = _initComplete = false;
    _bannerCallback = nullptr;
    _lastRewardedPlace.clear();
    _lastRewardedCalledFromClient = _lastInterstitialCalled = _lastRewardedCalled = 0;
    _mediaSourceConfig.reset();
    _mediationMode = MediationMode::MoPub;
}

}  // namespace VESTRA::Core
