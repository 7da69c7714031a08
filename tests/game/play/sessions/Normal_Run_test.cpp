#include <gtest/gtest.h>

#include <string>

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Utils/Utility_String.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::Manager_Save_Load;

TEST(NormalRun, ADeathDeclinedThenTheSecondRunShowsItsScore) {
    PlayedSession s;
    s.Prepare([] { Manager_Save_Load::setBest(100000); });  // a death, not a new best
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartNormalRun());
    // Nobody guards the balloon: the first obstacle ends the run.
    ASSERT_TRUE(s.WaitForScreen("continue offer", 60.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("No, thanks"));
    ASSERT_TRUE(s.WaitForScreen("menu", 5.0)) << s.Summary();

    ASSERT_TRUE(s.StartNormalRun());
    s.RunSeconds(3.0);
    const int score = s.Service<Vorn::Game::Controller_Score>().Score();
    ASSERT_GT(score, 0) << "the camera climbs";
    EXPECT_EQ(s.TextAt("HUD/GameContent/Score"), Vorn::Utils::Utility_String::IntToStringWithHalfSpaces(score))
        << "the head-up display shows the second run's score";
    EXPECT_NE(s.TextAt("HUD/GameContent/Stages"), "");
    EXPECT_NE(s.TextAt("HUD/GameContent/Chapter"), "");
}

}  // namespace
