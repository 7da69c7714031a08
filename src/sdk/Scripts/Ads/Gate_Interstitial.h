#pragma once

#include <string>

namespace VESTRA::Ads {

/// The interstitial gate's decision as a function of what it reads. The ad facade gathers the
/// inputs, asks Decide, then writes the lines and records of the steps the decision passed.
class Gate_Interstitial {
public:
    /// The steps that can refuse, in the order they are tried; Show when none refuses.
    enum class Step {
        DebugOrHeld = 1,   ///< the debug panel forbids interstitials, or the game holds them back
        Placement = 2,     ///< the placement is not in "interstitial_ads_triggers"
        NoUnit = 7,        ///< no interstitial unit exists
        Level = 8,         ///< "LevelCount" is below the first interstitial level
        Interval = 9,      ///< too soon after the previous interstitial closed
        AfterReward = 10,  ///< too soon after the last rewarded show
        Continue = 11,     ///< a continue was used and the setting does not allow it
        NotLoaded = 13,    ///< no interstitial is loaded
        Show = 14,
    };

    struct Inputs {
        bool CanShowInter = true;
        bool IsIgnoreTemporary = false;
        bool PlacementListed = false;
        bool HasUnit = false;
        int LevelCount = 0;
        int FirstInterstitialLevel = 0;
        double SecondsSinceInterstitial = 0.0;
        double InterstitialInterval = 0.0;
        double SecondsSinceRewarded = 0.0;
        double BlockingTimeAfterReward = 0.0;
        bool IsContinueUsed = false;
        bool IsPayUsed = false;
        bool ShowAfterRewardInGameFinish = false;
        bool IsLoaded = false;
    };

    /// The first step that refuses, or Show.
    static Step Decide(const Inputs& in);

    /// The placement list test: spaces removed, split at "," (empty pieces kept), exact match.
    static bool IsListed(const std::string& triggers, const std::string& placement);
};

}  // namespace VESTRA::Ads
