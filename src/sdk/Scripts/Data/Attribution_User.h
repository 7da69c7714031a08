/*
 * Carries a user's attribution data as eight text values, together with the table that ties them
 * to their JSON keys.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

struct Attribution_User {
    std::string AdId;
    std::string Network;
    std::string AdGroup;
    std::string Campaign;
    std::string Creative;
    std::string ClickLabel;
    std::string TrackerName;
    std::string TrackerToken;

    // Pairs each key with a member pointer. A member can be renamed freely, but changing a key's
    // text changes the JSON format, for example "ad_id" for AdId.
    static constexpr auto JsonFields() {
        using A = Attribution_User;
        return std::tuple{
            Engine::JsonKey("ad_id", &A::AdId),
            Engine::JsonKey("network", &A::Network),
            Engine::JsonKey("ad_group", &A::AdGroup),
            Engine::JsonKey("campaign", &A::Campaign),
            Engine::JsonKey("creative", &A::Creative),
            Engine::JsonKey("click_label", &A::ClickLabel),
            Engine::JsonKey("tracker_name", &A::TrackerName),
            Engine::JsonKey("tracker_token", &A::TrackerToken),
        };
    }
};

}  // namespace VESTRA::Data
