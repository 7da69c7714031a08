/*
 * Checks how the settings store looks up a value: data from the backend comes first, then the
 * built-in defaults, and a key found in neither gives a warning and a fallback. Reads with an
 * override ask the remote configuration service before either of them. The store is a single
 * shared instance, so the fixture resets the outside services, initialises the store and clears
 * its remote data around each test. The tests plant texts directly in the remote data or in the
 * service and then compare typed reads and the lines they log.
 */
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/outside/Outside.h"
#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Core/Log.h"

namespace {

using VESTRA::Internal::Config_VESTRA_Game;

class ConfigVestraGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Outside::ResetAll();
        // Set to Debug so that the warnings the tests count are printed; the level is put back to
        // Error in TearDown.
        VESTRA::Core::Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Debug);
        Config().Init();
    }
    void TearDown() override {
        // The store outlives the test, and a remote value left behind would win over the default
        // in the next one.
        Config().GetRemoteData().clear();
        Outside::ResetAll();
        VESTRA::Core::Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Error);
    }
    static Config_VESTRA_Game& Config() { return Config_VESTRA_Game::Instance(); }
};

TEST_F(ConfigVestraGameTest, DefaultsTableHasEveryKeyOnce) {
    // A set keeps a repeated key once, so a row that repeats another key in place of its own
    // brings the count below 71.
    std::set<std::string> keys;
    for (const auto& [key, value] : VESTRA::Internal::Defaults_Global_Config) keys.insert(std::string(key));
    EXPECT_EQ(keys.size(), 71u);
    EXPECT_EQ(Config().GetValue("rate_us_title_text"), "Like the game?");
    EXPECT_EQ(Config().GetValue("ad_interval_days_config"), "[30]");
    EXPECT_EQ(Config().GetValue("ravlo_interstitial_reset_step"), "0.1");
    EXPECT_EQ(Config().GetValue(Config_VESTRA_Game::Keys_Global_Config::Config_OptinIDExisting), "");
    EXPECT_STREQ(Config_VESTRA_Game::FirebaseRemoteConfigKeys_Global_Config::Config_StepbackId, "sb");
    EXPECT_STREQ(Config_VESTRA_Game::FirebaseRemoteConfigKeys_Global_Config::InterstitialIntervalSeconds,
                 "mzt_interstitial_interval_seconds");
}

// SetUp has already initialised the store with its defaults, so one more call is refused with an
// exception and does not overwrite them.
TEST_F(ConfigVestraGameTest, AddingTheDefaultsTwiceFails) { EXPECT_THROW(Config().AddDefaults(), std::logic_error); }

TEST_F(ConfigVestraGameTest, MissingKeyWarnsOnceAndTypedReadsGiveTheirFallbacks) {
    Engine::LogCapture log;
    EXPECT_EQ(Config().GetValue("no_such_key"), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "[WARN]VESTRA/GetValue: Requested key no_such_key was neither in Remote or defaults"));
    // Starts the count afresh for the three typed reads that follow.
    log.Clear();
    EXPECT_EQ(Config().GetIntValue("no_such_key"), -1);
    EXPECT_FALSE(Config().GetBoolValue("no_such_key"));
    EXPECT_EQ(Config().GetDoubleValue("no_such_key"), -1);
    // A missing key goes straight to the fallback. If the typed reads also tried to parse a
    // number, there would be further lines here.
    EXPECT_EQ(log.Lines().size(), 3u) << "one warning per read, nothing more";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);
}

