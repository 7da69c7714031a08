/*
 * Builds the league controller from real parts on a temporary folder and a virtual clock, and
 * gives tests short ways to set its inputs and read its results. SetUp prepares the folder and
 * starts a runtime; a test may then change the names or the setting before Make builds the
 * controller. After that RunEnds plays a run, and the readers take scores from the controller and
 * saves and events from the captured log. The data folder outlives a runtime, so calling
 * StartRuntime again acts as a relaunch with the same save.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/Leaderboards/Provider_Leaderboard_League_Configs.h"
#include "Project/Scripts/Leaderboards/Provider_Virtual_Players_Profiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "settings/RemoteConfigManager.h"
#include "tests/game/levels/FakeGame.h"
#include "tests/game/levels/StageCatalogueStub.h"

namespace LeagueTest {

using LevelsTest::FakeGame;

// The parser needs an NPC source, but the league tests use no stages with NPCs, so lookups give
// null and the list is empty.
class NoNpcs : public Vorn::Configs::IProvider_Npc {
public:
    const Vorn::Configs::Npc* GetNpcObject(int) const override { return nullptr; }
    std::vector<int> GetAllNpcId() const override { return {}; }
};

/// One "leaderboard_action" entry of the game's event log.
struct LeagueEvent {
    std::string action, place, points, league, reason;
    // Joins the five values with single blanks, the form in which tests write their expected
    // events, for example "points 6 30 bronze level_finish".
    std::string Text() const { return action + " " + place + " " + points + " " + league + " " + reason; }
};

/// The league as the game scene builds it, on the virtual clock with a data folder and an assets
/// folder of its own (its bot names are the test's): the save record, the settings, the item
/// catalogue with the league balloons, the league assets, the names provider on its object, the
/// run's score and mode. The rewarded-ad gate is real; without the ad stack no video is ready.
class LeagueFixture : public ::testing::Test {
protected:
    // The smallest catalogue with a default balloon, a default protector and three league
    // balloons. Leagues() hands the balloons out by index modulo 3, so their ids must keep the
    // numbers 0 to 2.
    static constexpr const char* kItems =
        R"({"_items":[{"kind":"Default_Balloon","_id":"balloon_0","_sprite":"b"},
                      {"kind":"Default_Protector","_id":"protector_0","_prefab":"p"},
                      {"kind":"League_Balloon_For_Leaderboard","_id":"league_balloon_0","_sprite":"l0"},
                      {"kind":"League_Balloon_For_Leaderboard","_id":"league_balloon_1","_sprite":"l1"},
                      {"kind":"League_Balloon_For_Leaderboard","_id":"league_balloon_2","_sprite":"l2"}]})";

    void SetUp() override {
        game.mode = Vorn::Game::GameMode::Challenge;
        // mkdtemp replaces the six X in place with a unique ending, so it needs a writable string,
        // and the path can be used only after the call. Tests running side by side thus get
        // separate folders.
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-league-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "assets" / "Resources");
        // The screens' labels are the game's own terms.
        std::filesystem::create_directories(root / "assets" / "Localization");
        std::filesystem::copy_file(Engine::Resources::DefaultAssetsDirectory() / "Localization" / "Terms.json",
                                   root / "assets" / "Localization" / "Terms.json");
        // Ten names are more than the five bots of a default league, so the number of bots is set
        // by the league and not by the names.
        std::vector<std::string> names;
        for (int i = 0; i < 10; ++i) names.push_back("Bot " + std::to_string(i));
        Names(names);
        // Comes last, because the runtime is given the folders filled above.
        StartRuntime();
    }
    void TearDown() override {
        // The shutdown saves, so it must happen before the folder is removed.
        Quit();
        PKWRemoteConfigManager::Reset();
        // With an error code remove_all reports a failure without throwing, so a leftover folder
        // doesn't fail the test.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    /// A process on the fixture's folders; the previous one quits cleanly first (it saves).
    void StartRuntime() {
        // The old runtime has to be gone, and its save written, before the new one opens the same
        // data folder.
        Quit();
        Engine::RuntimeOptions options;
        // A frame lasts a sixtieth of a second of virtual time, however fast the test runs.
        options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
        options.dataDirectory = root / "data";
        options.assetsDirectory = root / "assets";
        // A fixed seed makes what is drawn from the runtime's random numbers repeatable.
        options.seed = 12345;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        // A new capture for every runtime, so log counts begin again after a relaunch.
        log = std::make_unique<Engine::LogCapture>();
        Vorn::Installers::Installer_VESTRA_Bridges::Install();
        Vorn::Data::Manager_Save::RegisterTemplate();
        // A static flag, which would otherwise carry over from a test that ran before in the same
        // process.
        SROptions::CustomLevelEnabled = false;
        // Puts the default setting in place on every start, so a test that wants another one must
        // call Setting after StartRuntime.
        Setting(Config());
    }
    void Quit() {
        // The controller goes first, since it was built from references to the others; the parser
        // likewise goes before the stages it was given. The names provider and the score are
        // components owned by the runtime's scene, so the runtime must outlast the league. Their
        // raw pointers are not usable after this until Make sets them again.
        league.reset();
        advertising.reset();
        parser.reset();
        stages.reset();
        items.reset();
        // There is no runtime yet when SetUp leads here for the first time.
        if (runtime) runtime->Shutdown();
        runtime.reset();
        // Released last, so it still takes in what the shutdown logs.
        log.reset();
    }

    /// The bots' names resource, one name a line.
    void Names(const std::vector<std::string>& names) {
        std::string text;
        // The line feed goes before all names but the first. One at the end of the file would be
        // read as an additional empty name.
        for (size_t i = 0; i < names.size(); ++i) text += (i ? "\n" : "") + names[i];
        std::ofstream(root / "assets" / "Resources" / "VirtualPlayersNames.txt") << text;
    }
    /// "ranking_leaderboard" in the settings.
    static void Setting(const std::string& rankingLeaderboard) {
        // The settings are static and shared by the whole process, so the old entry is dropped
        // before the new text is read. An entry is the key, U+222B, the value and U+0192, which
        // lets the JSON value hold ordinary separators.
        PKWRemoteConfigManager::Reset();
        PKWRemoteConfigManager::InitFromText(std::string("ranking_leaderboard\u222b") + rankingLeaderboard + "\u0192",
                                             nullptr);
    }
    // Holds two activation points: the league is shown from chapter 0, level 3, while runs count
    // from chapter 0, level 2. The multipliers are passed as the text of a JSON array and inserted
    // unchanged, as is the show type between its quotes.
    static std::string Config(const std::string& showType = "cumulative", int baseScore = 101,
                              const std::string& multipliers = "[1.0, 1.5, 2.0]", int doubleScoreLimitation = 1) {
        return R"({"show_type":")" + showType +
               R"(","activation_chapter":0,"activation_level":3,"activation_level_chapter":0,)"
               R"("activation_level_level":2,"league_base_score":)" +
               std::to_string(baseScore) + R"(,"league_multipliers":)" + multipliers + R"(,"doublescore_limitation":)" +
               std::to_string(doubleScoreLimitation) + "}";
    }
    /// Leagues of these bot counts, each gifting its own balloon; the bots' curve is a straight line
    /// from `from` to `to` unless given.
    static std::string Leagues(const std::vector<int>& bots, float from = 0.0f, float to = 1.0f) {
        std::string out = R"({"_leagues":[)";
        for (size_t i = 0; i < bots.size(); ++i) {
            // A key is time, value, incoming and outgoing slope. Over a time span of 1, a slope of
            // `to - from` at both inner ends makes the curve a straight line: from -0.5 to 1.5 it
            // is 2, and the value halfway is 0.5.
            const float slope = to - from;
            out += std::string(i ? "," : "") + R"({"_leagueNameLocalizationKey":"League/)" + std::to_string(i) +
                   R"(","_percentLocalizationKey":"P","_newLeagueLabelLocalizationKey":"L","_botsCountInLeague":)" +
                   std::to_string(bots[i]) + R"(,"_botsScoreCurve":[[0,)" + std::to_string(from) + ",0," +
                   std::to_string(slope) + "],[1," + std::to_string(to) + "," + std::to_string(slope) +
                   R"(,0]],"_giftToComplete":"league_balloon_)" + std::to_string(i % 3) +
                   R"(","_giftEntire":"e","_giftBox":"b","_giftCap":"c","_cup":"cup","_bottomLeftDecoration":"l",)"
                   R"("_bottomRightDecoration":"r","_backgroundColor":"#102030",)"
                   R"("_backgroundGradient":{"colorKeys":[["#ff0000",0],["#0000ff",1]]},)"
                   R"("_leagueRankBackgroundColor":"#aabbcc","_leagueRankDecorationColor":"#334455",)"
                   R"("_backgroundLightColor":"#ffffff","_firstCloudColor":"#111111","_secondCloudColor":"#222222",)"
                   R"("_thirdCloudColor":"#333333","_fourthCloudColor":"#444444","_fifthCloudColor":"#555555",)"
                   R"("_sixCloudColor":"#666666","_seventhCloudColor":"#777777"})";
        }
        return out + "]}";
    }

    /// The league as the composition builds it: names first, then the controller.
    Vorn::Leaderboards::Controller_Leaderboard& Make(const std::string& leagues = Leagues({5, 5, 5})) {
        // Comes first because the item controller and the league configs are both built from this
        // catalogue; the configs name their gifts by item id.
        itemsProvider = Vorn::Items::Provider_Items::FromText(kItems, "items.json");
        items = std::make_unique<Vorn::Controllers::Controller_Items>(itemsProvider);
        leaguesProvider =
            Vorn::Leaderboards::Provider_Leaderboard_League_Configs::FromText(leagues, "leagues.json", itemsProvider);
        namesProvider = &Engine::SceneObject::Create("Provider_Virtual_Players_Profiles")
                             .AddComponent<Vorn::Leaderboards::Provider_Virtual_Players_Profiles>();
        score = &Engine::SceneObject::Create("Score").AddComponent<Vorn::Game::Controller_Score>();
        stages = std::make_unique<LevelsTest::StageCatalogueStub>(std::vector<std::string>{"s"});
        parser = std::make_unique<Vorn::Configs::Parser_Configs>(*stages, npcs);
        // No ad stack is passed, so a request for the double score finds no video.
        advertising = std::make_unique<Vorn::Advertising::Controller_Advertising>(nullptr);
        // Building the controller already reads the setting, fills the saved league and creates
        // the bots, so tests can check them right after Make. It is given references to objects
        // the fixture or the scene holds, which must stay alive as long as it does.
        league = std::make_unique<Vorn::Leaderboards::Controller_Leaderboard>(leaguesProvider, *namesProvider, game,
                                                                              *score, *parser, *items, *advertising);
        return *league;
    }

    // Looked up on every call instead of being kept, so after a relaunch it gives the record of
    // the current runtime.
    static Vorn::Data::UserData& User() { return Vorn::Data::Manager_Save::Instance()->UserData(); }
    static Vorn::Leaderboards::Data_Leaderboard& Saved() { return User().Data_Leaderboard; }
    // Sets the chapter and level in the form they are saved, which the activation checks then
    // read.
    static void Position(int chapter, int level) {
        Vorn::Data::Manager_Save_Load::SetCurrentChallenge_chapter(chapter);
        Vorn::Data::Manager_Save_Load::SetCurrentChallenge_Level(level);
    }
    /// A run of `mode` ended with `points`; the coordinator adds it to the league.
    void RunEnds(Vorn::Game::GameMode mode, int points) {
        // The mode and score must be in place before the last call, which takes both from the
        // objects given to the controller. The score is replaced, not added to, so the points are
        // those of this run alone.
        game.mode = mode;
        score->SetScore(points);
        league->TryAddLeaderboardScore();
    }
    // Scores come in the controller's order, lowest first, and BotNames uses the same order, so
    // equal positions belong to the same bot.
    std::vector<int> BotScores() const {
        std::vector<int> out;
        for (const auto& bot : league->Player_Leaderboards()) out.push_back(bot.Score);
        return out;
    }
    std::vector<std::string> BotNames() const {
        std::vector<std::string> out;
        for (const auto& bot : league->Player_Leaderboards()) out.push_back(bot.Name);
        return out;
    }
    // Counts the log lines that begin with the save message since this runtime started; tests
    // compare two counts to get the saves of one step.
    int Saves() const {
        int n = 0;
        for (const auto& line : log->Lines()) n += line.message.rfind("[Manager_Save] Saved", 0) == 0;
        return n;
    }
    /// The "leaderboard_action" entries written since the last call (the log writes them a frame later).
    std::vector<std::string> Events() {
        // Without this frame the entries of the latest call would not be in the log yet.
        runtime->RunFrames(1);
        std::vector<std::string> out;
        const auto lines = log->Lines();
        // Starts where the previous call stopped, so an entry is returned once.
        for (size_t i = _eventsRead; i < lines.size(); ++i) {
            const std::string& m = lines[i].message;
            if (m.rfind("[FirebaseHandler] Event name: leaderboard_action \n", 0) != 0) continue;
            auto param = [&m](const std::string& name) {
                // The line feed and tab before the name, and the colon after it, keep the search
                // from matching a longer parameter name or a value.
                const std::string key = "\n\t" + name + " : ";
                const size_t at = m.find(key);
                // A missing parameter shows as "?" in the text, so the comparison fails visibly
                // instead of the lookup going wrong.
                if (at == std::string::npos) return std::string("?");
                const size_t from = at + key.size();
                // For the last parameter no line feed may follow; the length is then very large
                // and substr stops at the end of the message.
                return m.substr(from, m.find('\n', from) - from);
            };
            out.push_back(
                LeagueEvent{param("action"), param("place"), param("points"), param("league_name"), param("reason")}
                    .Text());
        }
        // Moves past the lines of other kinds as well, so they aren't searched again.
        _eventsRead = lines.size();
        return out;
    }

    std::filesystem::path root;
    // Members are destroyed from the last to the first, so the controller declared at the end goes
    // before what it refers to and the runtime after them, the same direction as in Quit.
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::LogCapture> log;
    Vorn::Items::Provider_Items itemsProvider;
    std::unique_ptr<Vorn::Controllers::Controller_Items> items;
    Vorn::Leaderboards::Provider_Leaderboard_League_Configs leaguesProvider;
    // This pointer and the score below are borrowed from scene objects; the runtime owns them.
    Vorn::Leaderboards::Provider_Virtual_Players_Profiles* namesProvider = nullptr;
    Vorn::Game::Controller_Score* score = nullptr;
    FakeGame game;  // Challenge runs unless a test says otherwise
    std::unique_ptr<LevelsTest::StageCatalogueStub> stages;
    NoNpcs npcs;
    std::unique_ptr<Vorn::Configs::Parser_Configs> parser;
    std::unique_ptr<Vorn::Advertising::Controller_Advertising> advertising;
    std::unique_ptr<Vorn::Leaderboards::Controller_Leaderboard> league;

private:
    // A position in the captured log's lines, not a number of events.
    size_t _eventsRead = 0;
};

}  // namespace LeagueTest
