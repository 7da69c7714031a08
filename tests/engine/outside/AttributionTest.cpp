#include <gmock/gmock.h>

#include "OutsideTest.h"
#include "engine/outside/Attribution.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class AttributionTest : public OutsideTest {};

TEST_F(AttributionTest, UserIdInitialiseEventsAndRevenueInOrder) {
    Attribution::SetCustomUserId("distinct-9");
    Attribution::Initialize();
    Attribution::Event("firstopen");
    Attribution::Event("login", {{"first_login", true}, {"login_times", 0}});
    Attribution::Event("com.vorn.gold500", 4.99);
    Attribution::AdRevenue({"Applovin", "USD", 0.004});
    EXPECT_TRUE(Attribution::IsInitialized());
    EXPECT_EQ(Attribution::Test::CustomUserId(), "distinct-9");
    const auto events = Attribution::Test::Events();
    // Ad revenue is kept in its own list, so four reports give three events.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[0].Value);
    EXPECT_EQ(events[1].Attributes.Find("login_times")->AsInteger(), 0);
    // The value is optional: a plain event has none, and this one must hold exactly 4.99.
    EXPECT_EQ(events[2].Value, 4.99);
    EXPECT_EQ(Attribution::Test::Revenues()[0].Network, "Applovin");
    EXPECT_THAT(
        Texts("Attribution"),
        ElementsAre("Attribution.SetCustomUserId(distinct-9)", "Attribution.Initialize()",
                    "Attribution.Event(firstopen)", R"(Attribution.Event(login, {"first_login":true,"login_times":0}))",
                    "Attribution.Event(com.vorn.gold500, 4.99)", "Attribution.AdRevenue(Applovin, USD, 0.004)"));
}

TEST_F(AttributionTest, AttributionAndDeepLinksReachTheirHandlersOrAreDropped) {
    // Delivered before a handler is set, this is dropped rather than held back: "early" does not
    // reach the handler set next. The journal still counts both deliveries, which is why it shows
    // 2 while the handler saw one.
    Attribution::Test::DeliverAttribution({{"network", "early"}});  // no handler yet
    std::vector<std::string> seen;
    Attribution::SetDeviceAttributionHandler(
        [&](const Properties& p) { seen.push_back(p.Find("network")->AsString()); });
    Attribution::SetLinkHandler([&](const AttributionLinkParameters& l) { seen.push_back(l.Deeplink); });
    Attribution::Test::DeliverAttribution({{"network", "Organic"}});
    Attribution::Test::ResolveLink({"vorn://open", "", true});
    EXPECT_THAT(seen, ElementsAre("Organic", "vorn://open"));
    EXPECT_EQ(Journal::Count("Attribution", "DeviceAttribution"), 2u);
}

}  // namespace
}  // namespace Outside::Testing
