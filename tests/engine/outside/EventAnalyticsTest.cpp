/*
 * Checks what the analytics double keeps for each kind of call: sent events with their super
 * properties, first-time events, user properties, the account and the time calibration. Calls go
 * through the static interface, and the Test part exposes the resulting state or arms a failure.
 * The journal is a second view that counts calls, including ones that sent nothing or threw.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "OutsideTest.h"
#include "engine/outside/EventAnalytics.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class EventAnalyticsTest : public OutsideTest {};

TEST_F(EventAnalyticsTest, StartsAndTracksEventsWithTheSuperPropertiesOfTheirTime) {
    EventAnalytics::Test::SetDistinctId("d-1");
    EventAnalytics::Start("0123456789abcdef0123456789abcdef", "https://collector.example");
    EXPECT_TRUE(EventAnalytics::IsStarted());
    EXPECT_EQ(EventAnalytics::GetDistinctId(), "d-1");
    EventAnalytics::EnableAutoTrack(AutoTrackEvent::AppStart | AutoTrackEvent::AppEnd | AutoTrackEvent::AppInstall);
    // The second call adds its flag to those already enabled instead of replacing them: 1 + 2 + 16
    // + 32.
    EventAnalytics::EnableAutoTrack(AutoTrackEvent::AppCrash);
    EXPECT_EQ(EventAnalytics::Test::AutoTrackEvents(), 1u | 2u | 16u | 32u);

    EventAnalytics::SetSuperProperties({{"country", "US"}, {"timezone", 2}});
    EventAnalytics::Track("login", {{"login_times", 0}});
    // The copy already holds country and timezone, so adding event_time makes the 3 super
    // properties that enter_game carries.
    Properties super = EventAnalytics::GetSuperProperties();
    super.Set("event_time", "2024-01-01 00:00:00");
    EventAnalytics::SetSuperProperties(super);
    EventAnalytics::Track("enter_game");

    const auto sent = EventAnalytics::Test::SentEvents();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Name, "login");
    // Each event holds the super properties from the moment of Track, so login still shows two
    // although a third was set before this read.
    EXPECT_EQ(sent[0].SuperProperties.ToJson(), R"({"country":"US","timezone":2})");
    EXPECT_EQ(sent[1].SuperProperties.Size(), 3u);
    EXPECT_EQ(Texts("EventAnalytics")[0],
              "EventAnalytics.Start(0123456789abcdef0123456789abcdef, https://collector.example, Normal)");
    EXPECT_EQ(Journal::Last("EventAnalytics", "Track")->Text(), "EventAnalytics.Track(enter_game, {})");
}

TEST_F(EventAnalyticsTest, FirstEventsAreSentOncePerCheckId) {
    EventAnalytics::Track(FirstEvent{"first_launch", {{"device_id", "dev"}}, "firstLaunch_dev"});
    EventAnalytics::Track(FirstEvent{"first_launch", {{"device_id", "dev"}}, "firstLaunch_dev"});
    EventAnalytics::Track(FirstEvent{"device_activiate", {}, "deviceActiviate_x"});
    // An empty check id does not switch the filter off: the repeat is dropped here too.
    EventAnalytics::Track(FirstEvent{"no_id", {}, ""});
    EventAnalytics::Track(FirstEvent{"no_id", {}, ""});
    std::vector<std::string> names;
    for (const auto& e : EventAnalytics::Test::SentEvents()) {
        EXPECT_TRUE(e.IsFirstEvent);
        names.push_back(e.Name);
    }
    EXPECT_THAT(names, ElementsAre("first_launch", "device_activiate", "no_id"));
    // All five calls are journaled, although two were repeats and just three events were sent.
    EXPECT_EQ(Journal::Count("EventAnalytics", "TrackFirst"), 5u);
}

TEST_F(EventAnalyticsTest, UserSetSetOnceAndAdd) {
    EventAnalytics::UserSet({{"user_name", "a"}, {"current_gold", 5}});
    // UserSetOnce leaves the existing user_name at "a" and stores first_pay_time because it was
    // not there yet.
    EventAnalytics::UserSetOnce({{"user_name", "b"}, {"first_pay_time", "t8"}});
    EventAnalytics::UserAdd({{"total_login", 1}, {"total_revenue", 0.99}});
    // Sums are kept per key: 1 + 1 stays an integer 2, and 0.99 + 1.5 gives 2.49. The text value
    // cannot be added, so its key is not even created.
    EventAnalytics::UserAdd({{"total_login", 1}, {"total_revenue", 1.5}, {"ignored", "text"}});
    const Properties user = EventAnalytics::Test::UserProperties();
    EXPECT_EQ(user.Find("user_name")->AsString(), "a");
    EXPECT_EQ(user.Find("first_pay_time")->AsString(), "t8");
    EXPECT_EQ(user.Find("total_login")->AsInteger(), 2);
    EXPECT_TRUE(user.Find("total_login")->IsInteger());
    EXPECT_DOUBLE_EQ(user.Find("total_revenue")->AsDouble(), 2.49);
    EXPECT_FALSE(user.Contains("ignored"));
}

TEST_F(EventAnalyticsTest, LoginAndTimeCalibrationWithItsFailure) {
    EventAnalytics::Login("user-7");
    EXPECT_EQ(EventAnalytics::Test::AccountId(), "user-7");
    EventAnalytics::CalibrateTimeWithNtp("time.example.org");
    EXPECT_EQ(EventAnalytics::Test::CalibrationServer(), "time.example.org");
    EventAnalytics::Test::FailTimeCalibration("no route to host");
    EXPECT_THROW(EventAnalytics::CalibrateTimeWithNtp("time.example.org"), std::runtime_error);
    // The count of 2 includes the call that threw, so a call is journaled before its failure is
    // raised.
    EXPECT_EQ(Journal::Count("EventAnalytics", "CalibrateTimeWithNtp"), 2u);
}

}  // namespace
}  // namespace Outside::Testing
