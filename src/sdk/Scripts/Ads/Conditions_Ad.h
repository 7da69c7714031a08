#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/Scripts/Analytics/LevelStatus.h"

namespace VESTRA::Ads {

/// What the ad conditions read of the game's save record. An unset reader reads 0.
struct Sources_Conditions_Ad {
    /// Unix ms (UTC) of the first launch.
    std::function<std::int64_t()> FirstTouchTimestamp;
    std::function<int()> AmountSession;
    std::function<int()> AmountInterstitialImpressions;
};

/// The richer interstitial rule set beside the gate: an interval by days since the first launch,
/// by session or by interstitials seen; a grace time after a rewarded video; a pattern of lost
/// levels on which no interstitial shows; and a pattern by which a rewarded video is offered
/// instead. The facade keeps one and its completion steps record the shows in it; nothing asks it
/// for a decision in this game. Main thread only.
class Conditions_Ad {
public:
    enum class AdIntervalConfig : int {
        Default = 0,
        TimeBased = 1,
        SessionBased = 2,
        AdsBased = 3,
        SessionAdBased = 4
    };

    /// What a check decided. The check itself shows nothing.
    enum class Decision {
        DontShow,
        Show,
        /// No interstitial: the caller shows a rewarded video in its place, with the placement and
        /// rewarded place below and a completion that does nothing.
        ShowRewardedInstead,
    };
    static constexpr const char* kRewardedInsteadPlacement = "level_replay";
    static constexpr const char* kRewardedInsteadPlace = "sdk_interstitial";

    explicit Conditions_Ad(Sources_Conditions_Ad sources = {}) : _sources(std::move(sources)) {}

    /// Every line is a debug line of the SDK logger with the tag "AreConditionsMet". A remote
    /// override that is not an integer throws std::invalid_argument, as the settings store's
    /// integer reads with override do.
    Decision AreConditionsMet();
    /// Seconds between two interstitials: an element of the list the setting
    /// "ad_interval_config_id" picks, else "interstitial_interval_seconds".
    int GetCurrentAdInterval();
    /// The interstitial completion step's two writes.
    void InterstitialDisplayed();
    void RewardedVideoDisplayed(bool completed);
    void OnLevelSuccess();
    void OnLevelFailed();

    Analytics::LevelStatus LastLevelStatus() const { return _lastLevelStatus; }

    // written by the facade's completion steps too
    /// Unscaled seconds since start of the last interstitial close.
    float _lastInterstitialShownTime = 0.0f;
    /// Unscaled seconds since start of the last rewarded video that granted its reward.
    float _lastRewardedShownTime = 0.0f;
    int _currentInterRewardedIndex = 0;
    int _interImpressionsInRewardedInterval = 0;
    int _lastLoseLevelIndex = 0;

private:
    /// The list element for the interval rule `config`; throws on a text that is not a JSON list
    /// of integers or on an empty list.
    int IntervalFromList(AdIntervalConfig config, const std::vector<int>& list);

    Sources_Conditions_Ad _sources;
    Analytics::LevelStatus _lastLevelStatus = Analytics::LevelStatus::Start;
};

}  // namespace VESTRA::Ads
