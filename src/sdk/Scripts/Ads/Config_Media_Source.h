#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Ads {

/// The media-source record the interstitial gate uses: first interstitial level and the interval
/// between interstitials. The ad facade builds the "default" one from the game settings.
struct Config_Media_Source {
    static constexpr const char* DefaultSourceName = "default";

    std::string SourceName;
    bool IsActive = false;
    int FirstInterstitialLevel = 0;
    /// Seconds.
    float InterstitialInterval = 0.0f;
    int FirstBannerLevel = 0;
    int FistGadsMeLevel = 0;

    static constexpr auto JsonFields() {
        using C = Config_Media_Source;
        return std::tuple{Engine::JsonKey("mediaSourceName", &C::SourceName),
                          Engine::JsonKey("isActive", &C::IsActive),
                          Engine::JsonKey("firstInterstitialLevel", &C::FirstInterstitialLevel),
                          Engine::JsonKey("interstitialAdsInterval", &C::InterstitialInterval),
                          Engine::JsonKey("firstBannerLevel", &C::FirstBannerLevel),
                          Engine::JsonKey("firstGadsmeLevel", &C::FistGadsMeLevel)};
    }
};

}  // namespace VESTRA::Ads
