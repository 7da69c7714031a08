/*
 * Loads the arcade table once at construction, checks it, sets each record to its starting
 * progress and mirrors the result into the user data. The live records and their saved copy are
 * separate: changes to the live ones reach the save only through another WriteToUserData.
 */
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"

#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Configs {

Provider_Arcade_Level_Configs::Provider_Arcade_Level_Configs(Parser_Configs& parser) : _parser(parser) {
    try {
        SyncLevels();
    } catch (const Config_Error& e) {
        // Logged and then rethrown, so no provider exists without a playable table.
        Engine::Log::Error(std::string("Provider_Arcade_Level_Configs :: ") + e.what());
        throw;
    }
}

void Provider_Arcade_Level_Configs::SyncLevels() {
    auto parsed = _parser.ParseArcadeLevelsConfig(PKWRemoteConfigManager::GetStringValue(Config_Arcade_LevelKey, ""),
                                                  Config_Arcade_LevelKey);
    // Runs before _records is replaced, so a refused table reaches neither the live records nor
    // the save.
    CheckAlwaysEligible(parsed, Config_Arcade_LevelKey);
    for (auto& record : parsed) record->Progress = record->ProgressStart;
    _records = std::move(parsed);
    WriteToUserData();
}

void Provider_Arcade_Level_Configs::WriteToUserData() const {
    auto& saved = Data::Manager_Save::Instance()->UserData().Config_Arcade_Levels;
    // Without clearing, a second call would append the records again.
    saved.clear();
    for (const auto& record : _records) saved.push_back(record->ToJson());
}

// One fitting row is enough. Index 2 with unlock counts of 0 or -1 and both finish counts at -1
// passes; a finish count of 0 does not, as only -1 is taken as unlimited.
void Provider_Arcade_Level_Configs::CheckAlwaysEligible(
    const std::vector<std::shared_ptr<Config_Arcade_Level>>& records, const char* table) {
    for (const auto& r : records) {
        const bool unlocked = r->UnlockSessionsCount <= 0 && r->UnlockLevelFinishesCount <= 0;
        const bool unlimited = r->FinishRepeatedStartsCount == -1 && r->FinishRepeatedFinishesCount == -1;
        if (r->Index >= 1 && unlocked && unlimited) return;
    }
    throw Config_Error(std::string(table) +
                       " field \"Index\": no row has a fixed place (Index 1 or more) with "
                       "UnlockSessionsCount, UnlockLevelFinishesCount, FinishRepeatedStartsCount and "
                       "FinishRepeatedFinishesCount all -1, so a game could find no level to play");
}

}  // namespace Vorn::Configs
