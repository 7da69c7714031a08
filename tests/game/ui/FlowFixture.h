/*
 * Gives flow tests the game's interface with recorders and fakes around it. Calls from the screens
 * into the run, the game and the level land as text lines in one Journal, and so do ad requests
 * read from the log and, once per frame, changes in what is visible. A test acts on the interface,
 * advances time and compares the journal with the expected order. SetUp wires everything through a
 * container and clears the journal after two start-up frames. The fakes hold references to the
 * journal, so the fixture has to own it longer than them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Configs/Config_Chapter.h"
#include "Project/Scripts/Configs/Config_Level.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Configs/ShopConfig.h"
#include "Project/Scripts/Controllers/Controller_Gift.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Controller_Player_Data.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Infrastructure/Provider_Icons.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/UI/IGiftScreen.h"
#include "Project/Scripts/UI/Links_Game_UI.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/MainScenePanel.h"
#include "Project/Scripts/UI/Manager_Continue.h"
#include "Project/Scripts/UI/Panel_Arcade_Game.h"
#include "Project/Scripts/UI/Screens_Game_UI.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "tests/game/ads/AdStackFixture.h"

/// The ordered record of a flow: calls to the outside of the interface and screen changes.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    /// The lines that start with one of `prefixes`, in order.
    std::vector<std::string> Only(std::initializer_list<const char*> prefixes) const {
        // Walks the lines outside and the prefixes inside, so the result keeps the journal's order
        // and not that of the prefixes.
        std::vector<std::string> out;
        for (const auto& l : lines)
            for (const char* p : prefixes)
                if (l.rfind(p, 0) == 0) {
                    // Stops at the first match, so a line that fits both "Game_" and "Game_Start"
                    // is taken once.
                    out.push_back(l);
                    break;
                }
        return out;
    }
    void Clear() { lines.clear(); }
};

// Writes flags as digits to keep journal lines short: true becomes "1".
inline std::string B(bool v) { return v ? "1" : "0"; }

/// Records every call the interface makes on the run's scene objects; the league screens and the
/// end panel act as they do when nothing holds them up.
class Recorder_Links : public Vorn::UI::Links_Game_UI {
public:
    explicit Recorder_Links(Journal& journal) : j(journal) {}
    // Refers to the fixture's journal, which must outlive this object.
    Journal& j;
    // Set by a test; the two score getters return these values as they are and leave no journal
    // line.
    int score = 0;
    int stageScore = 0;
    bool leagueActive = false;
    // The action passed at the last game end. It is stored here and not run, so a test that needs
    // the panel's answer calls it.
    std::function<void(bool)> endGameAction;
    // Stays null until the fixture sets it after the container is built; while it is null, a game
    // end is recorded and nothing more happens.
    Vorn::UI::UIManager* uiManager = nullptr;
    // Waits here from LeaderboardUI_SetBackMainAction until the league screens are next shown.
    std::function<void()> backMain;

    void Player_SetActive(bool a, bool n) override { j.Add("Player_SetActive(" + B(a) + "," + B(n) + ")"); }
    void Player_SetPlayerPos() override { j.Add("Player_SetPlayerPos"); }
    void Player_PlayWinUe() override { j.Add("Player_PlayWinUe"); }
    void Player_AnimateBalloon() override { j.Add("Player_AnimateBalloon"); }
    void Camera_Stop() override { j.Add("Camera_Stop"); }
    void Camera_ResetGamePosition(bool b) override { j.Add("Camera_ResetGamePosition(" + B(b) + ")"); }
    void Camera_SetMainBackgroundColor(bool b) override { j.Add("Camera_SetMainBackgroundColor(" + B(b) + ")"); }
    void Camera_SetHandAnimActive(bool b) override { j.Add("Camera_SetHandAnimActive(" + B(b) + ")"); }
    void Camera_SetBackgrounds(bool n, bool s, bool p) override {
        // The three flags are written without separators: true, false, true gives
        // "Camera_SetBackgrounds(101)".
        j.Add("Camera_SetBackgrounds(" + B(n) + B(s) + B(p) + ")");
    }
    // The colour is left out of the line, so a test can tell that it was set but not to what.
    void Camera_SetBackgroundColor(Engine::Color) override { j.Add("Camera_SetBackgroundColor"); }
    int Score_Score() override { return score; }
    int Score_StageScore() override { return stageScore; }
    void BestLine_Hide() override { j.Add("BestLine_Hide"); }
    void Touch_SetProtectorActive(bool b) override { j.Add("Touch_SetProtectorActive(" + B(b) + ")"); }
    void Sound_PlayBGM(const std::string& n, float, bool add) override {
        // The float argument isn't recorded. A call for "x" with the flag set reads
        // "Sound_PlayBGM(x,add)", and without it "Sound_PlayBGM(x)".
        j.Add("Sound_PlayBGM(" + n + (add ? ",add" : "") + ")");
    }
    void Sound_PlaySfx(const std::string& n, float) override { j.Add("Sound_PlaySfx(" + n + ")"); }
    void Sound_StopBgm() override { j.Add("Sound_StopBgm"); }
    void StagesColors_ResetProperties() override { j.Add("StagesColors_ResetProperties"); }
    void Skins_TryUnlockUserAvailableSkins() override { j.Add("Skins_TryUnlockUserAvailableSkins"); }
    void Tutorial_CheckMissionsToComplete() override { j.Add("Tutorial_CheckMissionsToComplete"); }
    void EndGame_OnGameEnd(Vorn::Game::GameMode mode, bool isWin, const std::string& levelName,
                           std::function<void(bool)> action, bool isMaxLevel) override {
        // The mode is written as its enum number, so reordering GameMode changes the expected
        // lines.
        j.Add("EndGame_OnGameEnd(" + std::to_string(static_cast<int>(mode)) + "," + B(isWin) + "," + levelName + "," +
              B(isMaxLevel) + ")");
        // Recorded and stored before the home click below, which runs interface code that may add
        // lines of its own; the game end thus stands first in the journal.
        endGameAction = std::move(action);
        // Outside Challenge the end panel goes home by itself and offers "GameWin".
        if (mode != Vorn::Game::GameMode::Challenge && uiManager) {
            // The argument is true for Normal and false for the other modes that reach this line.
            uiManager->OnHomeClick(mode == Vorn::Game::GameMode::Normal);
            VESTRA::Core::VESTRAAds::Instance().TryShowInterstitial("GameWin", nullptr);
        }
    }
    void Leaderboard_TryAddLeaderboardScore() override { j.Add("Leaderboard_TryAddLeaderboardScore"); }
    bool Leaderboard_IsLeaderboardActivated() override { return leagueActive; }
    void LeaderboardUI_SetBackMainAction(std::function<void()> a) override {
        j.Add("LeaderboardUI_SetBackMainAction");
        backMain = std::move(a);
    }
    void LeaderboardUI_TryShowLeaderboardScreens(std::function<void()> onCloudsOut) override {
        j.Add("LeaderboardUI_TryShowLeaderboardScreens");
        // Nothing holds the screens up here, so both callbacks run inside the call: first the one
        // for the clouds, then the way back to the main screen.
        if (onCloudsOut) onCloudsOut();
        // Empties backMain before calling it. The action therefore runs once per setting, and one
        // that it sets itself while running isn't wiped afterwards.
        if (auto back = std::exchange(backMain, nullptr)) back();
    }
    void LeaderboardUI_ShowMainScreen() override { j.Add("LeaderboardUI_ShowMainScreen"); }
    void Settings_Show() override { j.Add("Settings_Show"); }
    void Share() override { j.Add("Share"); }
    void RateUs_TryIncrementSession() override { j.Add("RateUs_TryIncrementSession"); }
    void RateUs_OnGameOver(bool isWin) override { j.Add("RateUs_OnGameOver(" + B(isWin) + ")"); }
};

/// The game controller as the interface calls it.
class Fake_Game : public Vorn::Controllers::IController_Game {
public:
    explicit Fake_Game(Journal& journal) : j(journal) {}
    Journal& j;
    Vorn::Game::GameMode mode = Vorn::Game::GameMode::Normal;
    // Set by a test. StartCharge adds its journal line but doesn't touch this flag.
    bool charge = false;
    // The props of the latest arcade or challenge start. The journal holds just their number, so a
    // test that cares which ones were passed looks here.
    std::vector<Vorn::Data::CurrencyType> lastProps;
    /// What the real controller does at a start that the screens depend on.
    std::function<void()> onStart;

    Vorn::Game::GameMode CurrentGameMode() const override { return mode; }
    bool IsCharge() const override { return charge; }
    void StartArcadeMode(const std::vector<Vorn::Data::CurrencyType>& p) override {
        lastProps = p;
        // The mode changes before onStart runs, so the screens it opens already read the new one.
        // An arcade start counts as Normal.
        mode = Vorn::Game::GameMode::Normal;
        j.Add("Game_StartArcadeMode(" + std::to_string(p.size()) + ")");
        if (onStart) onStart();
    }
    void StartChallengeMode(const std::vector<Vorn::Data::CurrencyType>& p) override {
        lastProps = p;
        mode = Vorn::Game::GameMode::Challenge;
        j.Add("Game_StartChallengeMode(" + std::to_string(p.size()) + ")");
        if (onStart) onStart();
    }
    // Season and space starts are recorded but leave the mode and the props alone and don't call
    // onStart.
    void StartSeasonMode() override { j.Add("Game_StartSeasonMode"); }
    void StartSpaceMode() override { j.Add("Game_StartSpaceMode"); }
    void ResetGameForReward() override { j.Add("Game_ResetGameForReward"); }
    void ResetGame() override { j.Add("Game_ResetGame"); }
    void StartCharge() override { j.Add("Game_StartCharge"); }
    void ReviveGame() override { j.Add("Game_ReviveGame"); }
};

/// The level runner as the interface calls it.
class Fake_Level : public Vorn::Controllers::IController_Level {
public:
    explicit Fake_Level(Journal& journal) : j(journal) {}
    Journal& j;
    bool chapterMaxLevel = false;
    // Empty by default, which is how the interface meets a level without heights; a test assigns a
    // list to change that.
    std::optional<std::vector<float>> heights;
    // The getters hand out references to these events. No method of this class raises them, so a
    // test does so itself to play the level's part.
    Engine::Event<> levelStarted, stageStarted, levelRunning;
    Engine::Event<bool> stageFinished, levelFinished, gameEnd;

    Engine::Event<>& OnLevelStarted() override { return levelStarted; }
    Engine::Event<>& OnStageStarted() override { return stageStarted; }
    Engine::Event<bool>& OnStageFinished() override { return stageFinished; }
    Engine::Event<bool>& OnLevelFinished() override { return levelFinished; }
    Engine::Event<>& OnLevelRunning() override { return levelRunning; }
    Engine::Event<bool>& OnGameEnd() override { return gameEnd; }
    // There is no current stage and no current config, so code under test has to cope with null
    // from both.
    Vorn::Stages::BaseStage* CurrentStage() const override { return nullptr; }
    std::shared_ptr<Vorn::Configs::Config_Level> CurrentConfig_Level() const override { return nullptr; }
    int ChallengeStageCount() const override { return 3; }
    bool IsStarted() const override { return false; }
    // Ignored: IsStarted goes on returning false whatever is set.
    void SetIsStarted(bool) override {}
    bool IsRunning() const override { return false; }
    bool IsChapterMaxLevel() const override { return chapterMaxLevel; }
    int CompletedStagesCount() const override { return 0; }
    int CompletedLevelsCount() const override { return 0; }
    // Records the start and raises no event; the started and running events are left to the test.
    void StartProcessLevel(Vorn::Game::GameMode, bool, bool) override { j.Add("Level_StartProcessLevel"); }
    void StopProcessLevel() override { j.Add("Level_StopProcessLevel"); }
    // This and the next method leave no trace in the journal, so a test can't tell whether they
    // were called.
    void ResetValues() override {}
    void ReloadLastStageForReward() override {}
    int GetCurrentStageCompletionPercentage() const override { return 0; }
    int GetCurrentStageIndexInLevel() const override { return 0; }
    bool IsPlayerWinGame() const override { return false; }
    int CurrentLevelNumber() const override { return 1; }
    int CurrentStageInLevelIndex() const override { return 0; }
    void DoTween_VornBgLight() override { j.Add("Level_DoTween_VornBgLight"); }
    void DoTween_SmileSkeleton() override { j.Add("Level_DoTween_SmileSkeleton"); }
    std::optional<std::vector<float>> GetAllLevelHeight() const override { return heights; }
    void SetMaskActive(bool b) override { j.Add("Level_SetMaskActive(" + B(b) + ")"); }
    int GetStageCount() const override { return 3; }
};

/// Three chapters of five levels.
class Fake_Levels : public Vorn::Configs::IProvider_Level_Configs {
public:
    Fake_Levels() {
        // Ids run from "0" to "2" and level names join both indexes: the fourth level of the
        // second chapter is "level_1_3".
        for (int c = 0; c < 3; ++c) {
            Vorn::Configs::Config_Chapter chapter;
            chapter.Id = std::to_string(c);
            for (int l = 0; l < 5; ++l)
                chapter.Levels.push_back(std::make_shared<Vorn::Configs::Config_Level>(
                    "level_" + std::to_string(c) + "_" + std::to_string(l), std::nullopt, false, 3, 2, 4));
            chapters.push_back(chapter);
        }
    }
    std::vector<Vorn::Configs::Config_Chapter> chapters;
    const std::vector<Vorn::Configs::Config_Chapter>& GetChallengeConfig_AllChapter() const override {
        return chapters;
    }
    // at() throws std::out_of_range for an index outside the three chapters, so a wrong index ends
    // the test with an error instead of reading stray memory.
    const Vorn::Configs::Config_Chapter& GetChallengeConfig_Chapter(int i) const override { return chapters.at(i); }
    std::shared_ptr<Vorn::Configs::Config_Level> GetChallengeConfig_Level(const Vorn::Configs::Config_Chapter& c,
                                                                          int i) const override {
        return c.Levels.at(i);
    }
    // Lookups by name, here and in the season and space versions, find nothing and return null.
    // Challenge levels are reached by chapter and index.
    std::shared_ptr<Vorn::Configs::Config_Level> GetChallengeConfig_Level(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<Vorn::Configs::Config_Level> GetSeasonConfig_Level(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<Vorn::Configs::Config_Level> GetSpaceConfig_Level(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<Vorn::Configs::Config_Level> GetLastNeededLevel(Vorn::Game::GameMode) const override {
        return nullptr;
    }
};

// Knows a single character with id 0 and returns null for other ids. The pointer it gives leads
// into this object, so it is good for as long as the fixture.
class Fake_Npc : public Vorn::Configs::IProvider_Npc {
public:
    Vorn::Configs::Npc npc{0, "npc_mia", "she", nullptr};
    const Vorn::Configs::Npc* GetNpcObject(int id) const override { return id == 0 ? &npc : nullptr; }
    std::vector<int> GetAllNpcId() const override { return {0}; }
};

/// The game interface's screens on the virtual clock, with the ad stack, the save record, the
/// gift and items controllers and the rewarded-ad gate real, and the run's scene objects recorded.
/// The journal gets every recorded call, the interstitial and rewarded requests from the ad
/// stack's log lines, and "+Screen" / "-Screen" whenever a screen's visibility changed in a frame.
class FlowFixture : public AdStackFixture {
protected:
    void SetUp() override {
        AdStackFixture::SetUp();
        logSink = std::make_shared<Sink>(journal);
        // Added before the screens are built. What start-up logs reach the journal is cleared at
        // the end of SetUp.
        Engine::Log::AddSink(logSink);
        // Names the five placements where an interstitial may be requested and fixes the two
        // continue settings, so tests can rely on these numbers.
        Settings(Entry("interstitial_ads_triggers", "LevelStart,LevelWin,LevelLose,GameWin,GameLose") +
                 Entry("lose_cost", "50") + Entry("continue_count", "2"));
        // The save record belongs to its own singleton; the fixture keeps a plain pointer and
        // doesn't delete it.
        save = Vorn::Data::Manager_Save::Instance();
        links = std::make_unique<Recorder_Links>(journal);
        game = std::make_unique<Fake_Game>(journal);
        level = std::make_unique<Fake_Level>(journal);
        container = std::make_unique<Engine::DiContainer>();
        // The popup table is filled first because Bind below receives the same config.
        Vorn::UI::Screens_Game_UI::RegisterPopups(config);
        ui = Vorn::UI::Screens_Game_UI::Build();
        Vorn::UI::Screens_Game_UI::Bind(*container, ui, config);
        // Taken from the built screens; the advertising controller on the next line needs it, so
        // the screens have to come first.
        banner = ui.connectionBanner;
        advertising = std::make_unique<Vorn::Advertising::Controller_Advertising>(banner);
        items = std::make_unique<Vorn::Controllers::Controller_Items>(itemsProvider);
        // FromInstance passes objects that the fixture owns, so they must outlive the container.
        // The AsSingle bindings are created by the container, one of each.
        container->Bind<Vorn::Controllers::IController_Game>().FromInstance(*game);
        container->Bind<Vorn::Controllers::IController_Level>().FromInstance(*level);
        container->Bind<Vorn::Configs::IProvider_Level_Configs>().FromInstance(levels);
        container->Bind<Vorn::Configs::IProvider_Npc>().FromInstance(npcs);
        container->Bind<Vorn::UI::Links_Game_UI>().FromInstance(*links);
        container->Bind<Vorn::Advertising::Controller_Advertising>().FromInstance(*advertising);
        container->Bind<Vorn::Controllers::Controller_Items>().FromInstance(*items);
        container->Bind<Vorn::Controllers::Controller_Gift>().AsSingle();
        container->Bind<Vorn::Items::IProvider_Items>().FromInstance(itemsProvider);
        container->Bind<Vorn::Data::Controller_Player_Data>().AsSingle();
        container->Bind<Vorn::Controllers::Controller_Skins>().AsSingle();
        container->Bind<Vorn::Configs::IProvider_Shop>().FromInstance(shop);
        // Pairs a currency's name with its sprite name.
        icons._iconDatas = {
            {"Gold", "coin_gold"}, {"Cover", "prop_cover"}, {"Charge", "prop_charge"}, {"Revive", "prop_revive"}};
        container->Bind<Vorn::Infrastructure::Provider_Icons::Provider_Icons>().FromInstance(icons);
        container->Bind<Vorn::Advertising::Up_Check_Connection_Pop>().FromInstance(*banner);
        // Comes after all the bindings, because this is where the container puts them together.
        container->Build();
        // From here on the recorder can send a finished game home, as the end panel would.
        links->uiManager = ui.uiManager;
        // Repeats what the screens need at a start: the arcade interface on, the tab bar told of
        // the game and the continue counter back at its beginning. Fake_Game calls it after it has
        // set the mode.
        game->onStart = [this] {
            ui.uiManager->EnableGameUIArcade();
            ui.tabBar->StartGame();
            ui.continuePanel->ResetCounter();
        };
        // Compares the screens once per frame, in the Late phase. A call recorded earlier in the
        // same frame therefore stands before the "+" or "-" line it caused, and a screen switched
        // on and off again before this point leaves no line.
        watch = runtime->AddFrameHook(Engine::FramePhase::Late, [this](const Engine::FrameTick&) { Watch(); });
        Frames(2);  // the menu and the tab bar start
        // Drops the start-up lines so that a test's journal begins with its own actions. The two
        // frames have already filled `seen`, so the Watch below adds a line only for something
        // that changed since.
        journal.Clear();
        Watch();
    }
    void TearDown() override {
        // The logger shares ownership of the sink, and the sink refers to this fixture's journal.
        // Left in place, it would go on writing there after the fixture is gone.
        Engine::Log::RemoveSink(logSink);
        // The hook captures this fixture, so it is released before the runtime that calls it. The
        // runtime then goes before the container, which keeps the container's objects alive while
        // the runtime shuts down.
        watch.Reset();
        runtime.reset();
        container.reset();
        AdStackFixture::TearDown();
    }

    /// The ad stack with a rewarded video ready.
    void StartAds() {
        // Called for its effect, which is to have the analytics object exist before the ads start.
        // SetUp doesn't do this, so a test that needs ads calls StartAds itself.
        VESTRA::Analytics::Analytics_VESTRA::Instance();
        VESTRA::Core::VESTRAAds::Instance().Init(VESTRA::Core::VESTRAAds::MediationMode::MoPub);
        Advance(1.0);
    }
    void Gold(int amount) {
        // Sets the balance by adding the difference: from 30 to 100 it adds 70, from 100 to 30 it
        // adds -70.
        save->AddCurrency(Vorn::Data::CurrencyType::Gold, amount - save->GetCurrency(Vorn::Data::CurrencyType::Gold),
                          "Test");
    }
    void Seconds(double s) { Advance(s); }

    /// The screens the journal watches, by name.
    std::vector<std::pair<std::string, Engine::SceneObject*>> Screens() const {
        // Looks the path up afresh under the canvas on each call. A path that matches nothing
        // gives null, which the callers treat as hidden.
        auto find = [this](const char* path) {
            auto* t = ui.canvas->GetTransform().Find(path);
            return t ? &t->GetSceneObject() : nullptr;
        };
        // The order of this list is the order of the lines when several screens change in one
        // frame. Summary and UnlockCover lie inside MainMenu, so closing the menu also reports
        // them as gone if they were showing.
        return {{"MainMenu", find("MainMenu")},
                {"Summary", find("MainMenu/Content/RunSummary")},
                {"UnlockCover", find("MainMenu/UnlockCover")},
                {"ShopTab", find("ShopPanel")},
                {"SkinTab", find("SkinPanel")},
                {"Premium", find("Panel_Premium")},
                {"TabBar", find("TabBar/Background")},
                {"HUD", find("HUD")},
                {"Continue", find("ContinuePanel")},
                {"Continue.Pay", find("ContinuePanel/Window/Pay")},
                {"Continue.Video", find("ContinuePanel/Window/Video")},
                {"Flash", find("Flash")}};
    }
    bool Shown(const std::string& name) const {
        // Reads the scene as it is now and not the state of the last frame. A name that isn't in
        // the list gives false, the same as a hidden screen.
        for (auto& [n, o] : Screens())
            if (n == name) return o && o->ActiveInHierarchy();
        return false;
    }
    void Watch() {
        // Compares each screen with its last known state and each popup class with its last known
        // count. Within one call the lines come in a fixed order: screens by list, then opened
        // popups by name, then closed ones. The order of events inside a frame can't be read from
        // them.
        for (auto& [name, object] : Screens()) {
            const bool shown = object && object->ActiveInHierarchy();
            auto it = seen.find(name);
            // The first look at a screen just stores its state; a line is written from the second
            // look on, when the state differs.
            if (it == seen.end() || it->second != shown) {
                if (it != seen.end()) journal.Add((shown ? "+" : "-") + name);
                seen[name] = shown;
            }
        }
        // Counts by class, since several popups of one class can be open together. Handles whose
        // popup is gone are skipped.
        std::map<std::string, int> popups;
        for (auto& h : ui.popups->ActivePopups())
            if (auto* p = h.Get()) ++popups[Vorn::Controllers::Controller_Popup::PopupID(typeid(*p))];
        // Writes one line per class however far the count rose: from 0 to 2 still gives a single
        // "+". One popup closed and another of its class opened between two looks cancel out.
        for (auto& [name, count] : popups)
            if (seenPopups[name] < count) journal.Add("+" + name);
        // A class that has vanished is missing from the new map; operator[] adds it there with 0,
        // which is below the old count and gives the "-" line.
        for (auto& [name, count] : seenPopups)
            if (popups[name] < count) journal.Add("-" + name);
        seenPopups = popups;
    }

    // Turns ad requests into journal lines by their log wording, because those don't pass through
    // the recorder. If the ad stack's messages are reworded, these texts have to follow.
    struct Sink : Engine::LogSink {
        explicit Sink(Journal& journal) : j(journal) {}
        Journal& j;
        void Write(const Engine::LogLine& line) override {
            const std::string& m = line.message;
            // The searched text is 28 characters long, so what remains is the placement: a message
            // ending in "placement GameWin" becomes "interstitial GameWin". The branches exclude
            // each other, so one message gives at most one line.
            if (auto p = m.find("Try show inter in placement "); p != std::string::npos)
                j.Add("interstitial " + m.substr(p + 28));
            else if (m.find("used continue!") != std::string::npos) j.Add("interstitial held: continue used");
            else if (m.find("Displaying rewarded video...") != std::string::npos) j.Add("rewarded video");
        }
    };

    // Declared before the sink, the recorder and the fakes that refer to it. Members are destroyed
    // in reverse order, so it is still there when they go.
    Journal journal;
    std::shared_ptr<Sink> logSink;
    Vorn::Data::Manager_Save* save = nullptr;
    std::unique_ptr<Recorder_Links> links;
    std::unique_ptr<Fake_Game> game;
    std::unique_ptr<Fake_Level> level;
    Fake_Levels levels;
    Fake_Npc npcs;
    /// The item catalogue: empty unless a test fills it before SetUp.
    Vorn::Items::Provider_Items itemsProvider;
    /// The shop catalogue; empty unless a test fills it.
    Vorn::Configs::ShopConfig shop;
    /// The icon of each currency, by its name.
    Vorn::Infrastructure::Provider_Icons::Provider_Icons icons;
    // Shared by RegisterPopups, which fills it, and Bind, which passes it on.
    Vorn::Configs::PopupConfig config;
    // Plain pointers to the built screens, of use from SetUp until the runtime is reset in
    // TearDown.
    Vorn::UI::Screens_Game_UI::Built ui;
    Vorn::Advertising::Up_Check_Connection_Pop* banner = nullptr;
    std::unique_ptr<Vorn::Advertising::Controller_Advertising> advertising;
    std::unique_ptr<Vorn::Controllers::Controller_Items> items;
    std::unique_ptr<Engine::DiContainer> container;
    // Visibility at the last look. A name that isn't in it hasn't been looked at yet, which Watch
    // treats differently from hidden.
    std::map<std::string, bool> seen;
    // Popup counts per class at the last look; classes seen earlier may stay in it with 0.
    std::map<std::string, int> seenPopups;
    Engine::Subscription watch;
};
