/*
 * Feeds old save files to the migration and checks where their values end up. The work happens in
 * the constructor of Controller_Player_Data: it reads the file through Data_Persistence_Core,
 * spreads the values over the saved record and the loose preferences, then deletes the file or
 * leaves it with an error. The fixture keeps a runtime on a temporary folder, with the record
 * created before the old file is written. The last test uses the reader alone, on a folder of its
 * own.
 */
#include "Project/Scripts/Data/Controller_Player_Data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "tests/engine/core/PreferenceDisk.h"

namespace {

namespace fs = std::filesystem;
using Vorn::Data::Controller_Player_Data;
using Vorn::Data::Data_Persistence_Core;
using Vorn::Data::Manager_Save;
using Vorn::Data::UserData;

constexpr const char* kPassword = "k3y-of.24:chars/Legacy!#";

/// A process on its own data folder whose record already exists, as at the game scene's start.
class LegacyMigration : public ::testing::Test {
public:
    void SetUp() override { Start(); }
    // The runtime goes first so that it no longer uses the folder being removed. The error code
    // keeps a failed removal from throwing. _dir keeps its old path, which matters to a test that
    // calls this by hand.
    void TearDown() override {
        _runtime.reset();
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    // Begins a process, on a new folder when _dir is empty and otherwise on the one already there.
    // A second call is therefore a relaunch that still finds the preferences and the old save
    // file.
    void Start() {
        _runtime.reset();
        if (_dir.empty()) {
            std::string pattern = (fs::temp_directory_path() / "vorn-legacy-XXXXXX").string();
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            _dir = pattern;
        }
        Engine::RuntimeOptions options;
        options.dataDirectory = _dir;
        _runtime = std::make_unique<Engine::Runtime>(std::move(options));
        // The template has to be registered before Instance() is used. The UserData() call then
        // creates the record, so the migration meets one that exists and has its defaults.
        Manager_Save::RegisterTemplate();
        Manager_Save::Instance()->UserData();
    }
    fs::path File() const { return _dir / Data_Persistence_Core::SaveFileName; }
    // The temporary stream closes at the end of the statement, so the text is complete before a
    // migration reads it. Binary mode keeps scrambled bytes unchanged.
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    static UserData& Data() { return Manager_Save::Instance()->UserData(); }
    /// What the next launch finds: a loose value, or a field of the record.
    std::optional<std::string> Disk(const std::string& key) const {
        // Opens the preference file itself, so a value that was set but not yet written does not
        // count.
        return PreferenceDisk(_runtime->Preferences().FilePath()).Value(key);
    }
    Engine::JsonValue RecordOnDisk() const { return Engine::Json::Parse(Disk("data").value_or("null")); }

    fs::path _dir;
    std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_F(LegacyMigration, EdgeCases) {
    // The counters carry the different values 1 to 19, so two members written to each other's
    // place would show up.
    const std::string everyMember = R"({"player_data": {
        "challenge_played_count": 1, "arcade_played_count": 2, "level_win_in_arcade_count": 3,
        "last_saved_level_id": "level_arcade_classic_02", "season_played_count": 4, "space_played_count": 5,
        "current_arcade_level": 6, "current_season_level": 7, "current_space_level": 8,
        "wins_in_endless_mode": 9, "completed_tutorial_triggers": [0, 1], "victories_count_in_arcade": 10,
        "victories_count_in_challenge": 11, "is_nickname_changed": true,
        "customizations": [{"ItemsType": 1, "SelectedObject": 1, "OpenItemIndexes": [0, 1]}],
        "attempt_count": 12, "best_score": 13, "gift_timer": 14, "current_challenge": 15, "season_best": 16,
        "space_best": 17, "space_attempt": 18, "season_attempt": 19, "vibration_enabled": false}})";
    struct Case {
        const char* name;
        std::string file;
        std::optional<std::string> password;  // none: the build's, which has no value
        // True also means that an error naming the file is expected; false means that no error may
        // be logged.
        bool fileStays;
        std::function<void(LegacyMigration&)> check;
        std::vector<const char*> logged = {};  // what warning or error lines must say
    };
    const Case cases[] = {
        {"only the best score: the rest keeps its values",
         R"({"player_data": {"best_score": 120}})",
         {},
         false,
         [](LegacyMigration& t) {
             EXPECT_EQ(t.Disk("best"), "120");
             EXPECT_EQ(t.Disk("attempt"), std::nullopt) << "a fresh install's attempt stays 1";
             EXPECT_EQ(t.Disk("vibration_status"), std::nullopt);
             const auto record = t.RecordOnDisk();
             EXPECT_EQ(record["Customizations"], Engine::Json::ToValue(UserData::DefaultCustomizations()));
             EXPECT_EQ(record["CompletedTutorialTriggers"], Engine::Json::Parse("[0]"));
             EXPECT_EQ(record["ChallengePlayedCount"], 0);
         }},
        {"no player data: deleted, nothing changes",
         R"({"settings": {"best_score": 5}})",
         {},
         false,
         [](LegacyMigration& t) { EXPECT_EQ(t.Disk("best"), std::nullopt); }},
        {"a balloon customisation",
         R"({"player_data": {"customizations":
            [{"ItemsType": 0, "SelectedObject": 2, "OpenItemIndexes": [0, 2]}]}})",
         {},
         false,
         [](LegacyMigration&) {
             // The migration carries the old list into the record; turning it into item ids is
             // this separate step, which needs the item provider. For type 0 the indexes [0, 2]
             // become balloon_0 and balloon_2, the selected 2 becomes UsedBalloonId, and the list
             // is emptied.
             auto provider = Vorn::Items::Provider_Items::Load();
             Vorn::Controllers::Controller_Items items(provider);
             Controller_Player_Data(Data_Persistence_Core()).TryMigrateOldSkins(provider, items);
             const auto& owned = Data().ItemsIds;
             EXPECT_NE(std::find(owned.begin(), owned.end(), "balloon_0"), owned.end());
             EXPECT_NE(std::find(owned.begin(), owned.end(), "balloon_2"), owned.end());
             EXPECT_EQ(Data().UsedBalloonId.value_or(""), "balloon_2");
             EXPECT_TRUE(Data().Customizations.empty());
         }},
        {"all 24 members",
         everyMember,
         {},
         false,
         [](LegacyMigration& t) {
             const auto r = t.RecordOnDisk();
             EXPECT_EQ(r["ChallengePlayedCount"], 1);
             EXPECT_EQ(r["ArcadePlayedCount"], 2);
             EXPECT_EQ(r["LevelWinInArcadeCount"], 3);
             EXPECT_EQ(r["LastSavedLevelId"], "level_arcade_classic_02");
             EXPECT_EQ(r["SeasonPlayedCount"], 4);
             EXPECT_EQ(r["SpacePlayedCount"], 5);
             EXPECT_EQ(r["CurrentArcadeLevel"], 6);
             EXPECT_EQ(r["CurrentSeasonLevel"], 7);
             EXPECT_EQ(r["CurrentSpaceLevel"], 8);
             EXPECT_EQ(r["WinsInEndlessMode"], 9);
             EXPECT_EQ(r["CompletedTutorialTriggers"], Engine::Json::Parse("[0, 1]"));
             EXPECT_EQ(r["VictoriesCountInArcade"], 10);
             EXPECT_EQ(r["VictoriesCountInChallenge"], 11);
             EXPECT_EQ(r["IsNicknameChanged"], true);
             EXPECT_EQ(r["Customizations"],
                       Engine::Json::Parse(R"([{"ItemsType": 1, "SelectedObject": 1, "OpenItemIndexes": [0, 1]}])"));
             // The old file has no such member: it is the sum of the challenge, arcade, season and
             // space counts just migrated, 12 here.
             EXPECT_EQ(r["LevelCount"], 1 + 2 + 4 + 5);
             // These nine members go to preferences of their own instead of the record. The disk
             // helper gives them as text, so false for the vibration reads as "0".
             const std::pair<const char*, const char*> loose[] = {
                 {"attempt", "12"},       {"best", "13"},          {"gift_timer", "14"},
                 {"crntChallange", "15"}, {"SeasonBest", "16"},    {"SpaceBest", "17"},
                 {"SpaceAttempt", "18"},  {"SeasonAttempt", "19"}, {"vibration_status", "0"}};
             for (const auto& [key, value] : loose) EXPECT_EQ(t.Disk(key), value) << key;
         }},
        {"scrambled, read with the password given",
         Data_Persistence_Core::Scramble(R"({"player_data": {"best_score": 77}})", kPassword), kPassword, false,
         [](LegacyMigration& t) { EXPECT_EQ(t.Disk("best"), "77"); }},
        {"scrambled, refused without a password",
         Data_Persistence_Core::Scramble(R"({"player_data": {"best_score": 77}})", kPassword),
         {},
         true,
         [](LegacyMigration& t) { EXPECT_EQ(t.Disk("best"), std::nullopt); },
         {"Can't read encrypted data"}},
        {"scrambled, refused with another password",
         Data_Persistence_Core::Scramble(R"({"player_data": {"best_score": 77}})", kPassword),
         std::string("another-password-of-24ch"),
         true,
         [](LegacyMigration& t) { EXPECT_EQ(t.Disk("best"), std::nullopt); },
         {"Can't read encrypted data"}},
        {"broken JSON stays",
         R"({"player_data": {"best_score": 120)",
         {},
         true,
         [](LegacyMigration& t) { EXPECT_EQ(t.Disk("best"), std::nullopt); },
         {"[Data_Persistence_Core] - Can't read encrypted data"}},
        {"player data that is no record stays",
         R"({"player_data": [120]})",
         {},
         true,
         [](LegacyMigration& t) { EXPECT_EQ(t.Disk("best"), std::nullopt); },
         {"the data block \"player_data\""}},
        {"a member of the wrong type is skipped",
         R"({"player_data": {"best_score": "120", "attempt_count": 7,
                             "customizations": [{"ItemsType": "balloon"}], "wins_in_endless_mode": 0}})",
         {},
         false,
         [](LegacyMigration& t) {
             // The quoted "120" is not converted to a number. The members beside it still migrate,
             // as the attempt count shows.
             EXPECT_EQ(t.Disk("best"), std::nullopt);
             EXPECT_EQ(t.Disk("attempt"), "7");
             EXPECT_EQ(Data().Customizations.size(), 2u) << "skipped as a whole";
             EXPECT_EQ(t.RecordOnDisk()["WinsInEndlessMode"], 0) << "present and zero is written";
         },
         {"\"best_score\" is skipped", "\"customizations\" is skipped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the process that SetUp or the previous row left. Clearing _dir is what makes Start
        // create a new folder; otherwise it would go back to the path just removed.
        TearDown();
        _dir.clear();
        Start();
        Write(c.file);
        // Opened after Start so that lines from the launch don't count, and before the migration
        // so that its lines do.
        Engine::LogCapture log;
        // Constructing the controller is the migration. The empty folder argument makes the core
        // look in the runtime's data directory, where Write put the file.
        Controller_Player_Data migration(Data_Persistence_Core({}, c.password));
        EXPECT_EQ(fs::exists(File()), c.fileStays);
        c.check(*this);
        for (const char* text : c.logged) {
            bool found = false;
            for (const auto& line : log.Lines()) found |= line.message.find(text) != std::string::npos;
            EXPECT_TRUE(found) << "no line with: " << text;
        }
        if (c.fileStays) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, File().string())) << "the error names the file";
        } else {
            // A migrated file may still log a skipped member, but not as an error.
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
        }
    }
}

