/*
 * Simulates an ad SDK in memory: loads, shows, closes and rewards are played out by timers and
 * reported through signals. The public methods journal the call, then go through shared helpers
 * that work on one record per ad unit, held with the other settings in a single static state. A
 * load runs from StartLoad to AnswerLoad, which makes the unit ready or reports an error; Show
 * uses up that readiness, and Close ends the one full-screen ad that can be up at a time.
 * Callbacks are journalled just before their signal is raised. The Test methods change the
 * settings these helpers read, or answer a load by hand.
 */
#include "engine/outside/AdMediation.h"

#include <map>
#include <sstream>
#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Overlay.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "AdMediation";
constexpr double kInitialisationDelay = 0.2;
constexpr double kDefaultLoadDelay = 0.5;
constexpr double kDefaultShowDuration = 2.0;

enum class Format { Interstitial, Rewarded, AppOpen, Banner };

const char* FormatName(Format f) {
    switch (f) {
        case Format::Interstitial: return "Interstitial";
        case Format::Rewarded: return "Rewarded";
        case Format::AppOpen: return "AppOpen";
        case Format::Banner: return "Banner";
    }
    return "";
}

const char* FormatCode(Format f) {
    switch (f) {
        case Format::Interstitial: return "INTER";
        case Format::Rewarded: return "REWARDED";
        case Format::AppOpen: return "APPOPEN";
        case Format::Banner: return "BANNER";
    }
    return "";
}

double DefaultRevenue(Format f) {
    switch (f) {
        case Format::Interstitial: return 0.01;
        case Format::Rewarded: return 0.02;
        case Format::AppOpen: return 0.008;
        case Format::Banner: return 0.001;
    }
    return 0;
}

// Only full-screen formats reach this through Show, so the last line stands for interstitials;
// banners have no overlay.
OverlayKind OverlayOf(Format f) {
    if (f == Format::Rewarded) return OverlayKind::Rewarded;
    if (f == Format::AppOpen) return OverlayKind::AppOpen;
    return OverlayKind::Interstitial;
}

// What is known of one ad unit. Entries are created on first use by load, show, banner and Test
// calls, and last until Reset.
struct Unit {
    Format Kind = Format::Interstitial;
    bool Loading = false;
    bool Ready = false;
    // The scheduled answer of the load in flight; 0 when none is scheduled, as with manual loads.
    Scheduler::TaskId LoadTask = 0;
    // Loads still to fail with FailError: positive counts down, negative fails every load, 0 fails
    // none.
    int FailuresLeft = 0;
    AdErrorInfo FailError;
    // Used up by the next show of this unit, whatever other error would have applied.
    std::optional<AdErrorInfo> FailNextShow;
    // While absent, MakeInfo falls back to its default network name, and likewise to the format's
    // default revenue.
    std::optional<std::string> NetworkName;
    std::optional<double> Revenue;
    std::string Precision = "exact";
    std::map<std::string, std::string> Extra;
    bool BannerCreated = false;
    bool BannerVisible = false;
    // The ad from the latest successful load. Its placement stays empty, because Show writes the
    // placement into a copy.
    AdInfo Current;
};

// The full-screen ad now on display, with its own copy of the ad info, so a new load of the same
// unit cannot change what its later callbacks report.
struct Showing {
    std::string UnitId;
    Format Kind;
    AdInfo Info;
    Scheduler::TaskId CloseTask = 0;
};

struct State {
    std::string SdkKey;
    std::string UserId;
    bool CreativeDebugger = false;
    std::optional<bool> UserConsent;
    bool MediationDebuggerShown = false;
    // Once true it stays true until Reset, even if a later start is answered as unsuccessful.
    bool Initialised = false;
    std::vector<std::string> InitUnits;
    std::string CountryCode = "US";
    bool InitSucceeds = true;
    bool AnswersInit = true;
    double LoadDelay = kDefaultLoadDelay;
    double ShowDuration = kDefaultShowDuration;
    bool ManualLoads = false;
    RewardTiming Timing = RewardTiming::BeforeClose;
    int CreativeCounter = 0;
    std::map<std::string, Unit> Units;
    std::optional<Showing> Shown;
    Signal<const AdSdkConfiguration&> Initialized;
    FullscreenAdCallbacks Interstitial, Rewarded, AppOpen;
    BannerAdCallbacks Banner;
};

