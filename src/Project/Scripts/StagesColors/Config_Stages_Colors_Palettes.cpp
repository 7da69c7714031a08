/*
 * Turns the authored palette JSON into the two lists of palette groups that the colour chooser
 * draws from. Load reads the asset text and passes it to FromText, which parses it and runs
 * ReadGroups once per list, with ReadColor converting the single colours. Reading is all or
 * nothing: the first wrong field throws, and its message is built up on the way down from source,
 * list, group and palette.
 */
#include "Project/Scripts/StagesColors/Config_Stages_Colors_Palettes.h"

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace Vorn::StagesColors {

namespace {

// Checks only that a text is present; turning it into a colour is left to HexToColor.
Engine::Color ReadColor(const Engine::JsonValue& palette, const char* key, const std::string& where) {
    auto it = palette.find(key);
    if (it == palette.end() || !it->is_string())
        throw Configs::Config_Error(where + " field \"" + key + "\": a colour text such as \"#88ccd4\" is required");
    return KQ::Expansion::HexToColor(it->get<std::string>());
}

std::vector<Group_Stage_Colors_Palette> ReadGroups(const Engine::JsonValue& root, const char* key,
                                                   const std::string& source) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_array() || it->empty())
        throw Configs::Config_Error(source + " field \"" + key + "\": a non-empty list of palette groups is required");
    std::vector<Group_Stage_Colors_Palette> groups;
    int index = 0;
    for (const auto& g : *it) {
        Group_Stage_Colors_Palette group;
        // A group without a text name is called by its position, so an unnamed third group becomes
        // "2" and errors can still point to it.
        group.Name = g.contains("Name") && g["Name"].is_string() ? g["Name"].get<std::string>() : std::to_string(index);
        const std::string where = source + " " + key + " group " + std::to_string(index) + " (\"" + group.Name + "\")";
        if (!g.contains("Palettes") || !g["Palettes"].is_array())
            throw Configs::Config_Error(where + " field \"Palettes\": a list of palettes is required");
        int p = 0;
        for (const auto& palette : g["Palettes"]) {
            // Counts from 0, like the group index, so the first palette is reported as "palette
            // 0".
            const std::string at = where + " palette " + std::to_string(p++);
            group.Palettes.push_back({ReadColor(palette, "BackgroundColor", at),
                                      ReadColor(palette, "StaticObstacleColor", at),
                                      ReadColor(palette, "DynamicObstacleColor", at)});
        }
        // Tested once the whole list is read, so a bad colour is reported before a short list. An
        // empty list fails here too.
        if (group.Palettes.size() < 2)
            throw Configs::Config_Error(where + " field \"Palettes\": holds " + std::to_string(group.Palettes.size()) +
                                        " palette(s); a group needs at least two so that two levels in a row differ");
        groups.push_back(std::move(group));
        ++index;
    }
    return groups;
}

}  // namespace

Config_Stages_Colors_Palettes Config_Stages_Colors_Palettes::FromText(std::string_view text,
                                                                      const std::string& source) {
    const Engine::JsonValue root = Configs::Asset_Files::ParseJson(text, source);
    Config_Stages_Colors_Palettes config;
    config.ArcadeColorPalettesGroups = ReadGroups(root, "ArcadeColorPalettesGroups", source);
    config.ChallengeColorPalettesGroups = ReadGroups(root, "ChallengeColorPalettesGroups", source);
    return config;
}

Config_Stages_Colors_Palettes Config_Stages_Colors_Palettes::Load() {
    return FromText(Configs::Asset_Files::ReadText(AssetPath), AssetPath);
}

}  // namespace Vorn::StagesColors