// The path exists but can't be read as a file, so the failure comes from reading and not from a
// missing file or bad JSON.
TEST_F(LegacyMigration, AFileThatCannotBeReadStaysWithAnErrorNamingIt) {
    fs::create_directories(File());  // a folder where the file should be
    Engine::LogCapture log;
    Controller_Player_Data migration;
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'" + File().string() + "' cannot be read"));
}

// Deleted only once the values are on disk: a write that fails keeps the file, and the next start
// migrates again to the same result.
TEST_F(LegacyMigration, TheFileGoesOnlyAfterItsValuesAreOnDisk) {
    // The two members go to different places, best to a loose preference and the arcade count to
    // the record, so both kinds are checked after the retry.
    Write(R"({"player_data": {"best_score": 120, "arcade_played_count": 4}})");
    {
        PreferenceDisk disk(_runtime->Preferences().FilePath());
        // From here the preference file can't be written, so the migrated values reach memory at
        // most and the old file has to stay.
        disk.BreakWrites();
        Engine::LogCapture log;
        Controller_Player_Data migration;
        EXPECT_TRUE(fs::exists(File()));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "stays until its values are on disk"));
        disk.MendWrites();
    }
    Start();  // the process was killed; the next start finds the file again
    Controller_Player_Data migration;
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(Disk("best"), "120");
    EXPECT_EQ(RecordOnDisk()["ArcadePlayedCount"], 4);
}