// Built on first use. Reset assigns over this same object, so references to its signals still
// point at live objects afterwards, though their contents are replaced.
State& S() {
    static State state;
    return state;
}

// Anything but rewarded and app-open gets the interstitial callbacks, so callers must branch off
// banners first, as AnswerLoad and FireRevenuePaid do.
FullscreenAdCallbacks& FullscreenOf(Format f) {
    if (f == Format::Rewarded) return S().Rewarded;
    if (f == Format::AppOpen) return S().AppOpen;
    return S().Interstitial;
}

void Callback(Format f, const std::string& event, std::vector<std::string> args) {
    Journal::RecordCallback(kService, std::string(FormatName(f)) + "." + event, std::move(args));
}

// Describes a fresh ad for the unit. Every call advances the shared counter, so creative
// identifiers run standin-creative-1, standin-creative-2 and so on across all units.
AdInfo MakeInfo(const std::string& unitId, Format f, const Unit& unit) {
    AdInfo info;
    info.AdUnitIdentifier = unitId;
    info.AdFormat = FormatCode(f);
    info.NetworkName = unit.NetworkName.value_or("StandIn Network");
    info.NetworkPlacement = "standin-" + unitId;
    info.CreativeIdentifier = "standin-creative-" + std::to_string(++S().CreativeCounter);
    // An explicitly set revenue of 0 is kept, since only an absent value falls back to the
    // default.
    info.Revenue = unit.Revenue.value_or(DefaultRevenue(f));
    info.RevenuePrecision = unit.Precision;
    return info;
}

// Ends a load, whether the timer or a Test method answers it. An error passed in is reported as it
// is and leaves the queued failures untouched.
void AnswerLoad(const std::string& unitId, Format f, std::optional<AdErrorInfo> error) {
    Unit& unit = S().Units[unitId];
    // Cleared before any signal is raised, so that a listener can start the next load of the unit
    // from inside its callback; StartLoad would otherwise ignore the request.
    unit.Loading = false;
    unit.LoadTask = 0;
    if (!error && unit.FailuresLeft != 0) {
        error = unit.FailError;
        // With a count of 2, two loads fail and the third succeeds; a count of -1 is never
        // changed, so every load fails.
        if (unit.FailuresLeft > 0) --unit.FailuresLeft;
    }
    if (error) {
        unit.Ready = false;
        Callback(f, "OnAdLoadFailed", {unitId, std::to_string(error->Code), error->Message});
        if (f == Format::Banner) S().Banner.OnAdLoadFailed.Raise(unitId, *error);
        else FullscreenOf(f).OnAdLoadFailed.Raise(unitId, *error);
        return;
    }
    unit.Ready = true;
    unit.Current = MakeInfo(unitId, f, unit);
    // A copy, so both banner signals report the same ad even if a listener causes the unit's
    // current one to be replaced.
    const AdInfo info = unit.Current;
    Callback(f, "OnAdLoaded", {unitId});
    if (f == Format::Banner) {
        S().Banner.OnAdLoaded.Raise(unitId, info);
        // A banner's load is its impression.
        Callback(f, "OnAdRevenuePaid", {unitId, NumberText(info.Revenue)});
        S().Banner.OnAdRevenuePaid.Raise(unitId, info);
    } else {
        FullscreenOf(f).OnAdLoaded.Raise(unitId, info);
    }
}

// Begins a load whose answer comes later, so callers never get a loaded or failed callback from
// inside the load call itself.
void StartLoad(const std::string& unitId, Format f) {
    Unit& unit = S().Units[unitId];
    // Set even if the load is then skipped, because FormatOfUnit uses it to choose the callbacks
    // for manual answers and extra revenue.
    unit.Kind = f;
    if (unit.Loading) return;  // one load in flight per unit
    unit.Loading = true;
    // Loading stays true without a timer, so further load calls are ignored until a Test method
    // answers this one or the banner is destroyed.
    if (S().ManualLoads) return;
    // The delay is read now; changing it later does not move a load already scheduled.
    unit.LoadTask = Scheduler::After(S().LoadDelay, [unitId, f] { AnswerLoad(unitId, f, std::nullopt); });
}

