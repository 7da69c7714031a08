#pragma once

#include <memory>
#include <vector>

#include "Project/Scripts/Configs/Config_Arcade_Level.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "engine/di/Inject.h"

namespace Vorn::Configs {

/// Keeps the arcade level records of the save record. At every composition of the game scene the
/// saved records are replaced by the freshly parsed arcade table: progress, counters and
/// probabilities start afresh each launch.
class Provider_Arcade_Level_Configs {
public:
    using Dependencies = Engine::Dependencies<Parser_Configs&>;
    static constexpr const char* Config_Arcade_LevelKey = "level_config_arcade";

    /// Synchronises at once. Throws Config_Error naming the table, the row and the field when the
    /// table does not parse or no record can ever be played (see CheckAlwaysEligible).
    explicit Provider_Arcade_Level_Configs(Parser_Configs& parser);

    /// The live records, in table order; the arcade selector changes them in place.
    std::vector<std::shared_ptr<Config_Arcade_Level>>& SavedConfig_Arcade_Levels() { return _records; }
    const std::vector<std::shared_ptr<Config_Arcade_Level>>& SavedConfig_Arcade_Levels() const { return _records; }

    /// Copies the live records into UserData.Config_Arcade_Levels so the next save writes them.
    void WriteToUserData() const;

    /// A table must hold a record that every game can play: a fixed place (Index 1 or more), no
    /// unlock condition and no finish limit. Throws Config_Error naming the table otherwise.
    static void CheckAlwaysEligible(const std::vector<std::shared_ptr<Config_Arcade_Level>>& records,
                                    const char* table);

private:
    void SyncLevels();

    Parser_Configs& _parser;
    std::vector<std::shared_ptr<Config_Arcade_Level>> _records;
};

}  // namespace Vorn::Configs
