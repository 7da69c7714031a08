// The settings store's side of the backend: the configuration request it builds and what it does
// with the reply, against a real server on 127.0.0.1.
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/Prefs.h"
#include "engine/outside/DebugConsole.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/Journal.h"
#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Internal/Utils/Util_Device_Data.h"

namespace {

using namespace std::chrono_literals;
using Engine::LogLevel;
using Config_Reply = VESTRA::Internal::Config_VESTRA_Game::Config;

// Builds a reply from protobuf text format. A typing error in the text is reported with the text
// itself, but does not stop the test: fatal assertions need a void function, and this one returns
// a value.
Config_Reply Reply(const char* text) {
    Config_Reply reply;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &reply)) << text;
    return reply;
}

// Adds one helper to the backend fixture. It works for good and bad replies alike, because
// GameConfigFetched is raised on the success path and on the error path.
class ConfigBackendTest : public BackendFixture {
protected:
    /// Sends the configuration request and waits until its outcome has been applied.
    void FetchAndApply() {
        int fetched = 0;
        // Subscribed before Fetch, so the event cannot be missed. The counter is captured by
        // reference and lives as long as this function, which does not return before the event or
        // the time-out.
        auto subscription = Config().GameConfigFetched.Subscribe([&] { ++fetched; });
        Config().Fetch();
        // A fatal failure here leaves only this helper. The calling test goes on and its own
        // checks then run against a store that was not updated.
        ASSERT_TRUE(RunUntil([&] { return fetched > 0; }));
    }
};

// One row holds the starting state (override and saved sampling mark) and what the request must
// then carry: the stepback id and whether the user may still be picked for sampling.
struct FetchCase {
    const char* name;
    const char* sb;  // the remote-configuration override; null: none
    bool wasSamplingUser;
    std::int64_t id;
    bool eligible;
};

// The parameter interface is mixed in separately because the fixture already derives from a test
// class of its own.
class FetchTest : public ConfigBackendTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchTest, StepbackIdAndSamplingEligibility) {
    const FetchCase& c = GetParam();
    // A null override leaves the key unset, which is a different case from a key that is set to
    // "-1".
    if (c.sb) Outside::RemoteConfig::Test::SetValue("sb", c.sb);
    if (c.wasSamplingUser) Engine::Prefs::SetInt("VESTRA.StepbackSamplingUser", 1);
    FetchAndApply();
    const auto request = _server->LastRequest<Client::Request_Get_Config>(Server::kGetConfig);
    EXPECT_EQ(request.stepback_config_id(), c.id);
    EXPECT_EQ(request.eligible_for_stepback_sampling(), c.eligible);
    // Rebuilt with the current session number. The unbalanced brackets are part of the text that
    // is logged and have to match.
    const std::string line =
        "[DEBUG]VESTRA/Fetch: Setting stepback config (because user was stepback sampling "
        "user before and session num is " +
        std::to_string(Record().AmountSession()) + ")) ID from Config_VESTRA_Game to 99";
    // Compares two truths, so it checks both directions: the line must be there when the id is 99
    // and must be missing for 12 and 0.
    EXPECT_EQ(Logged(LogLevel::Info, line), c.id == 99) << line;
}

