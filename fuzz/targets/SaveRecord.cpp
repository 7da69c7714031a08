// The player's saved record: the text stored under the preference "data", read as the save
// manager reads it.
#include <climits>
#include <string>

#include "Project/Scripts/Data/UserData.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;
using Vorn::Data::UserData;

namespace FuzzTargetsOf {

namespace {

// As Manager_Save::LoadUserData: a JSON object, nulls keep the member, the first error refuses it.
bool Read(std::string_view text, UserData& out) {
    try {
        const Engine::JsonValue record = Engine::Json::Parse(text);
        if (!record.is_object()) return false;
        Engine::JsonReadOptions options;
        options.isNullIgnored = true;
        Engine::Json::FromValue(record, out, options);
        return true;
    } catch (const Engine::JsonError&) {
        return false;  // the manager keeps such a text aside and starts a new record
    }
}

}  // namespace

void RunSaveRecord(const std::uint8_t* data, std::size_t size) {
    UserData first;
    if (!Read(std::string_view(reinterpret_cast<const char*>(data), size), first)) return;
    // What is written is read back to the same record: a save never loses what it read.
    const std::string written = Engine::Json::Serialize(first, Engine::JsonFormatting::Indented);
    UserData second;
    FuzzTargets::Check(Read(written, second), "a written record reads back");
    FuzzTargets::Check(Engine::Json::Serialize(second, Engine::JsonFormatting::Indented) == written,
                       "a written record reads back unchanged");
    // The operations on the counters stay defined whatever was saved.
    (void)second.LevelCount();
    for (auto& [currency, amount] : second.CurrencyDictionary) second.AddCurrency(currency, INT_MAX);
}

void SeedSaveRecord(const fs::path& folder) {
    UserData fresh = UserData::CreateNew();
    FuzzTargets::WriteFile(folder / "first_launch.json",
                           Engine::Json::Serialize(fresh, Engine::JsonFormatting::Indented));
    fresh.ItemsIds = {"balloon_0", "protector_0"};
    fresh.ItemsForReward["balloon_3"] = 2;
    fresh.Config_Arcade_Levels.push_back({{"Id", "arcade_1"}, {"Progress", 0.5}, {"LevelStartsCount", 3}});
    fresh.ChallengePlayedCount = INT_MAX;
    fresh.UsedBalloonId = "balloon_0";
    FuzzTargets::WriteFile(folder / "played.json", Engine::Json::Serialize(fresh, Engine::JsonFormatting::Indented));
}

}  // namespace FuzzTargetsOf
