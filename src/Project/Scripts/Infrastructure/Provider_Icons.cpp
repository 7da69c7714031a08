/*
 * Loads the table that maps icon names to sprite names from a JSON resource and looks sprites up
 * in it.
 */
#include "Project/Scripts/Infrastructure/Provider_Icons.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace Vorn::Infrastructure::Provider_Icons {

Provider_Icons Provider_Icons::Load() {
    auto text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        Engine::Log::Error(std::string("Provider_Icons: the resource \"") + ResourceName + "\" is missing");
        // With this empty table every later GetIcon call throws, whatever the name.
        return {};
    }
    try {
        return Engine::Json::Deserialize<Provider_Icons>(*text);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Provider_Icons: \"") + ResourceName + "\" cannot be read: " + e.what());
        return {};
    }
}

// Names are compared in table order. The returned reference points into _iconDatas, so it lasts
// only while that entry does.
const std::string& Provider_Icons::GetIcon(const std::string& iconName) const {
    for (const auto& icon : _iconDatas)
        if (icon.Name == iconName) return icon.Sprite;
    throw std::invalid_argument("Sequence contains no matching element");
}

}  // namespace Vorn::Infrastructure::Provider_Icons
