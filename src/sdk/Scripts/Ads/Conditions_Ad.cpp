/*
 * Decides whether an interstitial may show now, from remote settings, the save-record readers and
 * the shows and level results recorded so far. AreConditionsMet tests the two time limits first,
 * then the lost-level pattern, then the rewarded pattern. A check that gets past the time limits
 * can advance the pattern indexes, so it is not a plain query: asking twice may give two answers.
 * The display and level methods at the end feed the state that the next check reads.
 */
#include "sdk/Scripts/Ads/Conditions_Ad.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"

namespace VESTRA::Ads {

namespace {

using Internal::Utils::InvariantText;
using Keys = Internal::Keys_Global_Config;
using Overrides = Internal::FirebaseRemoteConfigKeys_Global_Config;

constexpr std::int64_t kMsPerDay = 86'400'000;

Core::Log& Logger() { return Core::Log::Instance(); }
Internal::Config_VESTRA_Game& Config() { return Internal::Config_VESTRA_Game::Instance(); }

template <class T>
T Read(const std::function<T()>& source) {
    return source ? source() : T{};
}

float Now() { return static_cast<float>(Engine::Time::UnscaledTime()); }

/// A JSON list of integers; a text that is not one gives an empty list.
std::vector<int> ListOrEmpty(const std::string& text) {
    // The empty result switches the rule off in AreConditionsMet, so a malformed text disables one
    // pattern and does not end the check.
    try {
        return Engine::Json::Deserialize<std::vector<int>>(text);
    } catch (const std::exception&) {
        return {};
    }
}

/// Within [0, count - 1] when `value` is below count; count - 1 otherwise.
int IndexBelow(int value, int count) { return value < count ? std::max(value, 0) : count - 1; }

}  // namespace

// The id picks a list and IntervalFromList picks the element. A default or unknown id leaves the
// key null and goes straight to the plain seconds setting; an empty text does the same, and a bad
// or empty list gets there after a debug line. The id and the final setting are read outside the
// try, so an integer override that cannot be parsed still throws to the caller.
int Conditions_Ad::GetCurrentAdInterval() {
    const int id = Config().GetIntValueWithOverride(Keys::AdIntervalConfigId, Overrides::AdIntervalConfigId);
    const char* listKey = nullptr;
    switch (static_cast<AdIntervalConfig>(id)) {
        case AdIntervalConfig::TimeBased: listKey = Keys::AdIntervalDaysConfig; break;
        case AdIntervalConfig::SessionBased: listKey = Keys::AdIntervalSessionsConfig; break;
        case AdIntervalConfig::AdsBased: listKey = Keys::AdIntervalAdsConfig; break;
        case AdIntervalConfig::SessionAdBased: listKey = Keys::AdIntervalSessionAdsConfig; break;
        default: break;
    }
    // The own keys of the four lists are their override keys too.
    const std::string text = listKey ? Config().GetStringValueWithOverride(listKey, listKey) : "";
    if (!text.empty()) {
        try {
            return IntervalFromList(static_cast<AdIntervalConfig>(id),
                                    Engine::Json::Deserialize<std::vector<int>>(text));
        } catch (const std::exception& e) {
            Logger().Debug(e.what(), "GetCurrentAdInterval");
        }
    }
    return Config().GetIntValueWithOverride(Keys::InterstitialIntervalSeconds, Overrides::InterstitialIntervalSeconds);
}

// A counter past the end stays on the last element: with [60, 45, 30] and the day rule, day 0
// gives 60 and day 5 gives 30. An empty list makes the index -1 or 0, and the range check below
// turns both into the exception that GetCurrentAdInterval catches.
int Conditions_Ad::IntervalFromList(AdIntervalConfig config, const std::vector<int>& list) {
    const int count = static_cast<int>(list.size());
    int index = 0;
    switch (config) {
        case AdIntervalConfig::TimeBased: {
            const std::int64_t elapsed = Core::Clock_Utc::NowUnixMs() - Read(_sources.FirstTouchTimestamp);
            // Whole 24-hour spans are counted, not calendar dates: 90,000,000 ms is day 1. An
            // unset reader gives 0, so the span runs from 1970 and lands on the last element of a
            // list of ordinary length.
            const std::int64_t days = elapsed / kMsPerDay;
            Logger().Debug("TimeBased: Days since first_open: " + std::to_string(days), "GetCurrentAdInterval");
            // A device clock set back before the first launch counts as day 0.
            if (elapsed <= 0) index = 0;
            else index = days < count ? static_cast<int>(days) : count - 1;
            break;
        }
        case AdIntervalConfig::SessionBased: {
            const int sessions = Read(_sources.AmountSession);
            Logger().Debug("SessionBased: Number of Sessions: " + std::to_string(sessions), "GetCurrentAdInterval");
            // Sessions count from 1, so session 1 reads element 0; the two ad-count rules below
            // start from 0 and use their count directly.
            index = sessions < count ? std::max(sessions - 1, 0) : count - 1;
            break;
        }
        case AdIntervalConfig::AdsBased: {
            const int inters = Read(_sources.AmountInterstitialImpressions);
            Logger().Debug("AdsBased: Number of inters: " + std::to_string(inters), "GetCurrentAdInterval");
            index = IndexBelow(inters, count);
            break;
        }
        case AdIntervalConfig::SessionAdBased: {
            auto* analytics = Analytics::Analytics_VESTRA::Instance();
            const int inters = analytics ? analytics->SessionInterCount : 0;
            Logger().Debug("SessionAdBased: Number of inters: " + std::to_string(inters), "GetCurrentAdInterval");
            index = IndexBelow(inters, count);
            break;
        }
        default: break;
    }
    if (index < 0 || index >= count)
        throw std::out_of_range("Index " + std::to_string(index) + " is outside the interval list of " +
                                std::to_string(count));
    return list[static_cast<std::size_t>(index)];
}

// The settings are read before any state changes, so an override that throws leaves the indexes
// and counters as they were.
Conditions_Ad::Decision Conditions_Ad::AreConditionsMet() {
    const float now = Now();
    const int interval = GetCurrentAdInterval();
    const int grace = Config().GetIntValueWithOverride(Keys::RewardedGraceSeconds, Overrides::RewardedGraceSeconds);
    const auto loseList =
        ListOrEmpty(Config().GetStringValueWithOverride(Keys::LoseInterConfig, Overrides::LoseInterConfig));
    const auto rewardedList =
        ListOrEmpty(Config().GetStringValueWithOverride(Keys::RewardedInterConfig, Overrides::RewardedInterConfig));
    const int rewardedLose = Config().GetIntValueWithOverride(Keys::RewardedLoseConfig, Overrides::RewardedLoseConfig);

    Logger().Debug("Checking Ad Conditions: Interval: " + std::to_string(interval) + " Now: " + InvariantText(now) +
                       " Last Interstitial Time: " + InvariantText(_lastInterstitialShownTime) +
                       " Last Rewarded Time: " + InvariantText(_lastRewardedShownTime),
                   "AreConditionsMet");

    // The grace ends on the exact second, while the interval below still refuses on it: with a
    // grace of 30 and a reward at 100, time 130 passes, but with an interval of 60 and an
    // interstitial at 100, time 160 does not. Both stored times start at 0, so the first
    // interstitial also waits a full interval from start.
    if (now < _lastRewardedShownTime + static_cast<float>(grace)) {
        Logger().Debug("Rewarded Grace: " + InvariantText(_lastRewardedShownTime + static_cast<float>(grace) - now) +
                           "/" + std::to_string(grace) + " seconds left",
                       "AreConditionsMet");
        return Decision::DontShow;
    }
    if (now <= _lastInterstitialShownTime + static_cast<float>(interval)) {
        Logger().Debug(
            "Inter Interval: " + InvariantText(_lastInterstitialShownTime + static_cast<float>(interval) - now) + "/" +
                std::to_string(interval) + " seconds left",
            "AreConditionsMet");
        return Decision::DontShow;
    }

    bool dontShow = false;
    // Element 0 means skip and any other value means allow. The index moves per check, not per
    // lost level: with [1, 0] and an ad loaded, the first check after a loss allows, the second
    // skips and the third wraps to element 0 again.
    if (!loseList.empty() && _lastLevelStatus == Analytics::LevelStatus::Fail) {
        const int b = loseList[static_cast<std::size_t>(_lastLoseLevelIndex) % loseList.size()];
        auto* inter = Core::VESTRAAds::Instance().InterstitialAd();
        if (inter && inter->IsLoaded()) {
            ++_lastLoseLevelIndex;
            if (b != 0) Logger().Debug("Lose Config: SHOW", "AreConditionsMet");
            else dontShow = true;
        } else if (b != 0) {
            // The index stays here, so an allowing element is not used up while no ad is ready; a
            // skipping element is used up either way.
            Logger().Debug("Lose Config: SHOW", "AreConditionsMet");
        } else {
            ++_lastLoseLevelIndex;
            dontShow = true;
        }
    }

    if (!rewardedList.empty()) {
        // A remote list may shrink between checks; the index wraps instead of reading past its end.
        const int count = static_cast<int>(rewardedList.size());
        _currentInterRewardedIndex %= count;
        const int c = rewardedList[static_cast<std::size_t>(_currentInterRewardedIndex)];
        const int n = _interImpressionsInRewardedInterval;
        auto values = [&] {
            return "Inters Watched since last interval rewarded: " + std::to_string(n) +
                   " Current inter config: " + std::to_string(c) +
                   " index: " + std::to_string(_currentInterRewardedIndex) +
                   " LastLevelStatus: " + Analytics::LevelStatusName(_lastLevelStatus);
        };
        // Each element is the number of interstitials needed before an offer: with [3, 2] the
        // first offer needs three, the next two, then three again. The test for n <= 0 keeps an
        // element of 0 from making an offer before an interstitial was seen. When no rewarded
        // video is loaded the count is kept, so a later check can still offer it.
        if (n <= 0 || n < c || !Core::VESTRAAds::Instance().IsRewardedLoaded(false)) {
            Logger().Debug("InterRewarded: : " + values(), "AreConditionsMet");
        } else if ((rewardedLose == 1 && !dontShow) || _lastLevelStatus == Analytics::LevelStatus::Success) {
            _currentInterRewardedIndex = (_currentInterRewardedIndex + 1) % count;
            Logger().Debug("Showing Rewarded instead of Interstitial: " + values(), "AreConditionsMet");
            // The count restarts with the decision itself, not when the rewarded video plays.
            _interImpressionsInRewardedInterval = 0;
            return Decision::ShowRewardedInstead;
        } else {
            Logger().Debug("InterRewarded: " + values(), "AreConditionsMet");
        }
    }

    // The skip is applied last but cannot be overridden above: dontShow is set only after a failed
    // level, which makes both halves of the offer condition false.
    if (dontShow) {
        Logger().Debug("Lose Config: DON'T SHOW", "AreConditionsMet");
        return Decision::DontShow;
    }
    Logger().Debug("Ad conditions pass", "AreConditionsMet");
    return Decision::Show;
}

// Starts the interval anew and moves the rewarded pattern one interstitial closer to its next
// offer.
void Conditions_Ad::InterstitialDisplayed() {
    _lastInterstitialShownTime = Now();
    _interImpressionsInRewardedInterval += 1;
}

void Conditions_Ad::RewardedVideoDisplayed(bool completed) {
    // A rewarded video left early starts no grace time.
    if (completed) _lastRewardedShownTime = Now();
}

void Conditions_Ad::OnLevelSuccess() {
    _lastLevelStatus = Analytics::LevelStatus::Success;
    // The next run of losses begins at the first element of the lost-level pattern.
    _lastLoseLevelIndex = 0;
}

// The index is left alone, so losses in a row continue through the pattern.
void Conditions_Ad::OnLevelFailed() { _lastLevelStatus = Analytics::LevelStatus::Fail; }

}  // namespace VESTRA::Ads
