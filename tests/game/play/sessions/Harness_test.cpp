/*
 * Checks the harness that the session tests stand on: taps by label must follow what a player
 * could reach, and the one-line summary must match the game's state. It also checks that saved
 * data passes from Prepare to the launched game and on through a restart.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::CurrencyType;
using Vorn::Data::Manager_Save;
using Vorn::Data::Manager_Save_Load;

TEST(PlayedSessionHarness, TapsByLabelReachTheRunAndTheSummaryFollows) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    EXPECT_EQ(s.Summary(), "screen menu; score 0, best 0; gold 0; runs played 0");
    // The Challenges button lies under the prop picker once it is up: no tap reaches it.
    ASSERT_TRUE(s.Tap("Endless"));
    EXPECT_EQ(s.Screen(), "prop picker");
    EXPECT_FALSE(s.Tap("Challenges"));
    EXPECT_EQ(s.Screen(), "prop picker");
    ASSERT_TRUE(s.Tap("Start"));
    EXPECT_EQ(s.Screen(), "level ready");
    ASSERT_TRUE(s.Tap("Start"));
    EXPECT_EQ(s.Screen(), "run");
    EXPECT_TRUE(s.Service<Vorn::Controllers::IController_Level>().IsStarted());
    // The score depends on how far the run has come, so just the first 11 characters, "screen
    // run;", and the count of runs are compared.
    EXPECT_EQ(s.Summary().substr(0, 11), "screen run;");
    EXPECT_NE(s.Summary().find("runs played 1"), std::string::npos);
}

TEST(PlayedSessionHarness, APreparedRecordIsWhatTheNextProcessFinds) {
    PlayedSession s;
    s.Prepare([] {
        Manager_Save::Instance()->AddCurrency(CurrencyType::Gold, 250, "Debug");
        Manager_Save_Load::setBest(90);
    });
    ASSERT_TRUE(s.Launch());
    EXPECT_EQ(s.Summary(), "screen menu; score 0, best 90; gold 250; runs played 0");
    EXPECT_EQ(s.SavedRecord().CurrencyDictionary.at(CurrencyType::Gold), 250);
    // The change is made in memory and then written by SaveUserData. Restart must bring back 10,
    // not the prepared 250.
    s.Record().CurrencyDictionary[CurrencyType::Gold] = 10;
    Manager_Save::Instance()->SaveUserData();
    ASSERT_TRUE(s.Restart());
    EXPECT_EQ(s.Record().CurrencyDictionary.at(CurrencyType::Gold), 10);
}

}  // namespace
