#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Analytics {

/// The SDK's location record, kept inside the game's save record under "geo". Nothing fills it.
struct Location_Geo {
    std::optional<std::string> Continent;
    std::optional<std::string> Country;
    std::optional<std::string> Region;
    std::optional<std::string> City;

    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::JsonKey("continent", &Location_Geo::Continent),
            Engine::JsonKey("country", &Location_Geo::Country),
            Engine::JsonKey("region", &Location_Geo::Region),
            Engine::JsonKey("city", &Location_Geo::City),
        };
    }
};

}  // namespace VESTRA::Analytics