// Looks the unit up without creating it; an unknown one counts as an interstitial.
Format FormatOfUnit(const std::string& unitId) {
    const auto it = S().Units.find(unitId);
    return it == S().Units.end() ? Format::Interstitial : it->second.Kind;
}

void GrantReward(const Showing& shown) {
    const AdReward reward{"coins", 1};
    Callback(shown.Kind, "OnAdReceivedReward", {shown.UnitId, reward.Label, std::to_string(reward.Amount)});
    S().Rewarded.OnAdReceivedReward.Raise(shown.UnitId, reward, shown.Info);
}

// Ends the shown ad, either from its timer with true or from CloseShowingAd with false. Does
// nothing when no ad is up.
void Close(bool watchedToTheEnd) {
    if (!S().Shown) return;
    const Showing shown = *S().Shown;
    // Cleared before the callbacks, so a listener of OnAdHidden can show another ad at once
    // instead of getting the already-showing error. The copy above keeps the closed ad's data for
    // the signals that follow.
    S().Shown.reset();
    // Needed for an early close. If an ad shown at 10 s for 2 s is closed at 10.5 s and another
    // opens at 11 s, the old timer would otherwise close the second one at 12 s.
    Scheduler::Cancel(shown.CloseTask);
    Overlay::Hide();
    const bool rewarded = shown.Kind == Format::Rewarded && watchedToTheEnd;
    // The reward comes either before or after OnAdHidden, so listeners must not rely on one order.
    // With RewardTiming::Never neither test matches and no reward is granted.
    if (rewarded && S().Timing == RewardTiming::BeforeClose) GrantReward(shown);
    Callback(shown.Kind, "OnAdHidden", {shown.UnitId});
    FullscreenOf(shown.Kind).OnAdHidden.Raise(shown.UnitId, shown.Info);
    if (rewarded && S().Timing == RewardTiming::AfterClose) GrantReward(shown);
}

// Tries to display the unit's ad. The outcome is told only through signals, raised before this
// returns: a display failure, or displayed followed by revenue paid.
void Show(const std::string& unitId, Format f, const std::string& placement) {
    Unit& unit = S().Units[unitId];
    unit.Kind = f;
    std::optional<AdErrorInfo> error;
    // The checks run in order of priority: a forced failure wins over another ad being up, which
    // wins over the unit not being ready.
    if (unit.FailNextShow) {
        error = unit.FailNextShow;
        unit.FailNextShow.reset();
    } else if (S().Shown) {
        error = AdErrorInfo{kAdErrorAlreadyShowing, "Another ad is already showing"};
    } else if (!unit.Ready) {
        error = AdErrorInfo{kAdErrorNotReady, "Ad not ready"};
    }
    // A unit that is not ready still needs an info for the failure callback, so one is made up
    // here without being stored as the unit's current ad.
    AdInfo info = unit.Ready ? unit.Current : MakeInfo(unitId, f, unit);
    info.Placement = placement;
    // Any attempt uses up the loaded ad, failed ones included, so the unit must load again before
    // its next show. Clearing it before the signals lets a listener start that load straight away.
    unit.Ready = false;
    if (error) {
        Callback(f, "OnAdDisplayFailed", {unitId, std::to_string(error->Code), error->Message});
        FullscreenOf(f).OnAdDisplayFailed.Raise(unitId, *error, info);
        return;
    }
    const double closesAt = Scheduler::Now() + S().ShowDuration;
    // Stored before the signals are raised, so that a listener asking for another show finds this
    // ad already up.
    S().Shown = Showing{unitId, f, info, Scheduler::After(S().ShowDuration, [] { Close(true); })};
    Overlay::Show(OverlayOf(f), unitId, closesAt);
    Callback(f, "OnAdDisplayed", {unitId, placement});
    FullscreenOf(f).OnAdDisplayed.Raise(unitId, info);
    Callback(f, "OnAdRevenuePaid", {unitId, NumberText(info.Revenue)});
    FullscreenOf(f).OnAdRevenuePaid.Raise(unitId, info);
}

void SetExtra(const char* call, const std::string& unitId, const std::string& key, const std::string& value) {
    Journal::Record(kService, call, {unitId, key, value});
    S().Units[unitId].Extra[key] = value;
}

}  // namespace

