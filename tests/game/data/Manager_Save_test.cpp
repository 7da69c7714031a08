/*
 * Exercises the life of the saved player record: created or read at the first UserData() call,
 * changed in memory, and written by a save, a currency change, a pause or a quit. The fixture runs
 * it on a folder of its own with a clock the tests move by hand, and can relaunch on the same
 * data. SavedRecord looks at the preferences in memory and OnDisk at the file, which tells a value
 * that is set from one that would survive a kill. The last test formats time spans and needs no
 * runtime.
 */
#include "Project/Scripts/Data/Manager_Save.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "tests/engine/core/PreferenceDisk.h"

namespace {

using Vorn::Data::CurrencyType;
using Vorn::Data::Manager_Save;
using Clock = Vorn::Data::Helper_App_Time_Tracking::Clock;

class ManagerSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("vorn_manager_save_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        StartRuntime();
        // The lambda reads _now at each call, so a test moves time by adding to it.
        Vorn::Data::Helper_App_Time_Tracking::SetNowForTests([this] { return _now; });
    }
    void TearDown() override {
        // The order matters: the runtime goes while the fake clock still works, since a save on
        // the way out would ask for the time. Then the clock is taken back, because its lambda
        // points to this fixture, and the folder goes last.
        _runtime.reset();
        Vorn::Data::Helper_App_Time_Tracking::SetNowForTests(nullptr);
        std::filesystem::remove_all(_dir);
    }

    // A new process on the same data folder.
    void StartRuntime() {
        _runtime.reset();
        Engine::RuntimeOptions options;
        options.dataDirectory = _dir;
        _runtime = std::make_unique<Engine::Runtime>(std::move(options));
        Manager_Save::RegisterTemplate();
    }
    // Quits in order, which saves the record, and starts again. Fetch Manager_Save::Instance() and
    // its data anew afterwards, as the tests do.
    void Relaunch() {
        _runtime->Shutdown();
        StartRuntime();
    }
    static Engine::JsonValue SavedRecord() { return Engine::Json::Parse(Engine::Prefs::GetString("data")); }
    /// The record as another process (the next launch after a kill) finds it in the file.
    Engine::JsonValue OnDisk() {
        PreferenceDisk disk(_runtime->Preferences().FilePath());
        const auto text = disk.Value("data");
        return text ? Engine::Json::Parse(*text) : Engine::JsonValue();
    }

    std::filesystem::path _dir;
    std::unique_ptr<Engine::Runtime> _runtime;
    // A fixed start, 438,000 hours after the clock's epoch, so play time depends on what a test
    // adds and not on how long it runs.
    Clock::time_point _now = Clock::time_point(std::chrono::hours(24 * 365 * 50));
};

TEST_F(ManagerSaveTest, FirstLaunchWritesEveryFieldInOrderWithItsDefault) {
    Manager_Save::Instance()->UserData();
    Manager_Save::Instance()->SaveUserData();
    const std::string text = Engine::Prefs::GetString("data");
    const Engine::JsonValue record = Engine::Json::Parse(text);

    const std::vector<std::string> keys = {"user_id",
                                           "first_touch_timestamp",
                                           "amount_session",
                                           "PlayCount",
                                           "Progress",
                                           "SuccessfulLevels",
                                           "advertising_id",
                                           "amount_inter_impressions",
                                           "amount_rewarded_impressions",
                                           "amount_banner_impressions",
                                           "geo",
                                           "ChallengePlayedCount",
                                           "ArcadePlayedCount",
                                           "LevelWinInArcadeCount",
                                           "LastSavedLevelId",
                                           "SeasonPlayedCount",
                                           "SpacePlayedCount",
                                           "CurrentArcadeLevel",
                                           "CurrentSeasonLevel",
                                           "CurrentSpaceLevel",
                                           "WinsInEndlessMode",
                                           "CompletedTutorialTriggers",
                                           "Config_Arcade_Levels",
                                           "VictoriesCountInArcade",
                                           "VictoriesCountInChallenge",
                                           "IsNicknameChanged",
                                           "Payer",
                                           "Playtime",
                                           "IsFirstStart",
                                           "Customizations",
                                           "CompletedLevelEventsNumbers",
                                           "ItemsIds",
                                           "ItemsForReward",
                                           "AttemptsCount",
                                           "UsedBalloonId",
                                           "UsedProtectorId",
                                           "CurrentCountGameToGift",
                                           "Data_Leaderboard",
                                           "CurrencyDictionary",
                                           "ItemGuide",
                                           "LevelCount"};
    std::vector<std::string> written;
    // Collected in the order of the text, so the comparison notices a moved key as well as a
    // missing or additional one.
    for (auto it = record.begin(); it != record.end(); ++it) written.push_back(it.key());
    EXPECT_EQ(written, keys);

    EXPECT_EQ(record["user_id"].get<std::string>().size(), 36u);
    // Counted in milliseconds, the fixture's _now is 1,576,800,000,000 and would fail this bound,
    // so the timestamp does not come from the fake clock.
    EXPECT_GT(record["first_touch_timestamp"].get<std::int64_t>(), 1'600'000'000'000);
    EXPECT_EQ(record["amount_session"], 1);
    EXPECT_TRUE(record["advertising_id"].is_null());
    EXPECT_EQ(record["geo"], Engine::Json::Parse(R"({"continent":null,"country":null,"region":null,"city":null})"));
    EXPECT_EQ(record["CompletedTutorialTriggers"], Engine::Json::Parse("[0]"));
    EXPECT_EQ(record["Config_Arcade_Levels"], Engine::Json::Parse("[]"));
    EXPECT_EQ(record["IsFirstStart"], true);
    EXPECT_EQ(record["Customizations"],
              Engine::Json::Parse(R"([{"ItemsType":0,"SelectedObject":0,"OpenItemIndexes":[0]},
                                      {"ItemsType":1,"SelectedObject":0,"OpenItemIndexes":[0]}])"));
    EXPECT_EQ(record["CompletedLevelEventsNumbers"],
              Engine::Json::Parse("[2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,37,45,60,75,100,135,150]"));
    EXPECT_EQ(record["Data_Leaderboard"],
              Engine::Json::Parse(R"({"ScoreToCompleteCurrentLeague":0,"ScoreWhenPlayerStartCurrentLeague":0,
                                      "PlayerLeaderboardScore":0,"CurrentLeagueIndex":0})"));
    EXPECT_EQ(record["CurrencyDictionary"], Engine::Json::Parse(R"({"Cover":3,"Charge":3,"Revive":3})"));
    EXPECT_EQ(record["ItemGuide"], true);
    EXPECT_EQ(record["LevelCount"], 0);
    // Indented as the store's reader expects it.
    EXPECT_NE(text.find("\n  \"user_id\": \""), std::string::npos);
}

