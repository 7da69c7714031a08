/*
 * Drives the debug options the way a tester's console does: an option is found by category and
 * display name, given text or invoked, and the effect is then read from the session, the save, the
 * log or the clipboard. Launching a session is what registers the options, so every test launches
 * before it looks one up. The switches and generated levels are static members of SROptions and
 * outlive a session. The fixture therefore resets them after a test, and tests that launch several
 * sessions also reset in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Arcade_Level.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/GameCore/CheatUtils.h"
#include "Project/Scripts/GameCore/Panel_Debug_Options.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/Items/IProvider_Items.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/outside/Clipboard.h"
#include "engine/outside/DebugConsole.h"
#include "sdk/Scripts/UI/GDPRUI.h"
#include "sdk/Scripts/UI/GDPR_UI_Settings_Panel.h"
#include "sdk/Scripts/UI/On_UI_Settings_Panel_GDPR.h"
#include "tests/app/PrefsFile.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Engine::LogLevel;
using Vorn::Data::Manager_Save_Load;

/// The registered option shown under `category` as `display`; the test fails without one.
const Outside::DebugOption& Option(const std::string& category, const std::string& display) {
    // FindOption answers null for an unknown pair. The failure recorded below does not stop the
    // test, so a reference must still be returned: the static empty option stays valid after the
    // call, and the check in Invoke or Set then rejects it.
    const auto* option = Outside::DebugConsole::FindOption(category, display);
    if (!option) ADD_FAILURE() << "no option " << category << " / " << display;
    static const Outside::DebugOption kNone;
    return option ? *option : kNone;
}

// ASSERT_TRUE returns from this helper only, so after a missing option the calling test runs on
// with its next line.
void Invoke(const std::string& category, const std::string& display) {
    const auto& option = Option(category, display);
    ASSERT_TRUE(option.Invoke) << display;
    option.Invoke();
}

// Values go in as text, as typed in the console, and the option does the parsing. Text it can't
// take is logged and leaves the old value standing, so a call here may change nothing.
void Set(const std::string& category, const std::string& display, const std::string& value) {
    const auto& option = Option(category, display);
    ASSERT_TRUE(option.Set) << display;
    option.Set(value);
}

class DebugOptions : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so flags such as immunity or the simulation don't reach the
    // next test.
    void TearDown() override { SROptions::Reset(); }
};

TEST_F(DebugOptions, ADevelopmentBuildRegistersOneObjectWithEveryOptionAndAReleaseBuildNothing) {
    {
        // The inner block ends this session before the release case below launches its own.
        PlayedSession s;
        ASSERT_TRUE(s.Launch());
        const auto containers = Outside::DebugConsole::OptionContainers();
        ASSERT_EQ(containers.size(), 1u);
        EXPECT_EQ(containers[0]->Name, "SROptions");
        // The exact count has to be changed together with the options: adding or removing one in
        // SROptions fails here.
        EXPECT_EQ(containers[0]->Options.size(), 38u);
        ASSERT_TRUE(s.Restart());
        EXPECT_EQ(Outside::DebugConsole::OptionContainers().size(), 1u) << "once, also after a relaunch";
        EXPECT_NE(Engine::FindObjectOfType<Panel_Debug_Options>(true), nullptr);
        // Members without a display name show their own.
        EXPECT_NE(Outside::DebugConsole::FindOption("关卡模拟", "StageIds"), nullptr);
        EXPECT_NE(Outside::DebugConsole::FindOption("改变关卡配置", "NewProbability"), nullptr);
    }
    SROptions::Reset();
    // Has to be set before Launch, because the launch decides whether the options and the panel
    // are created.
    SROptions::DevelopmentBuildOverride = false;
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    EXPECT_TRUE(Outside::DebugConsole::OptionContainers().empty());
    EXPECT_EQ(SROptions::Current(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Panel_Debug_Options>(true), nullptr) << "no panel, so the key does nothing";
    // Empties the override again, so later tests in this process don't launch as a release build.
    SROptions::DevelopmentBuildOverride.reset();
}

TEST_F(DebugOptions, CheatUtilsFindsTheGameScenesServicesAndNothingUnbound) {
    // A type local to this test can't have been bound by the game, so the lookup has to answer
    // null rather than throw.
    struct NotBound {};
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // Compares addresses: the cheat must reach the very instance the scene uses, not another one
    // of the same type.
    EXPECT_EQ(CheatUtils::TryToResolveIntoZenject<Vorn::Leaderboards::Controller_Leaderboard>(),
              &s.Service<Vorn::Leaderboards::Controller_Leaderboard>());
    EXPECT_EQ(CheatUtils::TryToResolveIntoZenject<NotBound>(), nullptr);
}

TEST_F(DebugOptions, JumpLevelGoesToTheOneBasedPositionWithZeroAsTheFirstAndOpensTheStartPopup) {
    struct Case {
        const char *chapter, *level;
        int wantChapter, wantLevel;
    };
    // The options count from one and the save from zero, so chapter 1, level 3 is stored as 0 and
    // 2. Zero and negative numbers end at the first position: -4 gives chapter 0, not -5.
    const Case cases[] = {{"0", "0", 0, 0}, {"1", "3", 0, 2}, {"-4", "1", 0, 0}};
    for (const Case& c : cases) {
        PlayedSession s;
        // The save starts at level 1, which no row expects, so a jump that wrote nothing would be
        // noticed in every row.
        s.Prepare([] {
            Manager_Save_Load::SetCurrentChallenge_chapter(0);
            Manager_Save_Load::SetCurrentChallenge_Level(1);
        });
        ASSERT_TRUE(s.Launch());
        Set("关卡", "跳转章节数", c.chapter);
        Set("关卡", "跳转关卡数", c.level);
        Invoke("关卡", "跳转关卡");
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Chapter(), c.wantChapter) << c.chapter << "," << c.level;
        EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Level(), c.wantLevel) << c.chapter << "," << c.level;
        EXPECT_TRUE(s.WaitForScreen("prop picker", 3.0)) << s.Summary();
        // TearDown comes only after the last row, so the typed chapter and level are cleared here
        // for the next session.
        SROptions::Reset();
    }
}

TEST_F(DebugOptions, TheStageSimulationPlaysTheShortStageThenTheListedOnesAndStopsAtAnUnknownOne) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // Collects the stage ids of the generated levels in order and checks on the way that every
    // level has the fixed shape of a cheat level: one stage, no saved progress, no probability
    // growth. With one stage a level, the list of ids also gives the number of levels.
    auto ids = [] {
        std::vector<std::string> out;
        for (const auto& level : SROptions::GeneratedConfig_Arcade_Levels) {
            EXPECT_EQ(level->Id(), "generated_with_cheats_level");
            EXPECT_EQ(level->Index, -1);
            EXPECT_FALSE(level->SaveProgress);
            EXPECT_EQ(level->ProgressStart, -1.0f);
            EXPECT_EQ(level->ProbabilityMaximum, -1);
            EXPECT_TRUE(level->ProbabilityCoefficient.empty());
            EXPECT_EQ(level->StageCount(), 1);
            EXPECT_EQ(level->StageMin(), 0);
            EXPECT_EQ(level->StageMax(), 0);
            // Stages is optional; a level without it adds no id, which then shows up as a shorter
            // list.
            for (const auto* stage : level->Stages.value_or(Vorn::Configs::StageTemplates{}))
                out.push_back(stage->Id());
        }
        return out;
    };

    // The unknown id comes last on purpose: the levels made before it are kept, while the
    // exception comes before the simulation is enabled and before the menu is left.
    Set("关卡模拟", "StageIds", "stage_low_01, nope");
    Invoke("关卡模拟", "开始指定关卡模拟");
    EXPECT_EQ(ids(), (std::vector<std::string>{"stage_short", "stage_low_01"})) << "those before it stay";
    EXPECT_FALSE(SROptions::ArcadeSimulationEnabled);
    EXPECT_TRUE(s.Log().Contains(LogLevel::Exception, "nope"));
    EXPECT_EQ(s.Screen(), "menu");

    // Blanks around the ids are ignored. The second start also replaces the earlier list: three
    // ids are expected, not the two old ones followed by three more.
    Set("关卡模拟", "StageIds", " stage_low_01, stage_low_02");
    Invoke("关卡模拟", "开始指定关卡模拟");
    EXPECT_EQ(ids(), (std::vector<std::string>{"stage_short", "stage_low_01", "stage_low_02"}));
    EXPECT_TRUE(SROptions::ArcadeSimulationEnabled);
    EXPECT_TRUE(s.WaitForScreen("prop picker", 3.0)) << "the endless start: " << s.Summary();
}

TEST_F(DebugOptions, ApplyChangesAnArcadeRecordInMemoryOrSaysWhyNot) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    auto& records = s.Service<Vorn::Configs::Provider_Arcade_Level_Configs>().SavedConfig_Arcade_Levels();
    ASSERT_FALSE(records.empty());
    // A reference to the provider's own record, so the checks below see what the cheat wrote. The
    // id and index are copied, because the last row changes the index.
    const auto& record = *records.front();
    const std::string id = record.Id();
    const int index = record.Index;
    struct Case {
        std::string configId, newIndex, newProgress, newProbability;
        LogLevel level;
        std::string message;
    };
    // The failing rows come first, since they compare with the original index, and the one that
    // succeeds is last. Rows with a good index beside a bad progress or probability check that
    // nothing is written until every field is parsed. "0,5" fails because only a point separates
    // decimals, and the empty text leaves two blanks in its message.
    const Case cases[] = {
        {"missing", "1", "0.5", "2", LogLevel::Error, "[Level Arcade Cheat] Can't find level with id missing"},
        {id, "x", "0.5", "2", LogLevel::Error, "[Level Arcade Cheat] Can't parse x to int"},
        {id, "1", "0,5", "2", LogLevel::Error, "[Level Arcade Cheat] Can't parse 0,5 to float"},
        {id, "1", "0.5", "", LogLevel::Error, "[Level Arcade Cheat] Can't parse  to float"},
        {id, "7", "0.25", "30", LogLevel::Info,
         "[Level Arcade Cheat] Cheat completed successfully! Config id - " + id +
             ", Index - 7, Progress - 0.25, Probability - 30"},
    };
    for (const Case& c : cases) {
        // Without this a message from an earlier row could satisfy the search below.
        s.Log().Clear();
        Set("改变关卡配置", "ConfigId", c.configId);
        Set("改变关卡配置", "NewIndex", c.newIndex);
        Set("改变关卡配置", "NewProgress", c.newProgress);
        Set("改变关卡配置", "NewProbability", c.newProbability);
        Invoke("改变关卡配置", "应用");
        bool logged = false;
        // Level and full text must both match.
        for (const auto& line : s.Log().Lines()) logged |= line.level == c.level && line.message == c.message;
        EXPECT_TRUE(logged) << c.message;
        if (c.level == LogLevel::Error) {
            EXPECT_EQ(record.Index, index) << "nothing changed: " << c.message;
        }
    }
    EXPECT_EQ(record.Index, 7);
    // 0.25 and 30 have exact float values, so plain equality is enough.
    EXPECT_EQ(record.Progress, 0.25f);
    EXPECT_EQ(record.Probability, 30.0f);
}

TEST_F(DebugOptions, StartLevelTwiceKeepsTheFirstCustomLevel) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // LevelID has not been set yet, so the start must leave the custom level switched off.
    Invoke("挑战", "开始指定挑战关卡");
    EXPECT_FALSE(SROptions::CustomLevelEnabled) << "no level id: nothing";
    Set("挑战", "LevelID", "first");
    Invoke("挑战", "开始指定挑战关卡");
    // Typing a new id only fills the option. The start that follows is ignored while a custom
    // level is already enabled, so CustomLevelId keeps "first".
    Set("挑战", "LevelID", "second");
    Invoke("挑战", "开始指定挑战关卡");
    EXPECT_TRUE(SROptions::CustomLevelEnabled);
    EXPECT_EQ(SROptions::CustomLevelId.value_or(""), "first");
}

TEST_F(DebugOptions, ClearDeletesTheOptinAnswerAndTheTestsKeysAndFlushes) {
    const std::vector<std::string> testKeys = {"t1_shown_amount", "t1_shown", "t1_optin_shown",
                                               "t1_custom_choice_clicked"};
    // With an empty identifier only the opt-in answer goes and the four test keys stay; with "t1"
    // the keys carrying that prefix go as well.
    for (const std::string test : {"", "t1"}) {
        PlayedSession s;
        s.Prepare([&] {
            Engine::Prefs::SetInt("IDFAOptinResponse", 1);
            for (const auto& key : testKeys) Engine::Prefs::SetInt(key, 1);
        });
        ASSERT_TRUE(s.Launch());
        // Captures the identifier by copy, because the function is stored in a static member and
        // must not depend on the loop variable.
        SROptions::CurrentOptinTestIdentifier = [test] { return test; };
        Invoke("其他", "清除IDFA缓存");
        // Read from the file while the session is still running, so the deletion must have been
        // flushed by the option itself and not by the shutdown.
        const auto disk = AppTest::ReadDisk(s.DataDir());
        EXPECT_FALSE(disk.Value("IDFAOptinResponse")) << "test '" << test << "': deleted and flushed";
        for (const auto& key : testKeys) EXPECT_EQ(disk.Value(key).has_value(), test.empty()) << key;
        SROptions::Reset();
        // Taken out by hand, so no later session is asked about "t1".
        SROptions::CurrentOptinTestIdentifier = nullptr;
    }
}

TEST_F(DebugOptions, TheLogIsCopiedWithOrWithoutItsStackTraces) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // Drops what the launch logged; the clipboard text is compared as a whole.
    Outside::DebugConsole::ClearEntries();
    Outside::DebugConsole::AddEntry({"first", "", Outside::DebugLogType::Log});
    Outside::DebugConsole::AddEntry({"boom", "at Main()", Outside::DebugLogType::Exception});
    // Without traces an entry is its message and a line feed. With them it is the message, the
    // trace and a blank line, and an entry with an empty trace gets the fixed replacement text.
    Invoke("日志", "复制日志");
    EXPECT_EQ(Outside::Clipboard::GetText(), "first\nboom\n");
    Invoke("日志", "复制日志(包含堆栈跟踪)");
    EXPECT_EQ(Outside::Clipboard::GetText(),
              std::string("first\n") + Outside::DebugConsole::kNoStackTraceText + "\n\nboom\nat Main()\n\n");
}

TEST_F(DebugOptions, WinLevelEndsTheRunningChallengeLevelAsWon) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // The option acts on a running level, so one must be started first.
    ASSERT_TRUE(s.StartChallengeLevel()) << s.Summary();
    Invoke("关卡", "胜利");
    EXPECT_TRUE(s.WaitForScreen("reward panel", 10.0)) << s.Summary();
}

TEST_F(DebugOptions, TheInterfaceSwitchesHideAndShowTheMenuAndTheRunningLevelsTexts) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    Set("常用", "是否显示主界面UI", "false");
    EXPECT_FALSE(s.Shows("Endless"));
    Set("常用", "是否显示主界面UI", "true");
    EXPECT_TRUE(s.Shows("Endless"));
    ASSERT_TRUE(s.StartNormalRun());
    s.RunSeconds(1.0);
    // Checks that the score has text before it is hidden; otherwise the empty text below would
    // prove nothing.
    ASSERT_FALSE(s.TextAt("HUD/GameContent/Score").empty());
    Set("常用", "是否显示关卡UI", "false");
    EXPECT_EQ(Option("常用", "是否显示关卡UI").Get(), "false");
    EXPECT_TRUE(s.TextAt("HUD/GameContent/Score").empty());
    Set("常用", "是否显示关卡UI", "true");
    EXPECT_FALSE(s.TextAt("HUD/GameContent/Score").empty());
}

TEST_F(DebugOptions, CurrencySkinsAndSwitches) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // Read before the cheat, since a new player may already own gold: the expectation is this
    // amount plus 250.
    const int gold = s.Record().CurrencyDictionary[Vorn::Data::CurrencyType::Gold];
    Set("资源", "添加资源类型", "Gold");
    Set("资源", "添加资源数量", "250");
    Invoke("资源", "添加资源");
    EXPECT_EQ(s.SavedRecord().CurrencyDictionary[Vorn::Data::CurrencyType::Gold], gold + 250);
    // The amount is a whole number, so "2.5" is refused with an error and the earlier 250 stays.
    Set("资源", "添加资源数量", "2.5");
    EXPECT_TRUE(s.Log().Contains(LogLevel::Error, "AddCurrencyNumber does not take \"2.5\""));
    EXPECT_EQ(Option("资源", "添加资源数量").Get(), "250");

    auto& items = s.Service<Vorn::Controllers::Controller_Items>();
    const auto skins = s.Service<Vorn::Items::IProvider_Items>().GetAllSkinsItem();
    Invoke("皮肤", "获得所有皮肤");
    for (const auto& skin : skins) EXPECT_TRUE(items.IsPlayerContainsItem(skin->Id())) << skin->Id();
    Invoke("皮肤", "移除所有未解锁的皮肤");
    // Adds one for an owned skin and none otherwise. The total must lie strictly between none and
    // all of them, as the removal spares the default skins.
    int owned = 0;
    for (const auto& skin : skins) owned += items.IsPlayerContainsItem(skin->Id());
    EXPECT_LT(owned, static_cast<int>(skins.size()));
    EXPECT_GT(owned, 0) << "the defaults stay";

    // Two steps up and one down leave the index at 1, which a reset then brings back to 0.
    Invoke("挑战", "增加挑战地图关卡");
    Invoke("挑战", "增加挑战地图关卡");
    Invoke("挑战", "减少挑战地图关卡");
    EXPECT_EQ(SROptions::ChallengeMapCheatIndex, 1);
    Invoke("挑战", "重置挑战地图");
    EXPECT_EQ(SROptions::ChallengeMapCheatIndex, 0);

    Set("广告", "插屏广告开关", "false");
    EXPECT_FALSE(SROptions::CanShowInter);
    Invoke("常用", "无敌");
    EXPECT_TRUE(SROptions::IsImmune);
    Invoke("常用", "取消无敌");
    EXPECT_FALSE(SROptions::IsImmune);
    Invoke("GDPR", "打开用户意见征求弹窗");
    auto* consent = VESTRA::UI::GDPRUI::ExistingInstance();
    ASSERT_NE(consent, nullptr);
    // Accepts a null panel as not shown. Either settings panel counts, since which one opens
    // depends on the consent state.
    auto shown = [](auto* panel) { return panel && panel->GetSceneObject().ActiveInHierarchy(); };
    EXPECT_TRUE(shown(consent->Panel_SettingsOff.Get()) || shown(consent->Panel_SettingsOn.Get()));

    // Asked only when a video is ready; either way nothing breaks.
    Invoke("广告", "尝试打开激励广告");
    // The log is not cleared anywhere in this test, so this covers the earlier steps as well.
    EXPECT_EQ(s.Log().Count(LogLevel::Exception), 0);
}

}  // namespace
