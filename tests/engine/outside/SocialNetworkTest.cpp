/*
 * Checks that SocialNetwork starts up asynchronously: Init returns at once, and its callback and
 * the IsInitialized flag follow after simulated time has passed. Activations count from then on,
 * and logged events can be read back with their value and parameters. The callback carries no
 * success flag, so a caller has to ask IsInitialized to tell a failed start from a good one.
 */
#include <gmock/gmock.h>

#include "OutsideTest.h"
#include "engine/outside/SocialNetwork.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class SocialNetworkTest : public OutsideTest {};

TEST_F(SocialNetworkTest, InitialisesLaterThenActivatesAndLogsEvents) {
    SocialNetwork::SetLimitEventUsage(false);
    bool called = false;
    SocialNetwork::Init([&] { called = true; });
    EXPECT_FALSE(SocialNetwork::IsInitialized());
    SocialNetwork::ActivateApp();  // before the answer: not counted
    RunFor(0.2);
    EXPECT_TRUE(called);
    EXPECT_TRUE(SocialNetwork::IsInitialized());
    SocialNetwork::SetAdvertiserTrackingEnabled(false);
    SocialNetwork::ActivateApp();
    SocialNetwork::LogAppEvent(
        "fb_mobile_purchase", 0.01,
        {{"fb_content_type", "interstitial"}, {"fb_content_id", "NetA"}, {"fb_currency", "USD"}});
    // ActivateApp was called twice and both calls are in the journal below, but the one made
    // before InitComplete adds nothing to the count.
    EXPECT_EQ(SocialNetwork::Test::ActivationCount(), 1);
    EXPECT_FALSE(SocialNetwork::Test::IsAdvertiserTrackingEnabled());
    const auto events = SocialNetwork::Test::AppEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ValueToSum, 0.01);
    EXPECT_EQ(events[0].Parameters.Find("fb_content_id")->AsString(), "NetA");
    // The parameters are written in the order they were given, not sorted: fb_content_type stands
    // before fb_content_id.
    EXPECT_THAT(
        Texts("SocialNetwork"),
        ElementsAre(
            "SocialNetwork.SetLimitEventUsage(false)", "SocialNetwork.Init()", "SocialNetwork.ActivateApp()",
            "SocialNetwork->InitComplete(true)", "SocialNetwork.SetAdvertiserTrackingEnabled(false)",
            "SocialNetwork.ActivateApp()",
            R"(SocialNetwork.LogAppEvent(fb_mobile_purchase, 0.01, {"fb_content_type":"interstitial","fb_content_id":"NetA","fb_currency":"USD"}))"));
}

TEST_F(SocialNetworkTest, AFailedInitialisationStillCallsBackAndStaysUninitialised) {
    SocialNetwork::Test::SetInitialisationFails(true);
    bool called = false;
    SocialNetwork::Init([&] { called = true; });
    RunFor(0.2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(SocialNetwork::IsInitialized());
    EXPECT_EQ(Journal::Last("SocialNetwork", "InitComplete")->Args[0], "false");
}

}  // namespace
}  // namespace Outside::Testing
