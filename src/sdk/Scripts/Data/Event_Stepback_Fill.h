#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

/// What the native ad layer tells of one line item; the two records below differ only in the
/// key of the duration.
struct Line_Item_Stepback {
    std::string AdType;
    int Stepback = 0;
    int FillIndex = 0;
    int PreviousFillIndex = 0;
    bool IsLat = false;
    std::string Network;
    std::string LineItemName;
    std::string CurrentFloor;
    std::string PreviousFloor;
    std::int64_t Duration = 0;

protected:
    static constexpr auto Fields(const char* durationKey) {
        using L = Line_Item_Stepback;
        return std::tuple{
            Engine::JsonKey("ad_type", &L::AdType),
            Engine::JsonKey("stepback", &L::Stepback),
            Engine::JsonKey("fill_index", &L::FillIndex),
            Engine::JsonKey("previous_fill_index", &L::PreviousFillIndex),
            Engine::JsonKey("is_lat", &L::IsLat),
            Engine::JsonKey("network", &L::Network),
            Engine::JsonKey("line", &L::LineItemName),
            Engine::JsonKey("current_floor", &L::CurrentFloor),
            Engine::JsonKey("previous_floor", &L::PreviousFloor),
            Engine::JsonKey(durationKey, &L::Duration),
        };
    }
};

/// A line-item fill or failure, as the native ad layer sends it in JSON.
struct Event_Stepback_Fill : Line_Item_Stepback {
    static constexpr auto JsonFields() { return Fields("duration"); }
};

/// A whole stepback load; its duration comes as "total_duration".
struct Load_Stepback_Ad : Line_Item_Stepback {
    static constexpr auto JsonFields() { return Fields("total_duration"); }
};

}  // namespace VESTRA::Data
