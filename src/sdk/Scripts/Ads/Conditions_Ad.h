#pragma once

namespace VESTRA::Ads {

/// The richer interstitial rule set beside the gate. The facade keeps one and its completion steps
/// record the interstitial and rewarded shows in it; nothing asks it for a decision in this game.
class Conditions_Ad {
public:
    /// Unscaled seconds since start of the last interstitial close.
    float _lastInterstitialShownTime = 0.0f;
    /// Unscaled seconds since start of the last rewarded video that granted its reward.
    float _lastRewardedShownTime = 0.0f;
    int _currentInterRewardedIndex = 0;
    int _interImpressionsInRewardedInterval = 0;
    int _lastLoseLevelIndex = 0;
};

}  // namespace VESTRA::Ads
