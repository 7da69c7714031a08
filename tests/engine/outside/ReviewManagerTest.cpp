/*
 * Drives ReviewManager through its two steps: a request yields an operation whose Result is handed
 * to the launch, which yields a second operation. Neither finishes at once, so the tests tick
 * frames until IsDone before they read Error or Result. Failures are armed beforehand through
 * ReviewManager::Test, and the recorded texts confirm the order of calls and answers.
 */
#include <gmock/gmock.h>

#include "OutsideTest.h"
#include "engine/outside/ReviewManager.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class ReviewManagerTest : public OutsideTest {
protected:
    // What a frame-stepped routine does: wait frame by frame until done.
    static void WaitFor(const ReviewOperation& op) {
        // The cap of 600 frames at 1/60 s gives an operation ten simulated seconds; one that does
        // not finish then fails the expectations instead of hanging the run.
        for (int frame = 0; frame < 600 && !op.IsDone(); ++frame) Tick(1.0 / 60.0);
    }
};

TEST_F(ReviewManagerTest, RequestThenLaunchTheReviewFlow) {
    ReviewManager manager;
    const auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    WaitFor(*request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
    ASSERT_TRUE(request->Result());
    const auto launch = manager.LaunchReviewFlow(*request->Result());
    WaitFor(*launch);
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(ReviewManager::Test::LaunchCount(), 1);
}

TEST_F(ReviewManagerTest, ErrorCodesOfRequestAndLaunch) {
    ReviewManager manager;
    ReviewManager::Test::FailNextRequest(ReviewErrorCode::ErrorPlayStoreNotFound);
    const auto request = manager.RequestReviewFlow();
    WaitFor(*request);
    EXPECT_EQ(request->Error(), ReviewErrorCode::ErrorPlayStoreNotFound);
    EXPECT_FALSE(request->Result());
    ReviewManager::Test::FailNextLaunch(ReviewErrorCode::ErrorInternal);
    // The failed request left no result to pass on, so the launch gets a hand-made ReviewInfo,
    // whose 1 reappears in the text "LaunchReviewFlow(1)" below.
    const auto launch = manager.LaunchReviewFlow(ReviewInfo{1});
    WaitFor(*launch);
    EXPECT_EQ(ToString(launch->Error()), "ErrorInternal");
    // A launch that ends in an error does not count.
    EXPECT_EQ(ReviewManager::Test::LaunchCount(), 0);
    EXPECT_THAT(
        Texts("StoreReview"),
        ElementsAre("StoreReview.RequestReviewFlow()", "StoreReview->RequestReviewFlowDone(ErrorPlayStoreNotFound)",
                    "StoreReview.LaunchReviewFlow(1)", "StoreReview->LaunchReviewFlowDone(ErrorInternal)"));
}

}  // namespace
}  // namespace Outside::Testing
