/*
 * Keeps the player's revenue and play counts in memory and mirrors them to the preference store. A
 * recorder updates its sums, saves them, then runs the conversion query; the two that add revenue
 * first check the backend thresholds. That check compares ad plus purchase revenue with the cached
 * thresholds and logs an event for those reached, with a saved flag per event against repeats.
 * Init has to run before the recorders, because they overwrite the stored sums with the ones in
 * memory.
 */
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/outside/SocialNetwork.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"

namespace VESTRA::Internal {

namespace {

using Utils::NumberStyle;

Core::Log& Logger() { return Core::Log::Instance(); }

// A count on disk only grows; at the top of its range it stays there.
void Increment(std::int32_t& count) {
    // Going past the maximum would be signed overflow, which is undefined in C++.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

// A whole number, whatever number style the backend wrote it in ("5", "5.0", "5e0"); a fraction
// or a number outside the 32-bit range does not read.
bool TryParseWholePercentile(const std::string& text, std::int32_t& percentile) {
    double value = 0;
    if (!Utils::TryParseDouble(text, NumberStyle::Any, value)) return false;
    // NaN fails the first test because it never equals itself, and infinity fails the range test.
    // The range has to be checked before the cast, since converting a double that does not fit the
    // integer type is undefined.
    if (std::trunc(value) != value || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return false;
    percentile = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

bool Tracker_Conversion_Value::CPAEvent::Sent() const { return Engine::Prefs::GetInt(kSentKeyPrefix + Name, 0) == 1; }

void Tracker_Conversion_Value::CPAEvent::SetSent(bool sent) {
    // Flushed at once: a crash right after the send must not send it again at the next start.
    Engine::Prefs::SetInt(kSentKeyPrefix + Name, sent ? 1 : 0);
    Engine::Prefs::Save();
}

// Without this load, the first impression of a run would save its own revenue over the total of
// earlier runs.
void Tracker_Conversion_Value::Init() {
    _sumRevenue = Engine::Prefs::GetFloat(_sumRevenueKey, 0);
    _sumBannerRevenue = Engine::Prefs::GetFloat(_sumBannerRevenueKey, 0);
    _sumInterstitialRevenue = Engine::Prefs::GetFloat(_sumInterstitialRevenueKey, 0);
    _sumRewardedRevenue = Engine::Prefs::GetFloat(_sumRewardedRevenueKey, 0);
    // Kept as a double in text; an older install kept a float.
    const std::string iapText = Engine::Prefs::GetString(_sumIAPRevenueKey, "");
    double iap = 0;
    if (!iapText.empty() && Utils::TryParseDouble(iapText, NumberStyle::Float, iap)) {
        _sumIAPRevenue = iap;
    } else {
        // Also reached when the text is empty or does not parse. The next purchase writes the sum
        // back under the same key as text.
        _sumIAPRevenue = Engine::Prefs::GetFloat(_sumIAPRevenueKey, 0);
    }
    _iapCurrency = Engine::Prefs::GetString(_iapCurrencyKey, "");
    _sumLevelEvents = Engine::Prefs::GetInt(_sumLevelEventsKey, 0);
    _sumSuccessfulLevelEvents = Engine::Prefs::GetInt(_sumSuccessfulLevelEventsKey, 0);
    _sumBannerImpressions = Engine::Prefs::GetInt(_sumBannerImpressionsKey, 0);
    _sumInterstitialImpressions = Engine::Prefs::GetInt(_sumInterstitialImpressionsKey, 0);
    _sumRewardedImpressions = Engine::Prefs::GetInt(_sumRewardedImpressionsKey, 0);
}

void Tracker_Conversion_Value::OnImpression(Ads::AdUnitType type, float revenue) {
    _sumRevenue += revenue;
    Engine::Prefs::SetFloat(_sumRevenueKey, _sumRevenue);
    // Shared by the three formats that have their own sums: a banner paying 0.02 adds 0.02 to the
    // banner sum and 1 to the banner count, on top of the total above.
    auto count = [revenue](std::int32_t& impressions, const char* impressionsKey, float& sum, const char* sumKey) {
        Increment(impressions);
        sum += revenue;
        Engine::Prefs::SetInt(impressionsKey, impressions);
        Engine::Prefs::SetFloat(sumKey, sum);
    };
    switch (type) {
        case Ads::AdUnitType::Rewarded:
            count(_sumRewardedImpressions, _sumRewardedImpressionsKey, _sumRewardedRevenue, _sumRewardedRevenueKey);
            break;
        case Ads::AdUnitType::Interstitial:
            count(_sumInterstitialImpressions, _sumInterstitialImpressionsKey, _sumInterstitialRevenue,
                  _sumInterstitialRevenueKey);
            break;
        case Ads::AdUnitType::Banner:
            count(_sumBannerImpressions, _sumBannerImpressionsKey, _sumBannerRevenue, _sumBannerRevenueKey);
            break;
        default: break;
    }
    // One flush covers the total and the format's sums, and it comes before the sending so that a
    // failure there cannot lose them.
    Engine::Prefs::Save();
    TrySendCPAEvents();
    Config_VESTRA_Game::Instance().GetAndSetValue_Conversion();
}

void Tracker_Conversion_Value::OnLevel(Analytics::LevelStatus status) {
    Increment(_sumLevelEvents);
    // Every status counts as a level event, and a success counts in both: one failed and one won
    // level give 2 and 1.
    if (status == Analytics::LevelStatus::Success) {
        Increment(_sumSuccessfulLevelEvents);
        Engine::Prefs::SetInt(_sumSuccessfulLevelEventsKey, _sumSuccessfulLevelEvents);
    }
    Engine::Prefs::SetInt(_sumLevelEventsKey, _sumLevelEvents);
    Engine::Prefs::Save();
    Config_VESTRA_Game::Instance().GetAndSetValue_Conversion();
}

void Tracker_Conversion_Value::OnInAppPurchase(double revenue, const std::string& currency) {
    _sumIAPRevenue += revenue;
    _iapCurrency = currency;
    // Stored as text because SetFloat would narrow the double and lose digits of the sum.
    Engine::Prefs::SetString(_sumIAPRevenueKey, Utils::InvariantText(_sumIAPRevenue));
    Engine::Prefs::SetString(_iapCurrencyKey, _iapCurrency);
    Engine::Prefs::Save();
    TrySendCPAEvents();
    Config_VESTRA_Game::Instance().GetAndSetValue_Conversion();
}

void Tracker_Conversion_Value::OnSessionChange() { Config_VESTRA_Game::Instance().GetAndSetValue_Conversion(); }

void Tracker_Conversion_Value::TrySendCPAEvents() {
    // The recorder that asked has already saved its sums; a failure here must not undo that.
    try {
        GatherAndSend();
    } catch (const std::exception& e) {
        Logger().Exception(e, "TrySendCPAEvents");
    } catch (...) {
        Logger().Exception("Sending the CPA events failed", "TrySendCPAEvents");
    }
}

void Tracker_Conversion_Value::GatherAndSend() {
    constexpr std::string_view kTag = "TrySendCPAEvents";
    auto* const user = Core::Bridge_Game_Record::Current();
    // With no user record or no positive timestamp this is 0, so the age below becomes the whole
    // time since 1970 and nothing is sent.
    const std::int64_t firstTouch = user && user->FirstTouchTimestamp() > 0 ? user->FirstTouchTimestamp() : 0;
    const auto& thresholds = Config_VESTRA_Game::Instance().CachedMorvekThresholds;
    // An age of exactly 86,399,999 ms still counts; a full 24 hours does not. Until thresholds
    // have been cached there is nothing to compare.
    if (Core::Clock_Utc::NowUnixMs() - firstTouch > kFirstDayMilliseconds || !thresholds || thresholds->empty()) return;

    const double total = _sumIAPRevenue + static_cast<double>(_sumRevenue);
    std::vector<CPAEvent> events;
    for (const auto& threshold : *thresholds) {
        double value = 0;
        // Reaching a threshold exactly is enough: with a total of 1.5, thresholds of 1.0 and 1.5
        // pass and 2.0 is skipped. An unreadable entry is passed over without stopping the others.
        if (!Utils::TryParseDouble(threshold.value(), NumberStyle::Any, value) || value > total) continue;
        std::int32_t percentile = 0;
        if (!TryParseWholePercentile(threshold.percentile(), percentile)) continue;
        // Widened before multiplying, as a large percentile times 100 can exceed 32 bits.
        // Percentile 5 gives "500", and so the event "ad_whale_d0_pct_t500".
        events.emplace_back(std::to_string(static_cast<std::int64_t>(percentile) * 100));
    }
    if (events.empty()) return;
    Logger().Debug("Gathered $" + std::to_string(events.size()) + " CPA events:", kTag);
    for (auto& event : events) {
        const std::string name = kEventPrefix + event.Name;
        // Read from the store at this point, not while gathering, so two thresholds with the same
        // percentile send one event: the second finds the flag just set.
        if (event.Sent()) {
            Logger().Debug(name + " was already sent before", kTag);
            continue;
        }
        Logger().Debug("Will be sending $" + name, kTag);
        Analytics::Analytics_VESTRA::Instance()->LogEvent_Generic(name);
        Outside::SocialNetwork::LogAppEvent(name);
        // Set after both log calls, so an event whose sending throws stays unmarked and is tried
        // again at the next impression or purchase within the first day.
        event.SetSent(true);
    }
}

}  // namespace VESTRA::Internal
