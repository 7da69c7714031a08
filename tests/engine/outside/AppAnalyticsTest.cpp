#include <gmock/gmock.h>

#include <stdexcept>

#include "OutsideTest.h"
#include "engine/outside/AppAnalytics.h"
#include "engine/outside/Installations.h"
#include "engine/outside/PushMessaging.h"
#include "engine/outside/RemoteConfig.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class AppAnalyticsTest : public OutsideTest {};

TEST_F(AppAnalyticsTest, DependencyCheckAnswersLaterWithTheStatusTheTestSet) {
    const std::pair<DependencyStatus, const char*> cases[] = {
        {DependencyStatus::Available, "Available"},
        {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
        {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    };
    for (const auto& [status, name] : cases) {
        AppAnalytics::Test::SetDependencyStatus(status);
        // Empty until the callback runs, which tells "not answered yet" from any status. The
        // callback refers to this local, so the clock must run before the loop body ends.
        std::optional<DependencyStatus> answer;
        AppAnalytics::CheckAndFixDependencies([&](DependencyStatus s) { answer = s; });
        EXPECT_FALSE(answer) << "answers on a later tick, not inside the call";
        RunFor(0.2);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, status);
        EXPECT_EQ(ToString(status), name);
        EXPECT_EQ(Journal::Last("AppAnalytics", "DependencyCheckDone")->Args[0], name);
    }
}

TEST_F(AppAnalyticsTest, LogsTypedEventsUserPropertiesAndSessionTimeout) {
    AppAnalytics::SetAnalyticsCollectionEnabled(true);
    EXPECT_EQ(AppAnalytics::DefaultAppName(), "[DEFAULT]");
    AppAnalytics::SetUserProperty("LANGUAGE", "English");
    AppAnalytics::LogEvent("login");
    // The count is written as std::int64_t so that it is stored as an integer rather than a
    // floating value; std::get below throws if the stored type differs.
    AppAnalytics::LogEvent("ad_impression",
                           {{"ad_platform", "AppLovin"}, {"value", 0.004}, {"count", std::int64_t{3}}});
    AppAnalytics::SetSessionTimeoutDuration(300);
    EXPECT_TRUE(AppAnalytics::Test::IsCollectionEnabled());
    EXPECT_EQ(AppAnalytics::Test::UserProperties().at("LANGUAGE"), "English");
    EXPECT_DOUBLE_EQ(AppAnalytics::Test::SessionTimeoutSeconds(), 300);
    const auto events = AppAnalytics::Test::LoggedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].Parameters.empty());
    EXPECT_EQ(std::get<double>(events[1].Parameters[1].Value), 0.004);
    EXPECT_EQ(std::get<std::int64_t>(events[1].Parameters[2].Value), 3);
    // The journal writes parameters as name=value in the order given.
    EXPECT_EQ(Journal::Last("AppAnalytics", "LogEvent")->Text(),
              "AppAnalytics.LogEvent(ad_impression, ad_platform=AppLovin, value=0.004, count=3)");
}

// The forced failure is spent by the first call: that one throws and leaves no event, and the same
// event then succeeds, so one is logged instead of two.
TEST_F(AppAnalyticsTest, AFailedEventThrowsOnceAndIsNotLogged) {
    AppAnalytics::Test::FailNextEvent("not ready");
    EXPECT_THROW(AppAnalytics::LogEvent("purchase"), std::runtime_error);
    AppAnalytics::LogEvent("purchase");
    EXPECT_EQ(AppAnalytics::Test::LoggedEvents().size(), 1u);
}