TEST_F(ConfigVestraGameTest, TypedReadsOfStoredTexts) {
    auto& remote = Config().GetRemoteData();
    // Only the number 1 reads as true, with spaces around it allowed: "2" is a valid number but
    // gives false, and "true" is no number at all.
    remote["one"] = "1";
    remote["spaced_one"] = " 1 ";
    remote["zero"] = "0";
    remote["two"] = "2";
    remote["word"] = "true";
    remote["empty"] = "";
    Engine::LogCapture log;
    EXPECT_TRUE(Config().GetBoolValue("one"));
    EXPECT_TRUE(Config().GetBoolValue("spaced_one"));
    EXPECT_FALSE(Config().GetBoolValue("zero"));
    EXPECT_FALSE(Config().GetBoolValue("two"));
    EXPECT_FALSE(Config().GetBoolValue("empty"));
    EXPECT_TRUE(log.Lines().empty()) << "no line for numbers and the empty text";
    EXPECT_FALSE(Config().GetBoolValue("word"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1) << "a text that is no number is logged";

    EXPECT_EQ(Config().GetIntValue("rate_us_show_level"), -1);
    log.Clear();
    // The default is "0.1", which is not a whole number: the integer read logs an exception and
    // gives -1, while the float read of the same key succeeds.
    EXPECT_EQ(Config().GetIntValue("ravlo_banner_reset_step"), -1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
    EXPECT_FLOAT_EQ(Config().GetFloatValue("ravlo_banner_reset_step"), 0.1f);
    EXPECT_EQ(Config().GetIntValue("interstitial_interval_seconds"), 30);
    remote["interstitial_interval_seconds"] = "45";
    EXPECT_EQ(Config().GetIntValue("interstitial_interval_seconds"), 45) << "remote data comes first";
}

TEST_F(ConfigVestraGameTest, OverridesComeFromTheRemoteConfigurationService) {
    using Keys = Config_VESTRA_Game::Keys_Global_Config;
    using Overrides = Config_VESTRA_Game::FirebaseRemoteConfigKeys_Global_Config;
    EXPECT_EQ(
        Config().GetIntValueWithOverride(Keys::InterstitialIntervalSeconds, Overrides::InterstitialIntervalSeconds),
        30);
    // Uses the key without its prefix, which the override read does not look at, so the default of
    // 30 must still come back.
    Outside::RemoteConfig::Test::SetValue("interstitial_interval_seconds", "90");
    EXPECT_EQ(
        Config().GetIntValueWithOverride(Keys::InterstitialIntervalSeconds, Overrides::InterstitialIntervalSeconds), 30)
        << "the override key is the prefixed one";
    Outside::RemoteConfig::Test::SetValue("mzt_interstitial_interval_seconds", "");
    EXPECT_EQ(
        Config().GetIntValueWithOverride(Keys::InterstitialIntervalSeconds, Overrides::InterstitialIntervalSeconds), 30)
        << "an empty override leaves the own key";
    Outside::RemoteConfig::Test::SetValue("mzt_interstitial_interval_seconds", "90");
    EXPECT_EQ(
        Config().GetIntValueWithOverride(Keys::InterstitialIntervalSeconds, Overrides::InterstitialIntervalSeconds),
        90);
    EXPECT_EQ(Config().GetStringValueWithOverride("rate_us_text", "rate_us_text"), "Please rate us");
    Outside::RemoteConfig::Test::SetValue("optin_where", "x");
    // A bad number in an override throws to the caller, unlike GetIntValue, which logs the problem
    // and returns -1.
    EXPECT_THROW(Config().GetIntValueWithOverride("optin_where", "optin_where"), std::invalid_argument);
    // The override of 90 is still set, but reads of the service now fail. That counts as having no
    // override, so the store's own 30 is used and no exception gets out.
    Outside::RemoteConfig::Test::FailReads("offline");
    EXPECT_FALSE(Config().HasOverride("mzt_interstitial_interval_seconds"));
    EXPECT_EQ(
        Config().GetIntValueWithOverride(Keys::InterstitialIntervalSeconds, Overrides::InterstitialIntervalSeconds),
        30);
}

TEST_F(ConfigVestraGameTest, StepbackOverrideIsAnyNumberButMinusOne) {
    struct Case {
        const char* value;
        bool expected;
    };
    // Checked before the loop, while the key has not been set at all.
    EXPECT_FALSE(Config().HasStepbackRemoteConfigOverride()) << "missing";
    // The value has to parse as a number and differ from -1. "0" therefore is an override, while
    // "abc" is treated like a missing one.
    for (const Case& c : {Case{"", false}, Case{"-1", false}, Case{"abc", false}, Case{"0", true}, Case{"99", true}}) {
        Outside::RemoteConfig::Test::SetValue("sb", c.value);
        EXPECT_EQ(Config().HasStepbackRemoteConfigOverride(), c.expected) << "'" << c.value << "'";
    }
}

TEST_F(ConfigVestraGameTest, QuitCancelsTheBackendWork) {
    // Taken before the quit and asked again after it, so the test shows that tokens already handed
    // out to running work see the cancellation.
    auto token = Config().CancellationToken();
    EXPECT_FALSE(token.IsCancellationRequested());
    Config().OnApplicationQuit();
    EXPECT_TRUE(token.IsCancellationRequested());
    ASSERT_NE(Config().CircuitBreaker(), nullptr);
}

}  // namespace
