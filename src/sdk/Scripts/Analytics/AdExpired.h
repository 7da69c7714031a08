#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Analytics {

/// A line-item expiry, as the native ad layer sends it in JSON.
struct AdExpired {
    std::string Line;
    std::string Network;
    int Stepback = 0;
    bool IsLat = false;
    std::string AdType;

    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::JsonKey("line", &AdExpired::Line),         Engine::JsonKey("network", &AdExpired::Network),
            Engine::JsonKey("stepback", &AdExpired::Stepback), Engine::JsonKey("is_lat", &AdExpired::IsLat),
            Engine::JsonKey("ad_type", &AdExpired::AdType),
        };
    }
};

}  // namespace VESTRA::Analytics
