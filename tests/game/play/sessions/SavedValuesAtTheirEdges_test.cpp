/*
 * Starts the game on saved values at the ends of their ranges and checks that it still reaches the
 * menu, starts a run and plays a few seconds with no exception in the log. Each case is an edit of
 * the save handed to a session before its launch, so the game meets the value while starting up.
 * The first test goes through an Endless run, the second through a Challenge run, where the saved
 * chapter and level choose what is played.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

#include "Project/Scripts/Controllers/Controller_Gift.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "engine/core/Prefs.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::CurrencyType;
using Vorn::Data::Manager_Save;
using Vorn::Data::Manager_Save_Load;
using Vorn::Data::UserData;

// Returns a reference, so the cases change the record itself and not a copy. It needs a live
// Manager_Save, which is why it is called inside the edits given to Prepare and not while the
// table of cases is built.
UserData& Saved() { return Manager_Save::Instance()->UserData(); }

// A save edited by hand, or left by a much longer life than a test's: every value at an edge of
// its range still brings the menu up, and a run still starts and plays.
TEST(SavedValuesAtTheirEdges, TheMenuComesUpAndARunStarts) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        // A plain function pointer would do for the lambdas that capture nothing, but the gift
        // timer case captures inf, so the type has to hold state.
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"challenge chapter = chapter count (8)", [] { Manager_Save_Load::SetCurrentChallenge_chapter(8); }},
        {"challenge chapter -1", [] { Manager_Save_Load::SetCurrentChallenge_chapter(-1); }},
        {"challenge chapter INT_MAX", [] { Manager_Save_Load::SetCurrentChallenge_chapter(INT_MAX); }},
        {"challenge level INT_MAX", [] { Manager_Save_Load::SetCurrentChallenge_Level(INT_MAX); }},
        {"challenge level -1", [] { Manager_Save_Load::SetCurrentChallenge_Level(-1); }},
        {"opponent INT_MAX", [] { Manager_Save_Load::SetCurrentChallenge_Npc(INT_MAX); }},
        {"attempts INT_MAX", [] { Engine::Prefs::SetInt(Manager_Save_Load::KEY_ATTEMPT, INT_MAX); }},
        {"best INT_MAX", [] { Manager_Save_Load::setBest(INT_MAX); }},
        {"best -1", [] { Manager_Save_Load::setBest(-1); }},
        {"level count INT_MAX",
         [] {
             Engine::Prefs::SetInt("LevelCount", INT_MAX);
             Engine::Prefs::SetInt("game_count_for_interstitial", INT_MAX);
         }},
        {"ad counters INT_MAX",
         [] {
             for (const char* key : {Manager_Save_Load::KEY_CLICK_COUNT, Manager_Save_Load::KEY_AD_IMPRESSION,
                                     Manager_Save_Load::KEY_REWARDED_IMPRESSION})
                 Engine::Prefs::SetInt(key, INT_MAX);
         }},
        {"played counters INT_MAX",
         [] {
             // One reference serves the whole block; the chained assignments then give each
             // counter on a line the same value.
             UserData& r = Saved();
             r.ChallengePlayedCount = r.ArcadePlayedCount = r.SeasonPlayedCount = r.SpacePlayedCount = INT_MAX;
             r.AmountSession = r.PlayCount = r.SuccessfulLevels = r.Playtime = INT_MAX;
             r.AmountInterstitialImpressions = r.AmountRewardedImpressions = r.AmountBannerImpressions = INT_MAX;
             r.WinsInEndlessMode = r.VictoriesCountInArcade = r.VictoriesCountInChallenge = INT_MAX;
             r.LevelWinInArcadeCount = r.AttemptsCount = r.CurrentCountGameToGift = INT_MAX;
         }},
        {"played counters INT_MIN",
         [] {
             UserData& r = Saved();
             r.ChallengePlayedCount = r.ArcadePlayedCount = r.SeasonPlayedCount = r.SpacePlayedCount = INT_MIN;
             r.CurrentCountGameToGift = INT_MIN;
         }},
        {"mode levels INT_MAX",
         [] { Saved().CurrentArcadeLevel = Saved().CurrentSeasonLevel = Saved().CurrentSpaceLevel = INT_MAX; }},
        {"mode levels -1",
         [] { Saved().CurrentArcadeLevel = Saved().CurrentSeasonLevel = Saved().CurrentSpaceLevel = -1; }},
        {"currencies at both ends",
         [] {
             // The amounts are written straight into the dictionary. Going through an addition to
             // the current amount could overflow before the edge is reached.
             Saved().CurrencyDictionary[CurrencyType::Gold] = INT_MAX;
             Saved().CurrencyDictionary[CurrencyType::Cover] = INT_MIN;
             Saved().CurrencyDictionary[CurrencyType::Charge] = -1;
             Saved().CurrencyDictionary[CurrencyType::Revive] = INT_MAX;
         }},
        {"huge lists",
         [] {
             UserData& r = Saved();
             for (int i = 0; i < 100000; ++i) r.ItemsIds.push_back("item_" + std::to_string(i));
             // Counting down from INT_MAX keeps the numbers distinct and in range: the last one is
             // 2147483647 - 99999 = 2147383648. Counting up would overflow at the second entry.
             for (int i = 0; i < 100000; ++i) r.CompletedLevelEventsNumbers.push_back(INT_MAX - i);
             for (int i = 0; i < 20000; ++i) r.ItemsForReward["reward_" + std::to_string(i)] = INT_MAX;
             for (int i = 0; i < 20000; ++i) r.Config_Arcade_Levels.push_back({{"Id", "arcade_" + std::to_string(i)}});
         }},
        {"a gift timer no number can hold",
         [inf] { Engine::Prefs::SetFloat(Vorn::Controllers::Controller_Gift::LegacyGiftTimerKey, inf); }},
        {"logins INT_MAX", [] { Engine::Prefs::SetInt("LoginCount", INT_MAX); }},
    };
    for (const Case& c : cases) {
        // Names the case in the failure message. The ASSERTs below leave the whole test, so after
        // one of them fails the remaining cases are not run.
        SCOPED_TRACE(c.what);
        // The session lives for one turn of the loop, and each case gets its own to edit and
        // launch.
        PlayedSession s;
        s.Prepare(c.edit);
        ASSERT_TRUE(s.Launch());
        EXPECT_EQ(s.Screen(), "menu");
        ASSERT_TRUE(s.Tap("Endless"));
        // The first Start belongs to the prop picker, the second to the level ready screen.
        ASSERT_TRUE(s.Tap("Start"));
        ASSERT_TRUE(s.Tap("Start"));
        EXPECT_EQ(s.Screen(), "run");
        s.Drag({270, 300}, {400, 500});
        s.RunSeconds(3);
        EXPECT_EQ(s.Log().Count(Engine::LogLevel::Exception), 0) << "nothing threw through the frames";
    }
}

// The challenge position read by the challenge's own start: a saved chapter before the first, at
// the number of chapters (every chapter won) or at INT_MAX still starts a level.
TEST(SavedValuesAtTheirEdges, AChallengeRunStartsWhateverTheSavedChapter) {
    struct Case {
        int chapter;
        int level;
    };
    // One of the two values is out of range at a time while the other stays 0, so a failure points
    // at the chapter or at the level. Case{8, 0} tries the chapter just past the last, since
    // chapters count from 0 to 7.
    for (const Case& c : {Case{-1, 0}, Case{8, 0}, Case{INT_MAX, 0}, Case{0, INT_MAX}, Case{0, -1}}) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + ", level " + std::to_string(c.level));
        PlayedSession s;
        // Captures the case by value, so the edit does not depend on the loop's reference when it
        // is run.
        s.Prepare([c] {
            Manager_Save_Load::SetCurrentChallenge_chapter(c.chapter);
            Manager_Save_Load::SetCurrentChallenge_Level(c.level);
        });
        ASSERT_TRUE(s.Launch());
        ASSERT_TRUE(s.Tap("Challenges"));
        ASSERT_TRUE(s.Tap("Start"));
        // Waits for the screen, since the challenge does not have to reach it within the tap
        // itself.
        ASSERT_TRUE(s.WaitForScreen("level ready"));
        s.RunSeconds(1.0);
        ASSERT_TRUE(s.Tap("Start"));
        EXPECT_EQ(s.Screen(), "run");
        s.RunSeconds(3);
        EXPECT_EQ(s.Log().Count(Engine::LogLevel::Exception), 0) << "nothing threw through the frames";
    }
}

}  // namespace