std::string AdInfo::ToString() const {
    std::ostringstream s;
    s << "[AdInfo adUnitIdentifier: " << AdUnitIdentifier << ", adFormat: " << AdFormat
      << ", networkName: " << NetworkName << ", networkPlacement: " << NetworkPlacement
      << ", creativeIdentifier: " << CreativeIdentifier << ", placement: " << Placement << ", revenue: " << Revenue
      << ", revenuePrecision: " << RevenuePrecision << "]";
    return s.str();
}

// Only the masked key goes to the journal; the state keeps the key as given, which InitializeSdk
// tests for being empty.
void AdMediation::SetSdkKey(const std::string& sdkKey) {
    Journal::Record(kService, "SetSdkKey", {Mask(sdkKey)});
    S().SdkKey = sdkKey;
}

void AdMediation::SetUserId(const std::string& userId) {
    Journal::Record(kService, "SetUserId", {userId});
    S().UserId = userId;
}

std::string AdMediation::GetUserId() { return S().UserId; }

void AdMediation::SetCreativeDebuggerEnabled(bool enabled) {
    Journal::Record(kService, "SetCreativeDebuggerEnabled", {enabled ? "true" : "false"});
    S().CreativeDebugger = enabled;
}

void AdMediation::SetHasUserConsent(bool consent) {
    Journal::Record(kService, "SetHasUserConsent", {consent ? "true" : "false"});
    S().UserConsent = consent;
}

void AdMediation::ShowMediationDebugger() {
    Journal::Record(kService, "ShowMediationDebugger");
    S().MediationDebuggerShown = true;
}

// Records the units as one bracketed, space-separated argument, for example [a b], or [] when none
// are given. The answer comes from the scheduler, so a caller may subscribe after this call and
// still receive it.
void AdMediation::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    std::string units;
    for (const std::string& u : adUnitIds) units += (units.empty() ? "" : " ") + u;
    Journal::Record(kService, "InitializeSdk", {"[" + units + "]"});
    S().InitUnits = adUnitIds;
    if (!S().AnswersInit) return;
    // Key, country and success setting are read when the timer fires, not when it is set, so a key
    // supplied within the 0.2 s wait still counts.
    Scheduler::After(kInitialisationDelay, [] {
        // Without a key the SDK cannot start.
        const AdSdkConfiguration config{S().CountryCode, S().InitSucceeds && !S().SdkKey.empty()};
        S().Initialised = S().Initialised || config.IsSuccessfullyInitialized;
        Journal::RecordCallback(kService, "OnSdkInitialized",
                                {config.CountryCode, config.IsSuccessfullyInitialized ? "true" : "false"});
        S().Initialized.Raise(config);
    });
}

bool AdMediation::IsInitialized() { return S().Initialised; }
Signal<const AdSdkConfiguration&>& AdMediation::OnSdkInitialized() { return S().Initialized; }

void AdMediation::LoadInterstitial(const std::string& adUnitId) {
    Journal::Record(kService, "LoadInterstitial", {adUnitId});
    StartLoad(adUnitId, Format::Interstitial);
}

// Uses find rather than indexing so that asking does not create an entry. The flag belongs to the
// unit and not to a format, which is why the rewarded and app-open checks share this method.
bool AdMediation::IsInterstitialReady(const std::string& adUnitId) {
    const auto it = S().Units.find(adUnitId);
    return it != S().Units.end() && it->second.Ready;
}

void AdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Journal::Record(kService, "ShowInterstitial", {adUnitId, placement});
    Show(adUnitId, Format::Interstitial, placement);
}

void AdMediation::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                                const std::string& value) {
    SetExtra("SetInterstitialExtraParameter", adUnitId, key, value);
}

FullscreenAdCallbacks& AdMediation::InterstitialCallbacks() { return S().Interstitial; }

void AdMediation::LoadRewardedAd(const std::string& adUnitId) {
    Journal::Record(kService, "LoadRewardedAd", {adUnitId});
    StartLoad(adUnitId, Format::Rewarded);
}

bool AdMediation::IsRewardedAdReady(const std::string& adUnitId) { return IsInterstitialReady(adUnitId); }

void AdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Journal::Record(kService, "ShowRewardedAd", {adUnitId, placement});
    Show(adUnitId, Format::Rewarded, placement);
}

void AdMediation::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value) {
    SetExtra("SetRewardedAdExtraParameter", adUnitId, key, value);
}

FullscreenAdCallbacks& AdMediation::RewardedCallbacks() { return S().Rewarded; }

void AdMediation::LoadAppOpenAd(const std::string& adUnitId) {
    Journal::Record(kService, "LoadAppOpenAd", {adUnitId});
    StartLoad(adUnitId, Format::AppOpen);
}

bool AdMediation::IsAppOpenAdReady(const std::string& adUnitId) { return IsInterstitialReady(adUnitId); }

void AdMediation::ShowAppOpenAd(const std::string& adUnitId, const std::string& placement) {
    Journal::Record(kService, "ShowAppOpenAd", {adUnitId, placement});
    Show(adUnitId, Format::AppOpen, placement);
}

void AdMediation::SetAppOpenAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) {
    SetExtra("SetAppOpenAdExtraParameter", adUnitId, key, value);
}

FullscreenAdCallbacks& AdMediation::AppOpenCallbacks() { return S().AppOpen; }

// The position is only journalled. Creating an existing banner again hides it, and no second load
// starts while one is in flight.
void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Journal::Record(kService, "CreateBanner",
                    {adUnitId, position == BannerPosition::BottomCenter ? "BottomCenter" : "TopCenter"});
    Unit& unit = S().Units[adUnitId];
    unit.BannerCreated = true;
    unit.BannerVisible = false;
    StartLoad(adUnitId, Format::Banner);
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    Journal::Record(kService, "ShowBanner", {adUnitId});
    Unit& unit = S().Units[adUnitId];
    // Showing does not wait for the load: a created banner counts as visible even before its ad
    // arrives. A unit never created stays hidden.
    if (unit.BannerCreated) unit.BannerVisible = true;
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    Journal::Record(kService, "HideBanner", {adUnitId});
    S().Units[adUnitId].BannerVisible = false;
}

void AdMediation::DestroyBanner(const std::string& adUnitId) {
    Journal::Record(kService, "DestroyBanner", {adUnitId});
    Unit& unit = S().Units[adUnitId];
    // Without this the pending answer would still arrive and mark the destroyed banner ready.
    // Extra parameters and Test settings of the unit are kept.
    Scheduler::Cancel(unit.LoadTask);
    unit.LoadTask = 0;
    unit.Loading = unit.Ready = unit.BannerCreated = unit.BannerVisible = false;
}

void AdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                          const std::string& value) {
    SetExtra("SetBannerExtraParameter", adUnitId, key, value);
}

BannerAdCallbacks& AdMediation::BannerCallbacks() { return S().Banner; }

bool AdMediation::IsBannerShowing(const std::string& adUnitId) {
    const auto it = S().Units.find(adUnitId);
    return it != S().Units.end() && it->second.BannerVisible;
}

void AdMediation::CloseShowingAd() {
    Journal::Record(kService, "CloseShowingAd");
    Close(false);
}

void AdMediation::Test::SetCountryCode(const std::string& countryCode) { S().CountryCode = countryCode; }
void AdMediation::Test::SetInitialisationSucceeds(bool succeeds) { S().InitSucceeds = succeeds; }
// Checked when InitializeSdk is called, so switching it off does not hold back an answer already
// scheduled.
void AdMediation::Test::SetAnswersInitialisation(bool answers) { S().AnswersInit = answers; }
void AdMediation::Test::SetLoadDelay(double seconds) { S().LoadDelay = seconds; }
void AdMediation::Test::SetShowDuration(double seconds) { S().ShowDuration = seconds; }

void AdMediation::Test::FailLoads(const std::string& adUnitId, int count, AdErrorInfo error) {
    Unit& unit = S().Units[adUnitId];
    unit.FailuresLeft = count;
    unit.FailError = std::move(error);
}

// Affects only loads started afterwards; those already scheduled still answer by their timer.
void AdMediation::Test::SetManualLoads(bool manual) { S().ManualLoads = manual; }

