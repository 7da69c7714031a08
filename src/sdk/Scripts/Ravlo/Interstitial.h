#pragma once

#include <string>

#include "sdk/Scripts/Ravlo/Ravlo.h"
#include "sdk/Scripts/Ravlo/Ravlo_Format.h"

namespace VESTRA::Ravlo {

/// The interstitial unit's Ravlo: the interstitial wrapper sets its first ceiling before each
/// request and its ceiling after each load.
class Interstitial {
public:
    static bool InterstitialEnabled() { return Format().Enabled(); }
    static Ravlo::Mode InterstitialMode() { return Format().FormatMode(); }
    static Ravlo::Mode InterstitialStartMode() { return Format().StartMode(); }
    static Ravlo::FirstSessionMode InterstitialFirstSessionMode() { return Format().FirstSessionMode(); }
    static float InterstitialStep() { return Format().Step(); }
    static float InterstitialResetStep() { return Format().ResetStep(); }
    static float InterstitialStartStep() { return Format().StartStep(); }
    static void SetInterstitialCpm(float cpm) { Format().SetCpm(cpm); }
    static float GetInterstitialCpm(Ravlo::Mode mode) { return Format().GetCpm(mode); }
    static float ValidateInterstitialCpm(float cpm) { return Format().ValidateCpm(cpm); }
    /// `cpm` is the loaded ad's revenue x 1000.
    static void SetInterstitialCeiling(const std::string& adUnit, float cpm) { Format().SetCeiling(adUnit, cpm); }
    static void SetFirstInterstitialCeiling(const std::string& adUnit) { Format().SetFirstCeiling(adUnit); }
    static void SetFirstSessionFirstImpressionInterstitialCeiling(const std::string& adUnit) {
        Format().SetFirstSessionFirstImpressionCeiling(adUnit);
    }

    static Ravlo_Format& Format();
};

}  // namespace VESTRA::Ravlo
