// The level tables of the game settings: the challenge, season and space tables, the arcade
// table and the chapter table, each a {"data":[rows]} text. The first byte picks the reader.
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Arcade_Level.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Configs/IProvider_Stages.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;
using namespace Vorn::Configs;

namespace FuzzTargetsOf {

namespace {

// No stage is known: every id reads as a missing stage, as an unknown id in the shipped game does.
class NoStages final : public IProvider_Stages {
public:
    const Vorn::Stages::BaseStage* GetStageObject(const std::string&) const override { return nullptr; }
    std::vector<const Vorn::Stages::BaseStage*> GetRandomStageObject(int) const override { return {}; }
    const ChallengeBgGradient* GetChallengeBgGradient(const std::string&) const override { return nullptr; }
    int CountRandomStageCandidates(int, int) const override { return 0; }
};

class NoOpponents final : public IProvider_Npc {
public:
    const Npc* GetNpcObject(int) const override { return nullptr; }
    std::vector<int> GetAllNpcId() const override { return {}; }
};

void Arcade(Parser_Configs& parser, std::string_view text) {
    std::vector<std::shared_ptr<Config_Arcade_Level>> levels;
    try {
        levels = parser.ParseArcadeLevelsConfig(text);
    } catch (const Config_Error&) {
        return;  // named table, row and field: the one refusal there is
    }
    // A level's saved form reads back to the same level (the record keeps them this way).
    for (const auto& level : levels) {
        const Engine::JsonValue saved = level->ToJson();
        Engine::JsonValue again;
        try {
            again = Config_Arcade_Level::FromJson(saved).ToJson();
        } catch (const Engine::JsonError& e) {
            FuzzTargets::Fail(std::string("a saved arcade level does not read back: ") + e.what());
        }
        FuzzTargets::Check(Engine::Json::Dump(again) == Engine::Json::Dump(saved), "a saved arcade level reads back");
    }
}

}  // namespace

void RunLevelTables(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    static NoStages stages;
    static NoOpponents opponents;
    Parser_Configs parser(stages, opponents);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0: parser.ParseLevelsConfig(text, "level_config_challenge"); break;
            case 1: Arcade(parser, text); break;
            default:
                for (const Engine::JsonValue& row : Parser_Configs::ReadRows(text, "chapter_config_challenge"))
                    if (row.is_object() && row.contains("Levels") && row["Levels"].is_string())
                        (void)Parser_Configs::SplitIds(row["Levels"].get<std::string>());
                break;
        }
    } catch (const Config_Error&) {
    }
}

void SeedLevelTables(const fs::path& folder) {
    for (const auto& [key, value] : FuzzTargets::ShippedSettings()) {
        char reader = 0;
        if (key == "level_config_challenge" || key == "level_config_season" || key == "level_config_space") reader = 0;
        else if (key == "level_config_arcade") reader = 1;
        else if (key == "chapter_config_challenge") reader = 2;
        else continue;
        FuzzTargets::WriteFile(folder / (key + ".json"), std::string(1, reader) + value);
    }
}

}  // namespace FuzzTargetsOf
