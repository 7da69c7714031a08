#include <gtest/gtest.h>

#include <string>

#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::CurrencyType;
using Vorn::Data::Manager_Save_Load;

/// A build whose balloon never dies: a Challenge level is played to its end by itself.
bool Logged(PlayedSession& s, const std::string& text) {
    for (const auto& line : s.Log().Lines())
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

/// From the picker's start through the loading cover and the level-ready popup into the level.
void PlayTheChallengeLevel(PlayedSession& s) {
    ASSERT_EQ(s.Screen(), "prop picker");
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.WaitForScreen("level ready", 5.0)) << s.Summary();
    s.RunSeconds(0.6);  // the start button wakes after half a second
    ASSERT_TRUE(s.Tap("Start"));
    EXPECT_TRUE(s.Service<Vorn::Controllers::IController_Level>().IsStarted());
    ASSERT_TRUE(s.WaitForScreen("run", 3.0)) << "the loading cover lifts off the run";
}

TEST(Challenge, AWonLevelShowsTheRewardPanelAndNextLeadsToTheNextLevel) {
    PlayedSession s(PlayedSession::Options::Immortal());
    ASSERT_TRUE(s.Launch());
    const int gold = s.Record().CurrencyDictionary[CurrencyType::Gold];
    ASSERT_TRUE(s.Tap("Challenges"));
    PlayTheChallengeLevel(s);

    ASSERT_TRUE(s.WaitForScreen("reward panel", 120.0)) << s.Summary();
    EXPECT_TRUE(s.Shows("Level 1-1 complete!"));
    EXPECT_TRUE(s.Shows("50")) << "the win's gold, \"win_reward\"";
    EXPECT_EQ(s.Record().CurrencyDictionary[CurrencyType::Gold], gold + 50);
    EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Level(), 1) << "the position moved on";

    s.Log().Clear();
    ASSERT_TRUE(s.Tap("Next"));
    EXPECT_TRUE(Logged(s, "LevelWin")) << "the win's interstitial placement is offered";
    // Next after a level that was not the chapter's last opens the next level's start at once.
    ASSERT_TRUE(s.WaitForScreen("prop picker", 5.0)) << s.Summary();
    EXPECT_TRUE(s.Shows("Level 1-2"));
    PlayTheChallengeLevel(s);
    EXPECT_TRUE(s.Shows("1-2")) << "the head-up display shows the new level";
}

TEST(Challenge, TheRewardPanelsVideoDoublesTheShownRewardAndCloseGoesBackToTheMenu) {
    PlayedSession s(PlayedSession::Options::Immortal());
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Challenges"));
    PlayTheChallengeLevel(s);
    ASSERT_TRUE(s.WaitForScreen("reward panel", 120.0)) << s.Summary();
    const int gold = s.Record().CurrencyDictionary[CurrencyType::Gold];

    ASSERT_TRUE(s.Tap("Double it with a video"));
    // The video plays over the game and closes by itself.
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows("100"); }, 30.0)) << "twice \"win_reward\" is shown";
    EXPECT_FALSE(s.Shows("Double it with a video")) << "one video per win";
    EXPECT_EQ(s.Record().CurrencyDictionary[CurrencyType::Gold], gold) << "the video adds no gold of its own";
    EXPECT_EQ(s.Screen(), "reward panel");

    ASSERT_TRUE(s.Tap("Close"));
    ASSERT_TRUE(s.WaitForScreen("menu", 5.0)) << s.Summary();
    EXPECT_TRUE(s.Shows("Chapter 1-2"));
    EXPECT_FALSE(s.Service<Vorn::Controllers::IController_Level>().IsRunning());
}

TEST(Challenge, ClearingAChaptersLastLevelUnlocksTheNextChapterAndNamesANewOpponent) {
    PlayedSession s(PlayedSession::Options::Immortal());
    ASSERT_TRUE(s.Launch());
    const auto& chapters = s.Service<Vorn::Configs::IProvider_Level_Configs>().GetChallengeConfig_AllChapter();
    ASSERT_GE(chapters.size(), 2u);
    const int last = static_cast<int>(chapters[0].Levels.size()) - 1;
    Manager_Save_Load::SetCurrentChallenge_Level(last);  // the first chapter's last level is next
    ASSERT_TRUE(s.Restart());
    ASSERT_TRUE(s.Shows("Against Mia"));

    ASSERT_TRUE(s.Tap("Challenges"));
    PlayTheChallengeLevel(s);
    ASSERT_TRUE(s.WaitForScreen("reward panel", 150.0)) << s.Summary();
    EXPECT_TRUE(s.Shows("Level 1-" + std::to_string(last + 1) + " complete!"));
    EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Chapter(), 1);
    EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Level(), 0);
    const int opponent = Manager_Save_Load::getCurrentChallenge_Npc();
    EXPECT_NE(opponent, 0) << "a cleared chapter draws an opponent not met yet";

    ASSERT_TRUE(s.Tap("Next"));
    // The level's score passed bots of the league, which is shown from here on: its screens come
    // first, and their way out goes on to the unlock.
    ASSERT_TRUE(s.WaitForScreen("league", 5.0)) << s.Summary();
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows("No, thanks"); }, 10.0)) << "the double-score offer";
    ASSERT_TRUE(s.Tap("No, thanks"));
    // A cleared chapter brings a gift: its offer comes up over the unlock screen.
    ASSERT_TRUE(s.WaitForScreen("gift", 5.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("No, thanks"));
    ASSERT_TRUE(s.WaitForScreen("chapter unlock", 5.0)) << s.Summary();
    EXPECT_TRUE(s.Shows("New chapter unlocked!"));
    s.RunSeconds(2.5);  // the cover fades in
    ASSERT_TRUE(s.Tap("Next"));
    ASSERT_TRUE(s.WaitForScreen("menu", 5.0)) << s.Summary();
    const auto* npc = s.Service<Vorn::Configs::IProvider_Npc>().GetNpcObject(opponent);
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(s.Shows("Against " + npc->Name)) << "the menu names the new opponent";
    EXPECT_TRUE(s.Shows("Chapter 2-1"));
}

}  // namespace