// Passes no error of its own, so failures queued by FailLoads still apply and can turn this into a
// failed load.
void AdMediation::Test::CompleteLoad(const std::string& adUnitId) {
    Unit& unit = S().Units[adUnitId];
    // Stops the timer from answering the same load a second time.
    Scheduler::Cancel(unit.LoadTask);
    AnswerLoad(adUnitId, FormatOfUnit(adUnitId), std::nullopt);
}

void AdMediation::Test::FailLoad(const std::string& adUnitId, AdErrorInfo error) {
    Unit& unit = S().Units[adUnitId];
    Scheduler::Cancel(unit.LoadTask);
    AnswerLoad(adUnitId, FormatOfUnit(adUnitId), std::move(error));
}

void AdMediation::Test::SetReady(const std::string& adUnitId, bool ready) { S().Units[adUnitId].Ready = ready; }

void AdMediation::Test::FailNextShow(const std::string& adUnitId, AdErrorInfo error) {
    S().Units[adUnitId].FailNextShow = std::move(error);
}

void AdMediation::Test::SetRewardTiming(RewardTiming timing) { S().Timing = timing; }

// Takes effect when the next load is answered; an ad already loaded keeps the info it was given
// then.
void AdMediation::Test::SetAdInfo(const std::string& adUnitId, const std::string& networkName, double revenue,
                                  const std::string& precision) {
    Unit& unit = S().Units[adUnitId];
    unit.NetworkName = networkName;
    unit.Revenue = revenue;
    unit.Precision = precision;
}

// A full-screen ad of this unit comes first, then a visible banner; otherwise the click is dropped
// without a callback.
void AdMediation::Test::Click(const std::string& adUnitId) {
    if (S().Shown && S().Shown->UnitId == adUnitId) {
        Callback(S().Shown->Kind, "OnAdClicked", {adUnitId});
        FullscreenOf(S().Shown->Kind).OnAdClicked.Raise(adUnitId, S().Shown->Info);
        return;
    }
    const auto it = S().Units.find(adUnitId);
    if (it != S().Units.end() && it->second.BannerVisible) {
        Callback(Format::Banner, "OnAdClicked", {adUnitId});
        S().Banner.OnAdClicked.Raise(adUnitId, it->second.Current);
    }
}

void AdMediation::Test::FireRevenuePaid(const std::string& adUnitId) {
    const Format f = FormatOfUnit(adUnitId);
    // The shown ad's info is preferred because it carries the placement; otherwise the unit's last
    // loaded ad is reported.
    const AdInfo info = S().Shown && S().Shown->UnitId == adUnitId ? S().Shown->Info : S().Units[adUnitId].Current;
    Callback(f, "OnAdRevenuePaid", {adUnitId, NumberText(info.Revenue)});
    if (f == Format::Banner) S().Banner.OnAdRevenuePaid.Raise(adUnitId, info);
    else FullscreenOf(f).OnAdRevenuePaid.Raise(adUnitId, info);
}

// An absent result means the key was never set, which keeps it apart from a key set to an empty
// string.
std::optional<std::string> AdMediation::Test::ExtraParameter(const std::string& adUnitId, const std::string& key) {
    const auto unit = S().Units.find(adUnitId);
    if (unit == S().Units.end()) return std::nullopt;
    const auto it = unit->second.Extra.find(key);
    if (it == unit->second.Extra.end()) return std::nullopt;
    return it->second;
}

std::string AdMediation::Test::SdkKey() { return S().SdkKey; }
bool AdMediation::Test::IsCreativeDebuggerEnabled() { return S().CreativeDebugger; }

std::optional<bool> AdMediation::Test::HasUserConsent() { return S().UserConsent; }
bool AdMediation::Test::IsMediationDebuggerShown() { return S().MediationDebuggerShown; }
std::vector<std::string> AdMediation::Test::InitialisedAdUnits() { return S().InitUnits; }

bool AdMediation::Test::IsBannerCreated(const std::string& adUnitId) {
    const auto it = S().Units.find(adUnitId);
    return it != S().Units.end() && it->second.BannerCreated;
}

void AdMediation::Reset() {
    // Must come before the state is replaced, since afterwards nothing tells that an ad was up.
    // The ad vanishes without OnAdHidden or a reward.
    if (S().Shown) Overlay::Hide();
    S() = State{};
}

}  // namespace Outside
