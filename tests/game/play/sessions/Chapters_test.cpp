/*
 * Puts the saved Challenge position past the last chapter, then checks that the menu comes up
 * cleanly, that the Challenge start stays inert and that a Normal run still starts.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "engine/core/Prefs.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::Manager_Save_Load;

TEST(Chapters, WithEveryChapterCompleteTheMenuComesUpAndNormalStarts) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // Chapter positions count from 0, so the count itself is one past the end: with 3 chapters, 0
    // to 2 are real and 3 is stored.
    const int chapters =
        static_cast<int>(s.Service<Vorn::Configs::IProvider_Level_Configs>().GetChallengeConfig_AllChapter().size());
    ASSERT_GT(chapters, 0);
    // What clearing the last level of the last chapter leaves behind.
    Manager_Save_Load::SetCurrentChallenge_chapter(chapters);
    Manager_Save_Load::SetCurrentChallenge_Level(0);
    Engine::Prefs::SetInt("isCompleteAllChapter", 1);
    s.Record().CurrentCountGameToGift = 3;

    // The second launch reads what the first one saved on quitting.
    for (int launch = 0; launch < 2; ++launch) {
        ASSERT_TRUE(s.Restart()) << "launch " << launch;
        EXPECT_EQ(s.Log().Count(Engine::LogLevel::Exception), 0) << "launch " << launch;
        EXPECT_EQ(s.Log().Count(Engine::LogLevel::Error), 0) << "launch " << launch;
        EXPECT_TRUE(s.Shows("Endless"));
        EXPECT_TRUE(s.Shows("Challenges"));
    }
    // The tap's result is left unchecked; what counts is that the menu stays.
    s.Tap("Challenges");
    EXPECT_EQ(s.Screen(), "menu") << "with every chapter done the Challenge start does nothing";
    ASSERT_TRUE(s.StartNormalRun());
    EXPECT_TRUE(s.Service<Vorn::Controllers::IController_Level>().IsStarted());
}

}  // namespace