TEST_F(ManagerSaveTest, SecondLaunchReadsTheRecordAsNotFirst) {
    const std::string id = Manager_Save::Instance()->UserData().UserId;
    EXPECT_TRUE(Manager_Save::Instance()->UserData().IsFirstStart);
    Relaunch();
    auto& data = Manager_Save::Instance()->UserData();
    // The record was stored with true, so it is the load that turns the flag to false.
    EXPECT_FALSE(data.IsFirstStart);
    EXPECT_EQ(data.UserId, id);
}

TEST_F(ManagerSaveTest, OlderTextIsBackFilledWithoutGrantingProps) {
    // Set before the first UserData() call, which is when the text is read. It lacks most members
    // and has an unknown one, "extra", which does not make it unreadable.
    Engine::Prefs::SetString("data", R"({"user_id":"u1","ItemsIds":["balloon_0"],"Customizations":[],"extra":5})");
    auto& save = *Manager_Save::Instance();
    auto& data = save.UserData();
    EXPECT_EQ(data.UserId, "u1");
    EXPECT_EQ(data.ItemsIds, std::vector<std::string>{"balloon_0"});
    EXPECT_TRUE(data.Customizations.empty()) << "a present list stays as saved";
    EXPECT_EQ(data.CompletedTutorialTriggers, Vorn::Data::UserData::DefaultTutorialTriggers());
    EXPECT_EQ(data.CompletedLevelEventsNumbers, Vorn::Data::UserData::DefaultCompletedLevelEventsNumbers());
    EXPECT_FALSE(data.Location.has_value()) << "the location is not back-filled";
    EXPECT_TRUE(data.CurrencyDictionary.empty());
    // The read adds the missing currency with 0, so the check for an empty dictionary has to come
    // before it.
    EXPECT_EQ(save.GetCurrency(CurrencyType::Cover), 0);
    EXPECT_EQ(data.CurrencyDictionary.count(CurrencyType::Cover), 1u);
    EXPECT_EQ(data.AmountSession, 0) << "missing numbers read as 0";
}

