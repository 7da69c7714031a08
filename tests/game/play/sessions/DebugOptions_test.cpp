/*
 * Opens the debug panel with F1 in a live session, taps its entries by their labels and checks the
 * effect in SROptions, the engine's time scale, the record or the screen that follows. Keys go
 * through the input script, while typed text is fed straight to the engine's input. Two tests use
 * Prepare to set the Challenge position before Launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::Manager_Save_Load;

class DebugPanel : public ::testing::Test {
protected:
    // Runs after the test body, when its session is already destroyed. The options are class-wide,
    // so changes made through the panel would otherwise reach the next test.
    void TearDown() override { SROptions::Reset(); }

    /// The key as a tester presses it, through the input script.
    static void PressF1(PlayedSession& s) {
        // Play replaces lines still unplayed, so the wait of about six frames also lets the key
        // arrive before another script is played.
        s.Play("0 key F1\n");
        s.RunSeconds(0.1);
    }
};

TEST_F(DebugPanel, F1OpensTheListOfOptionsWhoseActionsRunAndF1ClosesIt) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    EXPECT_FALSE(s.Shows("Debug options 1/3"));
    PressF1(s);
    EXPECT_TRUE(s.Shows("Debug options 1/3"));
    EXPECT_TRUE(s.Shows("资源"));
    EXPECT_TRUE(s.Shows("Gold")) << "a property shows its value";
    EXPECT_TRUE(s.Shows("Goes through the interstitial gate: its conditions still apply"));

    // The labels tapped here mean "invincible", "five-fold speed", "back to normal speed" and
    // "interstitial ad switch".
    ASSERT_TRUE(s.Tap("无敌", 0.1));
    EXPECT_TRUE(SROptions::IsImmune);
    ASSERT_TRUE(s.Tap("五倍速", 0.1));
    EXPECT_EQ(Engine::Time::TimeScale(), 5.0);
    ASSERT_TRUE(s.Tap("恢复正常速度", 0.1));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
    ASSERT_TRUE(s.Tap("插屏广告开关", 0.1)) << "a true/false property flips on a tap";
    EXPECT_FALSE(SROptions::CanShowInter);
    EXPECT_TRUE(s.Shows("false"));

    ASSERT_TRUE(s.Tap("Next", 0.1));
    EXPECT_TRUE(s.Shows("Debug options 2/3"));
    EXPECT_TRUE(s.Shows("关卡模拟"));
    ASSERT_TRUE(s.Tap("Previous", 0.1));
    EXPECT_TRUE(s.Shows("Debug options 1/3"));

    PressF1(s);
    EXPECT_FALSE(s.Shows("Debug options 1/3"));
    EXPECT_FALSE(s.Tap("无敌", 0.0)) << "closed: nothing to tap";
    EXPECT_EQ(s.Screen(), "menu");
    // Opened once more to check the second way out, the Close button.
    PressF1(s);
    ASSERT_TRUE(s.Tap("Close", 0.1));
    EXPECT_FALSE(s.Shows("Debug options 1/3"));
}

TEST_F(DebugPanel, ANumberTypedIntoAPropertyIsSetOnReturnAndAddsThatMuchGold) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    const int gold = s.Record().CurrencyDictionary[Vorn::Data::CurrencyType::Gold];
    PressF1(s);
    ASSERT_TRUE(s.Tap("添加资源数量", 0.1));
    // Typed as the window delivers it: Backspace takes the shown 0 away first.
    s.Play("0 key Backspace\n");
    // FeedText bypasses the script, so Backspace has to be handled first; arriving later it would
    // delete a typed digit.
    s.RunSeconds(0.1);
    Engine::Input::FeedText("250");
    s.RunSeconds(0.1);
    // The trailing underscore shows only while editing; after Return the label is plain "250".
    EXPECT_TRUE(s.Shows("250_")) << "the text being typed";
    s.Play("0 key Return\n");
    s.RunSeconds(0.1);
    EXPECT_TRUE(s.Shows("250"));
    EXPECT_EQ(SROptions::Current()->AddCurrencyNumber, 250);
    ASSERT_TRUE(s.Tap("添加资源", 0.1));
    // Read from the preference store, so this also proves that the action saved the record without
    // waiting for a quit.
    EXPECT_EQ(s.SavedRecord().CurrencyDictionary[Vorn::Data::CurrencyType::Gold], gold + 250);

    // Escape leaves the value as it was.
    ASSERT_TRUE(s.Tap("添加资源数量", 0.1));
    Engine::Input::FeedText("9");
    s.Play("0 key Escape\n");
    s.RunSeconds(0.2);
    EXPECT_EQ(SROptions::Current()->AddCurrencyNumber, 250);
}

TEST_F(DebugPanel, CompleteCurrentLeagueShowsTheLeagueScreensAndHandsOutTheGift) {
    PlayedSession s;
    // Positions count from 0, so level 3 of chapter 0 is the one shown as 1-4.
    s.Prepare([] {
        Manager_Save_Load::SetCurrentChallenge_chapter(0);
        Manager_Save_Load::SetCurrentChallenge_Level(3);  // past the league's start
    });
    ASSERT_TRUE(s.Launch());
    PressF1(s);
    ASSERT_TRUE(s.Tap("完成当前联赛", 0.1));
    ASSERT_TRUE(s.Tap("Close", 0.1));
    ASSERT_TRUE(s.WaitForScreen("league", 5.0)) << s.Summary();
    ASSERT_TRUE(s.WaitForScreen("league gift", 15.0)) << s.Summary();
    // The item is already in the live record when the gift screen appears, before anything on it
    // is tapped.
    const auto& owned = s.Record().ItemsIds;
    EXPECT_NE(std::find(owned.begin(), owned.end(), "league_balloon_0"), owned.end());
}

TEST_F(DebugPanel, JumpLevelWithNothingTypedOpensTheFirstLevelOfTheFirstChapter) {
    PlayedSession s;
    // Starting at level 2 makes the jump visible: from level 0 the checks on the position would
    // pass even if nothing happened.
    s.Prepare([] {
        Manager_Save_Load::SetCurrentChallenge_chapter(0);
        Manager_Save_Load::SetCurrentChallenge_Level(2);
    });
    ASSERT_TRUE(s.Launch());
    PressF1(s);
    ASSERT_TRUE(s.Tap("Next", 0.1));
    ASSERT_TRUE(s.Tap("跳转关卡", 0.1));
    ASSERT_TRUE(s.Tap("Close", 0.1));
    EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Chapter(), 0);
    EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Level(), 0);
    EXPECT_TRUE(s.WaitForScreen("prop picker", 3.0)) << s.Summary();
}

}  // namespace