// An unknown key is not an error: it reads as an empty string, and the source tells it apart from
// a value that was set. Forced read failures throw even for a key that has a value, so callers
// need to handle both.
TEST_F(AppAnalyticsTest, RemoteConfigIsEmptyUntilSetAndCanFailReads) {
    EXPECT_EQ(RemoteConfig::GetValue("sb").StringValue, "");
    EXPECT_EQ(RemoteConfig::GetValue("sb").Source, ConfigValueSource::StaticValue);
    RemoteConfig::Test::SetValue("sb", "12");
    EXPECT_EQ(RemoteConfig::GetValue("sb").StringValue, "12");
    EXPECT_EQ(RemoteConfig::GetValue("sb").Source, ConfigValueSource::RemoteValue);
    RemoteConfig::Test::FailReads("offline");
    EXPECT_THROW(RemoteConfig::GetValue("sb"), std::runtime_error);
}

// Activate reports whether it changed anything: true for the first call after a fetch, false for
// the second because nothing new was fetched in between.
TEST_F(AppAnalyticsTest, FetchThenActivateOrFailedFetch) {
    EXPECT_EQ(RemoteConfig::GetLastFetchStatus(), LastFetchStatus::Pending);
    bool fetched = false;
    RemoteConfig::Fetch(0, [&] { fetched = true; });
    RunFor(0.4);
    EXPECT_TRUE(fetched);
    EXPECT_EQ(RemoteConfig::GetLastFetchStatus(), LastFetchStatus::Success);
    std::vector<bool> activated;
    RemoteConfig::Activate([&](bool a) { activated.push_back(a); });
    RunFor(0.05);
    RemoteConfig::Activate([&](bool a) { activated.push_back(a); });
    RunFor(0.05);
    EXPECT_THAT(activated, ElementsAre(true, false));

    RemoteConfig::Test::SetFetchSucceeds(false);
    // An empty callback is accepted here; the outcome is read from the status, which moves from
    // Success to Failure.
    RemoteConfig::Fetch(0, {});
    RunFor(0.4);
    EXPECT_EQ(RemoteConfig::GetLastFetchStatus(), LastFetchStatus::Failure);
}

// Subscribers get the full token, the journal just its last four characters. Delivery happens
// inside the call, so the clock does not need to run.
TEST_F(AppAnalyticsTest, PushTokenAndMessagesReachSubscribersWithTheTokenMasked) {
    const std::string token = "fcm-token-secret-value-1234";
    std::vector<std::string> tokens;
    std::vector<std::string> from;
    PushMessaging::TokenReceived().Add([&](const std::string& t) { tokens.push_back(t); });
    PushMessaging::MessageReceived().Add([&](const PushMessage& m) { from.push_back(m.From); });
    PushMessaging::Test::DeliverToken(token);
    PushMessaging::Test::DeliverMessage({"sender-1", "m-1", {{"k", "v"}}});
    EXPECT_THAT(tokens, ElementsAre(token));
    EXPECT_THAT(from, ElementsAre("sender-1"));
    // Goes through the whole journal, so the full token may not turn up in the entry of another
    // service either.
    for (const auto& t : Journal::Texts()) EXPECT_THAT(t, Not(HasSubstr(token)));
    EXPECT_EQ(Journal::Texts()[0], "PushMessaging->TokenReceived(****1234)");
}

// Both requests are journalled before either answer, since the answers wait for the clock. The id
// is written out as it is, while the token keeps only its last four characters, CRET.
TEST_F(AppAnalyticsTest, InstallationIdAsItIsAndTokenMasked) {
    Installations::Test::SetId("fid-abc");
    Installations::Test::SetToken("installation-token-SECRET");
    std::string id, token;
    Installations::GetId([&](const std::string& v) { id = v; });
    Installations::GetToken(true, [&](const std::string& v) { token = v; });
    EXPECT_TRUE(id.empty());
    RunFor(0.2);
    EXPECT_EQ(id, "fid-abc");
    EXPECT_EQ(token, "installation-token-SECRET");
    EXPECT_THAT(Texts("Installations"),
                ElementsAre("Installations.GetId()", "Installations.GetToken(true)",
                            "Installations->IdReceived(fid-abc)", "Installations->TokenReceived(****CRET)"));
}

}  // namespace
}  // namespace Outside::Testing
