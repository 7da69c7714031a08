/*
 * Starts Season and Space runs from the premium panel in a played session and compares what the
 * panel's cards show with the saved values. A helper takes one run from the panel to the declined
 * continue offer; it needs the menu up when called and ends with the menu up again, so calls can
 * follow each other. The second test stops at that offer and asks for the gold continue instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::Manager_Save_Load;
using Vorn::Game::GameMode;

/// Plays a run of the mode from the premium panel until it ends and the menu is back.
void PlayFromPremium(PlayedSession& s, const char* mode) {
    // A failed ASSERT returns from this helper alone, not from the test that called it, so the
    // failures reported after it may just follow from the first.
    ASSERT_TRUE(s.Tap("Premium"));
    ASSERT_EQ(s.Screen(), "premium");
    ASSERT_TRUE(s.Tap(mode));
    EXPECT_EQ(s.Screen(), "level ready");
    EXPECT_FALSE(s.Shows("Premium")) << "the panel closed";
    EXPECT_FALSE(s.Shows("Play")) << "the tab bar went with its background";
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_EQ(s.Screen(), "run");
    ASSERT_TRUE(s.WaitForScreen("continue offer", 120.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("No, thanks"));
    ASSERT_TRUE(s.WaitForScreen("menu", 20.0)) << s.Summary();
    EXPECT_TRUE(s.Shows("Play")) << "the tab bar is back";
}

TEST(PremiumSession, SeasonAndSpaceRunsStartFromThePremiumPanelWhichThenShowsTheirBestsAndAttempts) {
    PlayedSession s;
    s.Prepare([] { Manager_Save_Load::setSpaceBest(1000000); });  // a Space run will not beat it
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Premium"));
    EXPECT_EQ(s.TextAt("Panel_Premium/SeasonCard/Best"), "0");
    EXPECT_EQ(s.TextAt("Panel_Premium/SeasonCard/Attempts"), "#0");
    EXPECT_EQ(s.TextAt("Panel_Premium/SpaceCard/Best"), "1000000");
    ASSERT_TRUE(s.Tap("Back"));
    EXPECT_EQ(s.Screen(), "menu");

    PlayFromPremium(s, "Season");  // the first run beats the best of 0
    // The score of a run is not known in advance, so it is read from the save and the card is
    // compared with it.
    const int seasonBest = Manager_Save_Load::getSeasonBest();
    EXPECT_GT(seasonBest, 0) << "the run climbed";
    ASSERT_TRUE(s.Tap("Premium"));
    EXPECT_EQ(s.TextAt("Panel_Premium/SeasonCard/Best"), std::to_string(seasonBest)) << "the new best";
    EXPECT_EQ(s.TextAt("Panel_Premium/SeasonCard/Attempts"),
              "#" + std::to_string(Manager_Save_Load::getSeasonAttempt()));
    ASSERT_TRUE(s.Tap("Back"));

    PlayFromPremium(s, "Space");  // a loss: the run is reset, which counts an attempt
    // The mode is still Space here, after the run has ended and the menu is back.
    EXPECT_EQ(s.Service<Vorn::Controllers::IController_Game>().CurrentGameMode(), GameMode::Space);
    ASSERT_TRUE(s.Tap("Premium"));
    EXPECT_EQ(s.TextAt("Panel_Premium/SpaceCard/Best"), "1000000");
    EXPECT_EQ(s.TextAt("Panel_Premium/SpaceCard/Attempts"), "#1");
}

TEST(PremiumSession, ShortOfGoldInASeasonRunTheShopOpensOverTheRun) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Premium"));
    ASSERT_TRUE(s.Tap("Season"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.WaitForScreen("continue offer", 120.0)) << s.Summary();
    // The button is found by its price, 100, which a session without gold cannot pay.
    ASSERT_TRUE(s.Tap("100"));
    EXPECT_EQ(s.Screen(), "shop") << "over the run, not a slide to the shop tab";
    ASSERT_TRUE(s.Tap("Back"));
    EXPECT_EQ(s.Screen(), "continue offer");
}

}  // namespace