TEST_F(ManagerSaveTest, UnreadableRecordIsKeptUnderABackupKeyAndANewOneStarts) {
    // Four ways to fail: broken syntax, a null, an array in place of an object, and a member of
    // the wrong type. The last one rejects the entire record, unlike the migration of old saves,
    // which skips such a member.
    const std::vector<std::string> unreadable = {"{not json", "null", "[1,2]", R"({"PlayCount":"many"})"};
    for (const auto& text : unreadable) {
        // Each text needs a Manager_Save that has nothing loaded. DeleteAll follows the restart so
        // that neither the previous round's record nor its backup is left.
        StartRuntime();
        Engine::Prefs::DeleteAll();
        Engine::Prefs::SetString("data", text);
        Engine::LogCapture log;
        auto& data = Manager_Save::Instance()->UserData();
        EXPECT_TRUE(data.IsFirstStart) << text;
        // A new record counts its first session as 1; 0 would mean that the old text was
        // back-filled instead.
        EXPECT_EQ(data.AmountSession, 1) << text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be read")) << text;
        // The old text is kept under the backup key the error names; the new record replaced it.
        EXPECT_EQ(SavedRecord()["user_id"], data.UserId) << text;
        // Expects the error to be the first line captured, so the load may not log anything ahead
        // of it.
        const std::string line = log.Lines().front().message;
        const auto open = line.find(Manager_Save::BackupPrefsKeyPrefix);
        ASSERT_NE(open, std::string::npos) << line;
        // The key is quoted in the message: it runs from the prefix at open to the next quote, and
        // the difference of the two positions is its length.
        const std::string key = line.substr(open, line.find('"', open) - open);
        EXPECT_EQ(Engine::Prefs::GetString(key), text);
    }
}

TEST_F(ManagerSaveTest, CurrenciesChangeBySignedAmountsAndNotify) {
    auto& save = *Manager_Save::Instance();
    int notifications = 0;
    auto subscription = save.OnCurrencyChange.Subscribe([&] { ++notifications; });
    // Gold has no entry and starts from 0: 3 and then -5 give -2, as amounts are not stopped at
    // zero. Charge goes from its default 3 to 2, which also shows that the record gets loaded
    // without a call to UserData() here.
    save.AddCurrency(CurrencyType::Gold, 3, "test");
    save.AddCurrency(CurrencyType::Gold, -5, "test");
    save.AddCurrency(CurrencyType::Charge, -1, "GameStart");
    EXPECT_EQ(save.GetCurrency(CurrencyType::Gold), -2);
    EXPECT_EQ(save.GetCurrency(CurrencyType::Charge), 2);
    EXPECT_EQ(notifications, 3);
    EXPECT_EQ(OnDisk()["CurrencyDictionary"]["Gold"], -2) << "every currency change is on disk";
    EXPECT_EQ(OnDisk()["CurrencyDictionary"]["Charge"], 2);
}

TEST_F(ManagerSaveTest, PlayTimeIsFoldedInOncePerSecondPlayed) {
    auto& save = *Manager_Save::Instance();
    // Starts the time count at the current _now; the seconds added from here on are play time.
    save.UserData();
    _now += std::chrono::seconds(30);
    save.SaveUserData();
    EXPECT_EQ(SavedRecord()["Playtime"], 30);
    // 30 s and 60.4 s make 90.4 s, of which the whole 90 are stored.
    _now += std::chrono::milliseconds(60'400);
    save.SaveUserData();
    EXPECT_EQ(SavedRecord()["Playtime"], 90);
    EXPECT_EQ(save.TimeTracking()->TotalUsageTimeInSeconds(), 90);
}

TEST_F(ManagerSaveTest, PlayTimeCarriesThePartOfASecondToTheNextSave) {
    auto& save = *Manager_Save::Instance();
    save.UserData();
    // The total is 6.0 s. Dropping the fraction at each save would give 0 and rounding it each
    // time would give 10, so the rest has to be carried over.
    for (int i = 0; i < 10; ++i) {
        _now += std::chrono::milliseconds(600);
        save.SaveUserData();
    }
    EXPECT_EQ(SavedRecord()["Playtime"], 6) << "ten saves 0.6 s apart";
}

// A kill right after a save point loses nothing: the record and the loose values are in the file
// before it returns.
TEST_F(ManagerSaveTest, EverySavePointIsOnDiskBeforeItReturns) {
    auto& save = *Manager_Save::Instance();
    struct Case {
        const char* what;
        std::function<void()> savePoint;
    };
    int n = 0;
    // The pause comes last because it leaves the runtime paused. The new n in each round keeps an
    // earlier round's value from passing the check.
    for (const Case& c : {Case{"a save", [&] { save.SaveUserData(); }},
                          Case{"a currency change", [&] { save.AddCurrency(CurrencyType::Gold, 10, "Level_Win"); }},
                          Case{"a pause", [&] { _runtime->SetPaused(true); }}}) {
        ++n;
        save.UserData().WinsInEndlessMode = n;
        // A loose preference outside the record; the save point has to write it along with the
        // record.
        Vorn::Data::Manager_Save_Load::setBest(100 * n);
        c.savePoint();
        EXPECT_EQ(OnDisk()["WinsInEndlessMode"], n) << c.what;
        EXPECT_EQ(PreferenceDisk(_runtime->Preferences().FilePath()).Value("best"), std::to_string(100 * n)) << c.what;
    }
    EXPECT_EQ(OnDisk()["CurrencyDictionary"]["Gold"], 10);
}

TEST_F(ManagerSaveTest, ANewRecordIsOnDiskAtOnceSoAKilledFirstLaunchKeepsItsUserId) {
    // No save is asked for: creating the record has to write it by itself, or the launch after a
    // kill would start with another id.
    const std::string id = Manager_Save::Instance()->UserData().UserId;
    const Engine::JsonValue record = OnDisk();
    ASSERT_TRUE(record.is_object()) << "nothing in the file before the first save point";
    EXPECT_EQ(record["user_id"], id);
    EXPECT_EQ(record["IsFirstStart"], true);
}

TEST_F(ManagerSaveTest, AFailedWriteIsLoggedKeptInMemoryAndWrittenAtTheNextSave) {
    auto& save = *Manager_Save::Instance();
    // Gets the first record into the file while writing still works, so OnDisk below finds a
    // dictionary without Gold.
    save.UserData();
    PreferenceDisk disk(_runtime->Preferences().FilePath());
    disk.BreakWrites();
    Engine::LogCapture log;
    save.AddCurrency(CurrencyType::Gold, 50, "Level_Win");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "save failed"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "stay in memory until the next save"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "[Manager_Save] Saved"));
    EXPECT_FALSE(OnDisk()["CurrencyDictionary"].contains("Gold"));
    _runtime->RunFrames(300);
    // The two are the lines checked above, both from the one failed save. 300 frames add no more,
    // so the next attempt waits for a save point.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2) << "no retry every frame";
    EXPECT_EQ(save.GetCurrency(CurrencyType::Gold), 50) << "kept in memory";

    disk.MendWrites();
    save.SaveUserData();
    EXPECT_EQ(OnDisk()["CurrencyDictionary"]["Gold"], 50);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[Manager_Save] Saved"));
}

