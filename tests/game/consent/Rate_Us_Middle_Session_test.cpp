// Played sessions of the SDK's middle rate-us panel: the real game, the keys and taps through the
// --input path. A development build opens it with R and closes it with T; a player's build never.
#include <gtest/gtest.h>

#include "engine/outside/DeviceFacts.h"
#include "tests/game/play/PlayedSession.h"

namespace {

constexpr const char* kQuestion = "Enjoying the game?";

void MakeDevelopmentBuild(bool development) {
    Outside::DeviceInfo info = Outside::DeviceFacts::Current();
    info.DevelopmentBuild = development;
    Outside::DeviceFacts::Set(info);
}

TEST(RateUsMiddleSession, ATesterOpensItWithRAndAYesThanksAndClosesIt) {
    PlayedSession session;
    ASSERT_TRUE(session.Launch());
    MakeDevelopmentBuild(true);
    session.Play("0 key R\n");
    session.RunSeconds(0.2);
    ASSERT_TRUE(session.Shows(kQuestion));
    EXPECT_EQ(session.Screen(), "menu") << "the panel sits over the menu";

    ASSERT_TRUE(session.Tap("Yes", 0.5));
    EXPECT_TRUE(session.Shows("Please rate us")) << "the thanks come in";
    session.RunSeconds(1.0);
    EXPECT_FALSE(session.Shows(kQuestion));

    // No closes at once; T closes it too.
    session.Play("0 key R\n");
    session.RunSeconds(0.2);
    ASSERT_TRUE(session.Tap("No", 0.1));
    EXPECT_FALSE(session.Shows(kQuestion));
    session.Play("0 key R\n0.2 key T\n");
    session.RunSeconds(0.1);
    EXPECT_TRUE(session.Shows(kQuestion));
    session.RunSeconds(0.3);
    EXPECT_FALSE(session.Shows(kQuestion));
    EXPECT_TRUE(session.Tap("Endless")) << "the menu takes taps again";
}

TEST(RateUsMiddleSession, APlayersBuildIgnoresTheKeys) {
    PlayedSession session;
    ASSERT_TRUE(session.Launch());
    MakeDevelopmentBuild(false);
    session.Play("0 key R\n");
    session.RunSeconds(0.5);
    EXPECT_FALSE(session.Shows(kQuestion));
}

}  // namespace
