/*
 * Plays whole sessions through PlayedSession to check how balloon skins are chosen, unlocked and
 * kept. Each test launches the game, taps controls by name and then compares the screen, the save
 * record, the skins controller or the event log. The picture checks go through DrawnBalloon, which
 * reads the sprite the player controller has in the world, so a skin that is recorded but not
 * drawn still fails. Prepare comes before Launch, since it sets what the launch finds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "engine/core/Prefs.h"
#include "engine/media/SpriteRenderer.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Controllers::Controller_Player;
using Vorn::Controllers::Controller_Skins;

/// The balloon's picture in the world, when it is drawn.
std::string DrawnBalloon(PlayedSession& s) {
    auto& player = s.Service<Controller_Player>();
    auto* sprite = player.ZuoqiSpriteRenderer.Get();
    // An absent, disabled or inactive picture gives an empty string, so a comparison with a sprite
    // name fails with a readable message instead of crashing.
    if (!sprite || !sprite->IsEnabled() || !sprite->GetSceneObject().ActiveInHierarchy()) return "";
    return sprite->SpriteName();
}

TEST(SkinsSession, ABalloonEquippedOnTheSkinsTabIsTheOneTheRunDrawsAndTheNextLaunchKeeps) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    EXPECT_EQ(DrawnBalloon(s), "balloon_red");
    ASSERT_TRUE(s.Tap("Skins"));
    EXPECT_EQ(s.Screen(), "skins");
    ASSERT_TRUE(s.Tap("balloon_1"));  // a free balloon's cell
    EXPECT_EQ(s.Service<Controller_Skins>().CurrentBalloonSkin()->Id(), "balloon_1");
    EXPECT_TRUE(s.Shows("Selected"));

    ASSERT_TRUE(s.Tap("Play"));
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_EQ(s.Screen(), "run");
    s.RunSeconds(1.0);
    EXPECT_EQ(DrawnBalloon(s), "balloon_blue") << "the run draws the equipped balloon";

    ASSERT_TRUE(s.Restart());
    EXPECT_EQ(s.Record().UsedBalloonId, "balloon_1");
    EXPECT_EQ(DrawnBalloon(s), "balloon_blue");
}

TEST(SkinsSession, AVideoForALockedBalloonCountsItDown) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Skins"));
    ASSERT_TRUE(s.Tap("balloon_3"));  // unlocked by three videos
    EXPECT_TRUE(s.Shows("x3"));
    EXPECT_TRUE(s.Shows("Watch videos to unlock"));
    ASSERT_TRUE(s.Tap("x3"));
    // The countdown must drop from x3 to x2 within 40 seconds. One video of three does not equip
    // the balloon, so the current skin below is still balloon_0.
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows("x2"); }, 40.0)) << "the video played to its reward";
    EXPECT_EQ(s.Screen(), "skins");
    EXPECT_EQ(s.Service<Controller_Skins>().CurrentBalloonSkin()->Id(), "balloon_0") << "still locked";
}

TEST(SkinsSession, ASkinUnlockedAtTheEndOfARunIsToldToTheEventLog) {
    PlayedSession s;
    // Ten attempts: the attempts balloon of threshold 10 opens when the next lost run is left.
    s.Prepare([] {
        Engine::Prefs::SetInt("attempt", 10);
        Vorn::Data::Manager_Save_Load::setBest(100000);
    });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartNormalRun());
    ASSERT_TRUE(s.WaitForScreen("continue offer", 60.0)) << s.Summary();
    // Cleared here so that the unlock event looked for below comes from leaving the run and not
    // from earlier play.
    s.Log().Clear();
    ASSERT_TRUE(s.Tap("No, thanks"));
    ASSERT_TRUE(s.WaitForScreen("menu", 5.0)) << s.Summary();
    s.RunFrames(2);  // the event log writes on the next frame

    const auto& owned = s.Record().ItemsIds;
    EXPECT_NE(std::find(owned.begin(), owned.end(), "balloon_4"), owned.end());
    // All four fragments have to be on one log line; spread over several events they do not count.
    bool told = false;
    for (const auto& line : s.Log().Lines())
        told = told || (line.message.find("Event name: customize") != std::string::npos &&
                        line.message.find("item_id : balloon_4") != std::string::npos &&
                        line.message.find("reason : attempts_more_10") != std::string::npos &&
                        line.message.find("action : unlock") != std::string::npos);
    EXPECT_TRUE(told) << "no \"customize\" event for the unlocked balloon";
}

}  // namespace