// Needs no runtime, because the folder is passed to the core directly. What is missing or of
// another type is read without an exception: an int gives 0, a string nullopt and an array an
// empty vector.
TEST(Data_Persistence_Core, TypedReadsGiveTheTypesDefaultForWhatIsMissing) {
    const fs::path dir = fs::temp_directory_path() / ("vorn-legacy-reads-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / Data_Persistence_Core::SaveFileName)
        << R"({"b": {"i": 3, "s": "text", "f": 1.5, "t": true, "a": [1, 2], "wrong": "x"}, "empty": {}})";
    const Data_Persistence_Core core(dir);
    ASSERT_TRUE(core.HasPersistenceSaveData);
    EXPECT_EQ(core.GetInt("b", "i"), 3);
    EXPECT_EQ(core.GetString("b", "s"), "text");
    EXPECT_FLOAT_EQ(core.GetFloat("b", "f"), 1.5f);
    EXPECT_TRUE(core.GetBool("b", "t"));
    EXPECT_EQ(core.GetArrayValue<int>("b", "a"), (std::vector<int>{1, 2}));
    EXPECT_EQ(core.GetInt("b", "wrong"), 0);
    EXPECT_EQ(core.GetInt("empty", "i"), 0);
    EXPECT_EQ(core.GetString("none", "s"), std::nullopt);
    EXPECT_TRUE(core.GetArrayValue<int>("b", "none").empty());
    // An empty block still counts as present, though its members read as defaults.
    EXPECT_TRUE(core.IsContainsDataBlock("empty"));
    EXPECT_FALSE(core.IsContainsDataBlock("none"));
    EXPECT_EQ(Data_Persistence_Core::PassForDecryptData(), "") << "the build gives no password";
    fs::remove_all(dir);
}

}  // namespace
