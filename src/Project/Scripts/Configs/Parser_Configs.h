#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Project/Scripts/Configs/Config_Arcade_Level.h"
#include "Project/Scripts/Configs/Config_Level.h"
#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Configs/IProvider_Stages.h"
#include "Project/Scripts/Leaderboards/Config_Leaderboard.h"
#include "engine/di/Inject.h"

namespace Vorn::Configs {

/// Turns the JSON level tables of the game settings into level records whose stage ids are
/// resolved to stage templates, and the league's settings into their record. A table that cannot
/// be read throws Config_Error naming the table, the row and the field.
class Parser_Configs {
public:
    using Dependencies = Engine::Dependencies<IProvider_Stages&, IProvider_Npc&>;

    /// Arcade rows need this many curve coefficients: a threshold and three blocks of eleven.
    static constexpr size_t kCoefficientCount = 34;

    Parser_Configs(IProvider_Stages& stages, IProvider_Npc& npcs);

    /// One record per row of {"data":[...]}, in row order. `table` names the setting in errors.
    std::vector<std::shared_ptr<Config_Level>> ParseLevelsConfig(std::string_view json,
                                                                 const std::string& table = "level table");
    std::vector<std::shared_ptr<Config_Arcade_Level>> ParseArcadeLevelsConfig(
        std::string_view json, const std::string& table = "level_config_arcade");

    /// The league's settings from the text of "ranking_leaderboard". Throws Config_Error naming the
    /// setting when the text is empty, is no such object or has no league multipliers.
    static Leaderboards::Config_Leaderboard ParseConfig_Leaderboard(std::string_view json);

    /// Same length as `ids`; an id the catalogue lacks leaves its slot null (the catalogue logs it).
    StageTemplates GetStagesFromIds(const std::vector<std::string>& ids) const;
    StageTemplates GetRandomStageObject(int count) const;
    const ChallengeBgGradient* GetChallengeBgGradient(const std::string& id) const;
    const Npc* GetNpcObject(int id) const;

    /// "a, b,,c" → {"a", "b", "", "c"}: every space removed, empty pieces kept.
    static std::vector<std::string> SplitIds(std::string_view text);
    /// The rows of {"data":[...]}; throws Config_Error naming the table.
    static std::vector<Engine::JsonValue> ReadRows(std::string_view json, const std::string& table);

private:
    IProvider_Stages& _stages;
    IProvider_Npc& _npcs;
};

}  // namespace Vorn::Configs
