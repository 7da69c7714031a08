/*
 * Holds a location as four strings and ties each to its lower-case JSON key through a static
 * tuple; a field that nothing fills stays an empty string.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

struct Response_Get_Location {
    std::string Continent;
    std::string Region;
    std::string City;
    std::string Country;

    static constexpr auto JsonFields() {
        using R = Response_Get_Location;
        return std::tuple{
            Engine::JsonKey("continent", &R::Continent),
            Engine::JsonKey("region", &R::Region),
            Engine::JsonKey("city", &R::City),
            Engine::JsonKey("country", &R::Country),
        };
    }
};

}  // namespace VESTRA::Data
