#pragma once

#include <string>

#include "sdk/Scripts/Ravlo/Ravlo.h"
#include "sdk/Scripts/Ravlo/Ravlo_Format.h"

namespace VESTRA::Ravlo {

/// The rewarded unit's Ravlo: the rewarded wrapper sets its first ceiling before each request
/// and its ceiling after each load.
class Rewarded {
public:
    static bool RewardedEnabled() { return Format().Enabled(); }
    static Ravlo::Mode RewardedMode() { return Format().FormatMode(); }
    static Ravlo::Mode RewardedStartMode() { return Format().StartMode(); }
    static Ravlo::FirstSessionMode RewardedFirstSessionMode() { return Format().FirstSessionMode(); }
    static float RewardedStep() { return Format().Step(); }
    static float RewardedResetStep() { return Format().ResetStep(); }
    static float RewardedStartStep() { return Format().StartStep(); }
    static void SetRewardedCpm(float cpm) { Format().SetCpm(cpm); }
    static float GetRewardedCpm(Ravlo::Mode mode) { return Format().GetCpm(mode); }
    static float ValidateRewardedCpm(float cpm) { return Format().ValidateCpm(cpm); }
    /// `cpm` is the loaded ad's revenue x 1000.
    static void SetRewardedCeiling(const std::string& adUnit, float cpm) { Format().SetCeiling(adUnit, cpm); }
    static void SetFirstRewardedCeiling(const std::string& adUnit) { Format().SetFirstCeiling(adUnit); }
    static void SetFirstSessionFirstImpressionRewardedCeiling(const std::string& adUnit) {
        Format().SetFirstSessionFirstImpressionCeiling(adUnit);
    }

    static Ravlo_Format& Format();
};

}  // namespace VESTRA::Ravlo
