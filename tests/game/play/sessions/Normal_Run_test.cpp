/*
 * Plays endless runs to their end and back to the menu, and checks the texts the player reads on
 * the way. The best score stored before launch decides how a run ends: a huge one makes it a plain
 * death, zero makes it a new best. Nobody steers, so an obstacle ends the run without any input
 * from the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "Project/Scripts/Utils/Utility_String.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Graphic.h"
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
    // No time passes between reading the score and reading the display, so both must agree
    // exactly. The expected text goes through the half-space formatter because the display groups
    // its digits that way.
    const int score = s.Service<Vorn::Game::Controller_Score>().Score();
    ASSERT_GT(score, 0) << "the camera climbs";
    EXPECT_EQ(s.TextAt("HUD/GameContent/Score"), Vorn::Utils::Utility_String::IntToStringWithHalfSpaces(score))
        << "the head-up display shows the second run's score";
    EXPECT_NE(s.TextAt("HUD/GameContent/Stages"), "");
    EXPECT_NE(s.TextAt("HUD/GameContent/Chapter"), "");
}

TEST(NormalRun, BackOnTheMenuTheSummaryShowsOnlyAfterANewBestAndTheBestLineNever) {
    struct Case {
        const char* name;
        int bestBefore;
        bool summary;
    };
    // With a best of 0 a positive score is a new best, while 100000 is out of reach for an
    // unguarded run. Each case plays its own session, so nothing carries over from the first.
    for (const Case& c : {Case{"a new best", 0, true}, Case{"short of the best", 100000, false}}) {
        SCOPED_TRACE(c.name);
        PlayedSession s;
        s.Prepare([&] { Manager_Save_Load::setBest(c.bestBefore); });
        ASSERT_TRUE(s.Launch());
        ASSERT_TRUE(s.StartNormalRun());
        ASSERT_TRUE(s.WaitForScreen("continue offer", 60.0)) << s.Summary();
        ASSERT_TRUE(s.Tap("No, thanks"));
        ASSERT_TRUE(s.WaitForScreen("menu", 5.0)) << s.Summary();
        s.RunSeconds(1.0);

        EXPECT_FALSE(s.Service<Vorn::Game::Handler_Best_Line>().GetSceneObject().ActiveInHierarchy())
            << "no run's line crosses the menu";
        const std::string best = s.TextAt("MainMenu/Content/RunSummary/Best");
        // Works both ways: the text has to be there after a new best and must be absent otherwise.
        EXPECT_EQ(!best.empty(), c.summary) << best;
        if (!c.summary) continue;
        EXPECT_EQ(best, s.TextAt("MainMenu/Content/RunSummary/Score")) << "the run's score is the best";
        // Every line of it is readable: none lies under the pictures of the balloon and protector.
        Engine::SceneRenderer().Render();  // the canvas is fitted to the screen as it is drawn
        // Finds a part of the menu by its path and returns its rectangle, or an empty one when the
        // canvas, the part or its graphic is missing.
        auto rectOf = [](const std::string& name) {
            auto* canvas = Engine::SceneObject::Find("Canvas_Game_UI");
            auto* at = canvas ? canvas->GetTransform().Find("MainMenu/Content/" + name) : nullptr;
            auto* graphic = at ? at->GetSceneObject().GetComponent<Engine::Graphic>() : nullptr;
            return graphic ? graphic->WorldRect() : Engine::Rect{};
        };
        const Engine::Rect r = rectOf("RunSummary");
        for (const char* picture : {"Balloon", "Protector"}) {
            const Engine::Rect p = rectOf(picture);
            // The product is zero if either rectangle is empty, so a lookup that failed cannot
            // pass as "no overlap".
            ASSERT_GT(p.width * r.width, 0.0f) << picture;
            // Two rectangles are apart if they are separated along one axis. Touching edges count
            // as apart: a picture starting at y 200 may sit on a summary ending at 200.
            EXPECT_TRUE(p.yMin() >= r.yMax() || p.yMax() <= r.yMin() || p.xMax() <= r.xMin() || p.xMin() >= r.xMax())
                << picture << " lies over the summary";
        }
    }
}

}  // namespace
