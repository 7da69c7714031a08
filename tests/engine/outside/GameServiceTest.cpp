/*
 * Exercises sign-in, score reports and the leaderboard of the game service double. Answers come
 * through callbacks while simulated time runs, so each test makes its calls, runs the clock and
 * then looks at the results. Scores and the leaderboard depend on an earlier successful sign-in.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "OutsideTest.h"
#include "engine/outside/GameService.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class GameServiceTest : public OutsideTest {};

TEST_F(GameServiceTest, SignInSucceedsByDefaultThenScoresAndTheLeaderboardWork) {
    std::optional<SignInStatus> status;
    std::optional<bool> local;
    GameService::Authenticate([&](SignInStatus s) { status = s; });
    GameService::AuthenticateLocalUser([&](bool ok) { local = ok; });
    // Neither call answers before it returns; the user counts as signed in once time has passed.
    EXPECT_FALSE(GameService::IsLocalUserAuthenticated());
    RunFor(0.25);
    EXPECT_EQ(status, SignInStatus::Success);
    EXPECT_EQ(local, true);
    EXPECT_EQ(GameService::LocalUserName(), "Player");
    std::optional<bool> reported;
    GameService::ReportScore(1234, "board-1", [&](bool ok) { reported = ok; });
    GameService::ShowLeaderboardUI("board-1");
    RunFor(0.2);
    EXPECT_EQ(reported, true);
    ASSERT_EQ(GameService::Test::ReportedScores().size(), 1u);
    EXPECT_EQ(GameService::Test::ReportedScores()[0].Score, 1234);
    EXPECT_EQ(GameService::Test::ShownLeaderboard(), "board-1");
}

TEST_F(GameServiceTest, CancelledSignInLeavesScoresAndLeaderboardOut) {
    // The status must be set before the sign-in call whose answer it decides.
    GameService::Test::SetSignInStatus(SignInStatus::Canceled);
    std::optional<bool> local;
    GameService::AuthenticateLocalUser([&](bool ok) { local = ok; });
    RunFor(0.25);
    EXPECT_EQ(local, false);
    std::optional<bool> reported;
    GameService::ReportScore(10, "board-1", [&](bool ok) { reported = ok; });
    GameService::ShowLeaderboardUI("board-1");
    RunFor(0.2);
    // Without a signed-in user the callback still arrives, with false, so a caller waiting for it
    // is not left hanging.
    EXPECT_EQ(reported, false);
    EXPECT_TRUE(GameService::Test::ReportedScores().empty());
    EXPECT_EQ(GameService::Test::ShownLeaderboard(), "");
    EXPECT_EQ(GameService::LocalUserName(), "");
}

TEST_F(GameServiceTest, AFailingSignInCallThrowsOnce) {
    GameService::Test::FailNextCall("service missing");
    // The failure leaves through the call itself, not the callback, and is used up by it, so the
    // next call goes through. Both are journaled.
    EXPECT_THROW(GameService::Authenticate({}), std::runtime_error);
    EXPECT_NO_THROW(GameService::Authenticate({}));
    EXPECT_THAT(Texts("GameService"), ElementsAre("GameService.Authenticate()", "GameService.Authenticate()"));
}

}  // namespace
}  // namespace Outside::Testing
