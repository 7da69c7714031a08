#include <gtest/gtest.h>

#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "engine/media/SpriteRenderer.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Controllers::Controller_Player;
using Vorn::Controllers::Controller_Skins;

/// The balloon's picture in the world, when it is drawn.
std::string DrawnBalloon(PlayedSession& s) {
    auto& player = s.Service<Controller_Player>();
    auto* sprite = player.ZuoqiSpriteRenderer.Get();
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
    ASSERT_TRUE(s.RunUntil([&] { return s.Shows("x2"); }, 40.0)) << "the video played to its reward";
    EXPECT_EQ(s.Screen(), "skins");
    EXPECT_EQ(s.Service<Controller_Skins>().CurrentBalloonSkin()->Id(), "balloon_0") << "still locked";
}

}  // namespace
