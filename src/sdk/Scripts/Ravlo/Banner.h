#pragma once

#include <string>

#include "sdk/Scripts/Ravlo/Ravlo.h"
#include "sdk/Scripts/Ravlo/Ravlo_Format.h"

namespace VESTRA::Ravlo {

/// The banner unit's Ravlo: the banner wrapper sets its first ceiling when the banner is created
/// and its ceiling when it has loaded.
class Banner {
public:
    static bool BannerEnabled() { return Format().Enabled(); }
    static Ravlo::Mode BannerMode() { return Format().FormatMode(); }
    static Ravlo::Mode BannerStartMode() { return Format().StartMode(); }
    static Ravlo::FirstSessionMode BannerFirstSessionMode() { return Format().FirstSessionMode(); }
    static float BannerStep() { return Format().Step(); }
    static float BannerResetStep() { return Format().ResetStep(); }
    static float BannerStartStep() { return Format().StartStep(); }
    static void SetBannerCpm(float cpm) { Format().SetCpm(cpm); }
    static float GetBannerCpm(Ravlo::Mode mode) { return Format().GetCpm(mode); }
    static float ValidateBannerCpm(float cpm) { return Format().ValidateCpm(cpm); }
    /// `cpm` is the loaded ad's revenue x 1000.
    static void SetBannerCeiling(const std::string& adUnit, float cpm) { Format().SetCeiling(adUnit, cpm); }
    static void SetFirstBannerCeiling(const std::string& adUnit) { Format().SetFirstCeiling(adUnit); }
    static void SetFirstSessionFirstImpressionBannerCeiling(const std::string& adUnit) {
        Format().SetFirstSessionFirstImpressionCeiling(adUnit);
    }

    static Ravlo_Format& Format();
};

}  // namespace VESTRA::Ravlo
