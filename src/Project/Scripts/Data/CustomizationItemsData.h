#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"

namespace Vorn::Data {

enum class CustomizationItemsType : std::int32_t { Balloon = 0, Protector = 1 };

/// A legacy skin record of the save: the equipped index and the owned indexes of one kind.
struct CustomizationItemsData {
    CustomizationItemsType ItemsType = CustomizationItemsType::Balloon;
    std::int32_t SelectedObject = 0;
    std::vector<std::int32_t> OpenItemIndexes;

    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::JsonKey("ItemsType", &CustomizationItemsData::ItemsType),
            Engine::JsonKey("SelectedObject", &CustomizationItemsData::SelectedObject),
            Engine::JsonKey("OpenItemIndexes", &CustomizationItemsData::OpenItemIndexes),
        };
    }
};

}  // namespace Vorn::Data
