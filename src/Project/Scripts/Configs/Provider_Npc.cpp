/*
 * Loads the list of opponents from a JSON asset and answers lookups over it. Load checks each row
 * before adding it, so a bad row throws and no partly filled provider gets out; the two getters
 * then only read the list.
 */
#include "Project/Scripts/Configs/Provider_Npc.h"

#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace Vorn::Configs {

Provider_Npc Provider_Npc::Load() {
    const Engine::JsonValue root =
        Configs::Asset_Files::ParseJson(Asset_Files::ReadText(AssetPath), std::string(AssetPath));
    if (!root.contains("_Npcs") || !root["_Npcs"].is_array())
        throw Config_Error(std::string(AssetPath) + " field \"_Npcs\": a list of opponents is required");
    Provider_Npc provider;
    int row = 0;
    for (const auto& n : root["_Npcs"]) {
        // Rows count from 0 in the messages: the number is used before it is increased, so the
        // first entry reports as row 0.
        const std::string where = std::string(AssetPath) + " row " + std::to_string(row++);
        auto text = [&](const char* key) {
            if (!n.contains(key) || !n[key].is_string())
                throw Config_Error(where + " field \"" + key + "\": a text is required");
            return n[key].get<std::string>();
        };
        if (!n.contains("Id") || !n["Id"].is_number_integer())
            throw Config_Error(where + " field \"Id\": a whole number is required");
        provider._Npcs.push_back(
            {n["Id"].get<int>(), text("Name"), text("Gender"), Engine::Sprite::Named(text("Icon"))});
    }
    return provider;
}

// Linear search; if an id occurs twice, the first row wins. The pointer refers into _Npcs and is
// valid only while that vector stays unchanged.
const Npc* Provider_Npc::GetNpcObject(int Id) const {
    for (const auto& npc : _Npcs)
        if (npc.Id == Id) return &npc;
    Engine::Log::Error("Provider_Npc-GetNpcObject :: Npc object not found! Input Npc id " + std::to_string(Id));
    return nullptr;
}

std::vector<int> Provider_Npc::GetAllNpcId() const {
    std::vector<int> ids;
    for (const auto& npc : _Npcs) ids.push_back(npc.Id);
    return ids;
}

}  // namespace Vorn::Configs
