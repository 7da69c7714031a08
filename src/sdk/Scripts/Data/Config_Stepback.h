#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

/// One CPM step of the stepback ad floor.
struct Threshold_Stepback_Config {
    double Cpm = 0.0;
    std::int64_t Stepback = 0;

    bool operator==(const Threshold_Stepback_Config&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::JsonKey("cpm", &Threshold_Stepback_Config::Cpm),
            Engine::JsonKey("stepback", &Threshold_Stepback_Config::Stepback),
        };
    }
};

/// The stepback ad-floor configuration the backend handling fills from its response and the
/// settings. A new one restricts no network, times out after 30 s and has no threshold lists
/// (absent, written as null), which is not the same as an empty list.
struct Config_Stepback {
    std::vector<std::string> BannerLatRestrictedNetworks;
    std::vector<std::string> InterstitialLatRestrictedNetworks;
    std::vector<std::string> RewardedLatRestrictedNetworks;
    std::vector<std::string> ExcludeNetworks;
    /// Seconds.
    int AdTimeout = 30;
    std::optional<std::vector<Threshold_Stepback_Config>> BannerThreshold_CPMs;
    std::optional<std::vector<Threshold_Stepback_Config>> InterstitialThreshold_CPMs;
    std::optional<std::vector<Threshold_Stepback_Config>> RewardedThreshold_CPMs;
    bool EnableLogging = false;
    bool IsUserLat = false;

    bool operator==(const Config_Stepback&) const = default;

    static constexpr auto JsonFields() {
        using C = Config_Stepback;
        return std::tuple{
            Engine::JsonKey("banner_lat_restricted_networks", &C::BannerLatRestrictedNetworks),
            Engine::JsonKey("interstitial_lat_restricted_networks", &C::InterstitialLatRestrictedNetworks),
            Engine::JsonKey("rewarded_lat_restricted_networks", &C::RewardedLatRestrictedNetworks),
            Engine::JsonKey("exclude_networks", &C::ExcludeNetworks),
            Engine::JsonKey("ad_timeout", &C::AdTimeout),
            Engine::JsonKey("banner_cpm_thresholds", &C::BannerThreshold_CPMs),
            Engine::JsonKey("interstitial_cpm_thresholds", &C::InterstitialThreshold_CPMs),
            Engine::JsonKey("rewarded_cpm_thresholds", &C::RewardedThreshold_CPMs),
            Engine::JsonKey("enable_logging", &C::EnableLogging),
            Engine::JsonKey("is_user_lat", &C::IsUserLat),
        };
    }
};

}  // namespace VESTRA::Data
