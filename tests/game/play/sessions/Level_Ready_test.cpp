/*
 * Checks that the popup shown before a run holds the run back until its own Start button is
 * tapped. The level is then running but not started, and touches elsewhere must change neither
 * that nor the screen.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Controllers/IController_Level.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Controllers::IController_Level;

TEST(LevelReady, TheWaitingPopupTakesTouchesOnThePlayAreaAndOnlyItsStartBeginsTheRun) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    EXPECT_TRUE(s.Shows("Against Mia")) << "the menu names the first opponent";
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_EQ(s.Screen(), "level ready");
    EXPECT_TRUE(s.Shows("Mia is waiting for you at the top, and she climbs fast."));
    EXPECT_TRUE(s.Shows("Chapter 1"));
    EXPECT_TRUE(s.Shows("Level 1"));
    auto& level = s.Service<IController_Level>();
    ASSERT_TRUE(level.IsRunning());

    // Touches and a drag on the play area around the popup's button.
    s.Play("0 down 270 800\n0.1 up 270 800\n0.3 down 100 150\n0.6 move 300 250\n0.8 up 300 250\n");
    // The script's times end at 0.8 s; a further 1.5 s gives a run begun by mistake time to show.
    s.RunSeconds(1.5);
    EXPECT_FALSE(level.IsStarted()) << "the run beneath the popup has not begun";
    EXPECT_EQ(s.Screen(), "level ready");

    ASSERT_TRUE(s.Tap("Start"));
    EXPECT_TRUE(level.IsStarted());
    EXPECT_EQ(s.Screen(), "run");
}

}  // namespace
