#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"

namespace Vorn::Infrastructure::Provider_Icons {

/// One named icon.
struct IconData {
    std::string Name;
    /// The sprite's name.
    std::string Sprite;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::JsonKey("Name", &IconData::Name), Engine::JsonKey("Sprite", &IconData::Sprite)};
    }
};

/// The icon table (an authoring asset, resource "Configs/Provider_Icons"); the shop's reward popup
/// asks it for the icons of the currencies by their names.
class Provider_Icons {
public:
    static constexpr const char* ResourceName = "Configs/Provider_Icons";

    /// The asset; an error is logged and the table is empty when the resource is missing or unreadable.
    static Provider_Icons Load();

    /// The sprite of the first entry with exactly that name. Throws std::invalid_argument when no
    /// entry has it.
    const std::string& GetIcon(const std::string& iconName) const;

    std::vector<IconData> _iconDatas;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::JsonKey("_iconDatas", &Provider_Icons::_iconDatas)};
    }
};

}  // namespace Vorn::Infrastructure::Provider_Icons