TEST_F(ManagerSaveTest, SaveBeforeTheFirstLoadDoesNothing) {
    Engine::Prefs::SetString("data", R"({"user_id":"kept"})");
    // UserData() has not been called, so no record is loaded. Writing here would put defaults over
    // the stored text.
    Manager_Save::Instance()->SaveUserData();
    EXPECT_EQ(Engine::Prefs::GetString("data"), R"({"user_id":"kept"})");
}

TEST_F(ManagerSaveTest, PauseAndQuitSave) {
    Manager_Save::Instance()->UserData().PlayCount = 7;
    _runtime->SetPaused(true);
    EXPECT_EQ(SavedRecord()["PlayCount"], 7);
    Manager_Save::Instance()->UserData().PlayCount = 8;
    // The 8 is unsaved so far: resuming leaves the stored 7, and the quit inside Relaunch writes
    // it.
    _runtime->SetPaused(false);
    EXPECT_EQ(SavedRecord()["PlayCount"], 7) << "resuming does not save";
    Relaunch();
    EXPECT_EQ(Manager_Save::Instance()->UserData().PlayCount, 8) << "quitting saved";
}

TEST_F(ManagerSaveTest, PlayedCountersPerModeAndLevelCount) {
    auto& data = Manager_Save::Instance()->UserData();
    using Vorn::Game::GameMode;
    // With true the count goes up and the new value is returned; with false it is read as it is.
    // One Space and one Challenge play make LevelCount 2.
    EXPECT_EQ(data.GetPlayedLevelsCount(GameMode::Space, true), 1);
    EXPECT_EQ(data.GetPlayedLevelsCount(GameMode::Space, false), 1);
    EXPECT_EQ(data.GetPlayedLevelsCount(GameMode::Challenge, true), 1);
    EXPECT_EQ(data.SpacePlayedCount, 1);
    EXPECT_EQ(data.LevelCount(), 2);
    EXPECT_THROW(data.GetPlayedLevelsCount(static_cast<GameMode>(4), true), std::out_of_range);
    // A new record already holds one trigger, so the size becomes 2.
    data.SetTutorialToCompleted(Vorn::Tutorial::Configs::TutorialTrigger::None);
    EXPECT_EQ(data.CompletedTutorialTriggers.size(), 2u) << "a present trigger is appended again";
}

TEST(HelperAppTimeTracking, FormatsSpansAsThePlatformDoes) {
    using namespace std::chrono;
    using H = Vorn::Data::Helper_App_Time_Tracking;
    EXPECT_EQ(H::FormatSpan(seconds(61)), "00:01:01");
    EXPECT_EQ(H::FormatSpan(milliseconds(1500)), "00:00:01.5000000");
    // 26 hours become one day and 2 hours, with the day and a dot in front. The shorter spans
    // above leave the day out, and a fraction of a second gets seven digits.
    EXPECT_EQ(H::FormatSpan(hours(26) + seconds(3)), "1.02:00:03");
}

}  // namespace