// The order of precedence shows in the rows: an override of 12 wins even for a sampling user, "-1"
// counts as no override and lets the sampling id 99 through, and only a user with neither gets id
// 0 and is eligible for sampling.
INSTANTIATE_TEST_SUITE_P(Cases, FetchTest,
                         ::testing::Values(FetchCase{"override", "12", false, 12, false},
                                           FetchCase{"override_wins_over_sampling", "12", true, 12, false},
                                           FetchCase{"sampling_user", nullptr, true, 99, false},
                                           FetchCase{"minus_one_is_no_override", "-1", true, 99, false},
                                           FetchCase{"neither", nullptr, false, 0, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Pins the fields of the configuration request one by one. The advertising id is given to the
// native bridge before the fetch, and must end up both in the request and in the save record.
TEST_F(ConfigBackendTest, TheRequestCarriesTheDeviceAndTheAdvertisingId) {
    Outside::NativeBridge::Test::SetAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d");
    FetchAndApply();
    const auto request = _server->LastRequest<Client::Request_Get_Config>(Server::kGetConfig);
    EXPECT_EQ(request.app_bundle_id(), "com.vorn.game");
    EXPECT_EQ(request.os(), "android");
    // Taken from the same helper the SDK offers and not written as a literal, as is the OS version
    // below, so the test does not depend on how the helper forms it.
    EXPECT_EQ(request.build_number(), VESTRA::Internal::Utils::Util_Device_Data::BuildNumber());
    EXPECT_EQ(request.app_bundle_version(), "1.0.0");
    EXPECT_EQ(request.sdk_version(), "6.0.0");
    EXPECT_EQ(request.device_id(), Outside::DeviceFacts::Current().UniqueIdentifier);
    EXPECT_EQ(request.game_id(), "vorn-balloon-rise");
    EXPECT_EQ(request.user_id(), "user-1");
    EXPECT_EQ(request.language(), "English");
    EXPECT_FALSE(request.is_tablet());
    EXPECT_EQ(request.isp(), "");
    EXPECT_EQ(request.locale(), "en_US");
    EXPECT_EQ(request.device_model(), "StandIn Phone");
    EXPECT_EQ(request.device_os_version(), VESTRA::Internal::Utils::Util_Device_Data::OsVersion());
    EXPECT_EQ(request.timezone_offset(), "0");
    EXPECT_EQ(request.free_diskpace(), "-1");
    EXPECT_EQ(request.total_diskspace(), "-1");
    EXPECT_EQ(request.att_status(), 0);
    EXPECT_EQ(request.advertising_id(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(Record().advertisingIdentifier, "38400000-8cf0-11bd-b23e-10b96e40000d") << "kept in the save record";
}

TEST_F(ConfigBackendTest, TimezoneOffsetIsInSecondsAsInvariantText) {
    // Device facts hold minutes and the request wants seconds: 180 * 60 gives "10800" and -210 *
    // 60 gives "-12600", with a plain minus sign and no digit grouping.
    for (const auto& [minutes, text] : {std::pair{180, "10800"}, std::pair{-210, "-12600"}}) {
        // Copies the current facts and changes one field, so the rest of the device stays as the
        // fixture set it.
        auto facts = Outside::DeviceFacts::Current();
        facts.StandardUtcOffsetMinutes = minutes;
        Outside::DeviceFacts::Set(facts);
        FetchAndApply();
        EXPECT_EQ(_server->LastRequest<Client::Request_Get_Config>(Server::kGetConfig).timezone_offset(), text);
    }
}

// Everything of a reply is in place when GameConfigFetched is raised, and the steps read each
// other's results: the remote values come first, so the stepback time-out read with override
// sees the remote one.
TEST_F(ConfigBackendTest, AReplyIsAppliedInOrderAndRaisesTheEventOnce) {
    // Each part of this reply has its own check below. The time-out and the excluded networks
    // travel as plain remote values and not in the stepback part, so they reach the stepback
    // record only if the values are stored first.
    _server->SetConfig(Reply(R"pb(
        game {
          values { key: "continue_count" value: "5" }
          values { key: "stepback_ad_timeout" value: "12" }
          values { key: "stepback_exclude_networks" value: "[\"alpha\",\"beta\"]" }
        }
        stepback {
          banner_cpm_thresholds { stepback: 3 cpm: "1.5" }
          interstitial_cpm_thresholds { stepback: 1 cpm: "" }
          rewarded_cpm_thresholds { stepback: 2 cpm: "1,250.5" }
        }
        optin { id: "from-the-reply" }
        gdpr { needs_consent: true }
        thresholds { percentile: "5" value: "0.5" }
        thresholds { percentile: "10" value: "2" }
    )pb"));
    std::vector<std::string> seen;
    // The checks run inside the subscriber, so they see the store as it is at the moment of the
    // event. The same checks after the wait would also accept state that was filled in later.
    auto subscription = Config().GameConfigFetched.Subscribe([&] {
        auto& c = Config();
        seen.push_back("fetched");
        EXPECT_TRUE(c.GameConfigInitialized);
        EXPECT_EQ(c.GetRemoteData().at("continue_count"), "5");
        // Inside the lambda a fatal assertion leaves only the lambda. It still protects the
        // dereference on the next line.
        ASSERT_TRUE(c.CachedMorvekThresholds.has_value());
        EXPECT_EQ(c.CachedMorvekThresholds->size(), 2u);
        ASSERT_TRUE(c.CachedGDPRResponse_Consent.has_value());
        EXPECT_TRUE(c.CachedGDPRResponse_Consent->needs_consent());
        EXPECT_EQ(c.CachedConfig_Stepback.AdTimeout, 12);
    });
    Config().Fetch();
    ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }));
    // Keeps running after the first event, so that a second raise would add another entry and fail
    // the size check.
    RunFor(0.5);
    EXPECT_EQ(seen.size(), 1u);

    const auto& stepback = Config().CachedConfig_Stepback;
    EXPECT_EQ(stepback.ExcludeNetworks, (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_TRUE(stepback.IsUserLat) << "the stand-in device has no advertising id: the record holds the zero id";
    EXPECT_TRUE(stepback.BannerLatRestrictedNetworks.empty()) << "the default list \"[]\"";
    using T = VESTRA::Data::Threshold_Stepback_Config;
    // The entry holds the CPM first and the stepback second, the other way round from the reply:
    // "stepback: 3 cpm: 1.5" becomes {1.5, 3}.
    EXPECT_EQ(stepback.BannerThreshold_CPMs, (std::vector<T>{{1.5, 3}}));
    EXPECT_EQ(stepback.InterstitialThreshold_CPMs, (std::vector<T>{{0.0, 1}})) << "an empty cpm is 0";
    EXPECT_EQ(stepback.RewardedThreshold_CPMs, (std::vector<T>{{1250.5, 2}})) << "invariant: ',' groups digits";
    ASSERT_TRUE(Config().CachedConfig_Optin.has_value()) << "the opt-in popups ride with the reply";
    EXPECT_EQ(Config().CachedConfig_Optin->id(), "from-the-reply");
    // The fallback of -1 tells a saved 0 from a key that was not written.
    EXPECT_EQ(Engine::Prefs::GetInt("VESTRA.Config.LogLevel", -1), 0) << "not forced: level 0, saved";
    EXPECT_EQ(Logger().GetLogLevel(), VESTRA::Core::LogLevel::Error);
    EXPECT_EQ(Config().GetIntValue("stepback_ad_timeout"), 12);
}

TEST_F(ConfigBackendTest, ACpmThatIsNoNumberLeavesTheDefaultStepbackButTheRestApplies) {
    _server->SetConfig(Reply(R"pb(
        game { values { key: "continue_count" value: "4" } }
        stepback {
          banner_cpm_thresholds { stepback: 3 cpm: "1.5" }
          rewarded_cpm_thresholds { stepback: 2 cpm: "cheap" }
          sampled: true
        }
        thresholds { percentile: "5" value: "0.5" }
    )pb"));
    Config().CachedConfig_Stepback.AdTimeout = 99;  // whatever was cached before
    FetchAndApply();
    // The record is taken whole or not at all. The banner threshold of 1.5 was readable, but the
    // rewarded text "cheap" was not, so the default replaces the planted 99 and the good threshold
    // is not kept either.
    EXPECT_EQ(Config().CachedConfig_Stepback, VESTRA::Internal::Config_VESTRA_Game::GetDefaultConfig_Stepback());
    EXPECT_EQ(Config().GetRemoteData().at("continue_count"), "4");
    ASSERT_TRUE(Config().CachedMorvekThresholds.has_value());
    // Thresholds do not depend on the stepback record, so the single one of this reply is still
    // stored.
    EXPECT_EQ(Config().CachedMorvekThresholds->size(), 1u);
    EXPECT_FALSE(Engine::Prefs::HasKey("VESTRA.StepbackSamplingUser")) << "the dropped record saves nothing";
    EXPECT_FALSE(Logged(LogLevel::Warning, "GameConfig fetch failed"));
}

TEST_F(ConfigBackendTest, ASampledReplyMarksTheUserAndAReplyWithoutStepbackCachesTheDefault) {
    _server->SetConfig(Reply(R"pb(stepback { sampled: true })pb"));
    FetchAndApply();
    // This is the mark that the parameterised test above plants by hand; a later fetch reads it to
    // choose the sampling id.
    EXPECT_EQ(Engine::Prefs::GetInt("VESTRA.StepbackSamplingUser", 0), 1);

    _server->SetConfig(Reply(R"pb(game { values { key: "a" value: "1" } })pb"));
    // Planted so that the default has something to overwrite. Without it, a store that ignored the
    // missing part could pass as well.
    Config().CachedConfig_Stepback.AdTimeout = 99;
    // Also planted, for the opposite rule: a missing consent part must leave this value alone,
    // while a missing stepback part resets the record.
    Config().CachedGDPRResponse_Consent.emplace().set_ads_consent(true);
    FetchAndApply();
    EXPECT_EQ(Config().CachedConfig_Stepback, VESTRA::Internal::Config_VESTRA_Game::GetDefaultConfig_Stepback());
    ASSERT_TRUE(Config().CachedGDPRResponse_Consent.has_value()) << "no consent part leaves the cached one";
    EXPECT_TRUE(Config().CachedGDPRResponse_Consent->ads_consent());
}

// In a release build a reply must not raise the SDK's own privileges; a development build obeys.
TEST_F(ConfigBackendTest, ForceLogLevelIsObeyedOnlyInADevelopmentBuild) {
    // One reply serves both halves of the test, so the only thing that differs between them is the
    // privilege switch.
    _server->SetConfig(Reply(R"pb(
        game {
          values { key: "force_log_level" value: "1" }
          values { key: "log_level" value: "3" }
          values { key: "enable_sr_debugger" value: "1" }
        }
        stepback {}
    )pb"));
    // Counts the recorded switches of the console trigger. The journal is not cleared between the
    // halves, so 0 and then 1 means that the second reply made the only switch.
    auto triggerSwitches = [] { return Outside::Journal::Count("DebugConsole", "SetTriggerEnabled"); };

    VESTRA::Internal::Config_VESTRA_Game::SetRemotePrivilegesForTests(false);
    FetchAndApply();
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "[INFO]VESTRA/OnGetGameConfigSuccess: force_log_level and enable_sr_debugger "
                       "are ignored in a release build"));
    // The requested level 3 is passed over and the level falls to 0, which is Error, although the
    // reply was applied in other respects.
    EXPECT_EQ(Logger().GetLogLevel(), VESTRA::Core::LogLevel::Error);
    EXPECT_EQ(Engine::Prefs::GetInt("VESTRA.Config.LogLevel", -1), 0);
    EXPECT_FALSE(Config().CachedConfig_Stepback.EnableLogging);
    EXPECT_EQ(triggerSwitches(), 0u);
    EXPECT_FALSE(Logged(LogLevel::Info, "Enabling SR Debugger"));

    VESTRA::Internal::Config_VESTRA_Game::SetRemotePrivilegesForTests(true);
    // The first reply left the logger at Error. The level is raised again so that debug lines
    // written before the new level is applied are not lost, and the log is cleared so that the
    // first half cannot satisfy the checks.
    Logger().SetLogLevel(VESTRA::Core::LogLevel::Debug);
    _log->Clear();
    FetchAndApply();
    EXPECT_EQ(Logger().GetLogLevel(), VESTRA::Core::LogLevel::Debug);
    // The saved number 3 stands for Debug, matching the logger level checked above.
    EXPECT_EQ(Engine::Prefs::GetInt("VESTRA.Config.LogLevel", -1), 3);
    EXPECT_TRUE(Logged(LogLevel::Info, "[DEBUG]VESTRA/OnGetGameConfigSuccess: You're an admin. How cool is that?"));
    EXPECT_TRUE(Config().CachedConfig_Stepback.EnableLogging);
    EXPECT_TRUE(Logged(LogLevel::Info, "Enabling SR Debugger"));
    EXPECT_EQ(triggerSwitches(), 1u);
    EXPECT_TRUE(Outside::DebugConsole::IsTriggerEnabled());
}

TEST_F(ConfigBackendTest, ASubscriberThatThrowsDoesNotTakeTheErrorPath) {
    _server->SetConfig(Reply(R"pb(game { values { key: "a" value: "1" } })pb"));
    int raised = 0;
    auto thrower = Config().GameConfigFetched.Subscribe([&] {
        // Counted before the throw, so the wait below sees the raise even though the subscriber
        // never returns normally.
        ++raised;
        throw std::runtime_error("subscriber broke");
    });
    Config().Fetch();
    ASSERT_TRUE(RunUntil([&] { return raised > 0; }));
    RunFor(0.5);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Logged(LogLevel::Exception, "subscriber broke"));
    EXPECT_FALSE(Logged(LogLevel::Warning, "GameConfig fetch failed"));
    // The reply has no opt-in part and the error path would have filled one in, so an empty value
    // shows that this path was not taken. Unlike the warning, this does not depend on the log
    // level.
    EXPECT_FALSE(Config().CachedConfig_Optin.has_value());
}

// A reply that cannot be applied takes the error path, and the event is still raised once.
// (Applying a reply sets the SDK's log level, to 0 unless forced: these replies force the debug
// level so that the warnings after that step print.)
constexpr const char* kForcedDebug = R"pb(values { key: "force_log_level" value: "1" }
                                          values { key: "log_level" value: "3" })pb";

TEST_F(ConfigBackendTest, AFailureWhileApplyingTakesTheErrorPathOnce) {
    // Without the privileges the forced level would be ignored, the logger would drop to Error and
    // the expected warning would not be printed.
    VESTRA::Internal::Config_VESTRA_Game::SetRemotePrivilegesForTests(true);
    _server->SetConfig(
        Reply(("game { values { key: \"a\" value: \"1\" } " + std::string(kForcedDebug) + " }").c_str()));
    // Not a number, so the step that reads this check fails in the middle of applying the reply,
    // after the remote values have been stored.
    Outside::RemoteConfig::Test::SetValue("mzt_remote_config_check", "often");
    int raised = 0;
    auto subscription = Config().GameConfigFetched.Subscribe([&] { ++raised; });
    Config().Fetch();
    ASSERT_TRUE(RunUntil([&] { return raised > 0; }));
    RunFor(0.5);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Logged(LogLevel::Warning, "[WARN]VESTRA/OnGetGameConfigError: GameConfig fetch failed"));
    // Filled by the error path, since the reply itself brings no opt-in part.
    ASSERT_TRUE(Config().CachedConfig_Optin.has_value());
    // The error path does not roll back: values stored before the failing step can still be read.
    EXPECT_EQ(Config().GetRemoteData().at("a"), "1") << "what was applied before the failure stays";
}

// Here the check comes as a number inside the reply, so applying it succeeds. A value other than
// 0, such as 7, is only reported.
TEST_F(ConfigBackendTest, ARemoteConfigCheckOtherThanZeroWarns) {
    VESTRA::Internal::Config_VESTRA_Game::SetRemotePrivilegesForTests(true);
    _server->SetConfig(
        Reply(("game { values { key: \"mzt_remote_config_check\" value: \"7\" } " + std::string(kForcedDebug) + " }")
                  .c_str()));
    FetchAndApply();
    EXPECT_TRUE(Logged(LogLevel::Warning, "[WARN]VESTRA/OnGetGameConfigSuccess: FirebaseRemoteConfigCheck: 7"));
}

TEST_F(ConfigBackendTest, AnErrorStatusOrASlowBackendTakesTheErrorPath) {
    // The server answers at once with an error. The helper still returns, because the error path
    // raises the same event.
    _server->SetBehaviour(Server::kGetConfig, {.Status = grpc::Status(grpc::StatusCode::UNAVAILABLE, "maintenance")});
    FetchAndApply();
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "[DEBUG]VESTRA/RequestGameConfigAsync: GameConfig request failed with "
                       "Status(StatusCode=14, Detail=\"maintenance\")"));
    EXPECT_TRUE(Config().CachedConfig_Optin.has_value());

    // A reply held back past the deadline is as good as none; the clock is set back so that
    // 7 s on it pass in a quarter second.
    ResetStore();
    // The failure line is a debug line, so the level is set before the second fetch starts.
    Logger().SetLogLevel(VESTRA::Core::LogLevel::Debug);
    _server->SetBehaviour(Server::kGetConfig, {.Delay = 2s});
    // Leaves 250 ms of real time until the deadline, well short of the 2 s the server holds the
    // reply back.
    SetClockBehind(7s - 250ms);
    FetchAndApply();
    EXPECT_TRUE(Logged(LogLevel::Info, "GameConfig request failed with Status(StatusCode=4"));

    // Held back less than its deadline, the reply is applied.
    ResetStore();
    // Removes the clock that was set back. With it still in place the deadline would fall after
    // 250 ms, before the reply that is held back for 300 ms.
    VESTRA::Core::Clock_Utc::SetSource({});
    _server->SetConfig(Reply(R"pb(game { values { key: "late" value: "yes" } })pb"));
    _server->SetBehaviour(Server::kGetConfig, {.Delay = 300ms});
    FetchAndApply();
    EXPECT_EQ(Config().GetRemoteData().at("late"), "yes");
}

}  // namespace
