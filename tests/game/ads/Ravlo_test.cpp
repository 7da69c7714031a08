/*
 * Exercises the ceiling that Ravlo puts on an ad unit, for banner, interstitial and rewarded ads.
 * A CPM goes into saved history slots; when the format is enabled, that CPM, or one from the
 * history if the load brought no revenue, is multiplied by a step and written to the unit as an
 * extra parameter. The tests feed remote settings and prefs in and read the parameter, the prefs
 * and the log back. A format keeps state between calls, such as whether its first impression is
 * still open, so the order of calls matters.
 */
#include <string>

#include "engine/core/Prefs.h"
#include "engine/outside/RemoteConfig.h"
#include "tests/game/ads/AdStackFixture.h"

namespace {

using VESTRA::Ravlo::Ravlo;
namespace R = VESTRA::Ravlo;
using Outside::AdMediation;

class RavloTest : public AdStackFixture {
protected:
    static void Set(const std::string& key, const std::string& value) {
        Outside::RemoteConfig::Test::SetValue(key, value);
    }
    static std::string Cpm(const std::string& slot, const std::string& format) {
        return "ravlo_" + slot + "_" + format + "_cpm";
    }
    // An empty result means that no ceiling was set on the unit, which the tests for disabled
    // formats rely on.
    static std::optional<std::string> Ceiling(const std::string& unit) {
        return AdMediation::Test::ExtraParameter(unit, "mCv4b");
    }
    // The tests using mode 2 expect the CPM times the step as ceiling. No step is set here, so it
    // is 2 unless a test gives another.
    void EnableInterstitial(const std::string& mode = "2") {
        Set("ravlo_interstitial_enabled", "1");
        Set("ravlo_interstitial_mode", mode);
    }
};

// Revenue of 0.004 per impression is a CPM of 4, and 4 times the default step 2 gives 8. The
// history keeps the CPM itself, not the ceiling.
TEST_F(RavloTest, ExampleRevenueWithStepTwoSetsEight) {
    EnableInterstitial();
    R::Interstitial::SetInterstitialCeiling("unit", static_cast<float>(0.004 * 1000.0));
    EXPECT_EQ(Ceiling("unit"), "8");
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("last_session_last", "interstitial")), 4.0f);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("highest", "interstitial")), 4.0f);
}

// 4 times 2.125 is 8.5. The step is read and the ceiling written with a decimal point, whatever
// the locale.
TEST_F(RavloTest, NumbersInTheParameterUseTheInvariantCulture) {
    EnableInterstitial();
    Set("ravlo_interstitial_step", "2.125");
    R::Interstitial::SetInterstitialCeiling("unit", 4.0f);
    EXPECT_EQ(Ceiling("unit"), "8.5");
}

// A CPM below a tenth of the highest counts as fallen and is replaced by the highest. With a
// highest of 10 the limit is 1, so 0.5 becomes 10 while 1.0 stays.
TEST_F(RavloTest, ResetRuleReplacesAFallenValueWithTheHighest) {
    EnableInterstitial("2");
    Engine::Prefs::SetFloat(Cpm("highest", "interstitial"), 10.0f);
    Engine::Prefs::SetFloat(Cpm("last_session_last", "interstitial"), 0.5f);
    EXPECT_FLOAT_EQ(R::Interstitial::ValidateInterstitialCpm(0.5f), 10.0f);
    EXPECT_FLOAT_EQ(R::Interstitial::ValidateInterstitialCpm(1.0f), 1.0f) << "not below a tenth of 10";
    // A load without revenue records nothing and takes the ceiling from the history.
    R::Interstitial::SetInterstitialCeiling("unit", 0.0f);
    // The last saved 0.5 is replaced by 10 and then doubled. The replacement is not written back,
    // as the next check shows.
    EXPECT_EQ(Ceiling("unit"), "20");
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("last_session_last", "interstitial")), 0.5f);
    // A load without revenue still ends the first impression.
    EXPECT_FALSE(R::Interstitial::Format().IsFirstImpression());
}

TEST_F(RavloTest, FifteenSavedKeysOneSlotRuleEach) {
    // Traces the slots over 3, 5 and 4. The 3 opens the session and stays in first_session_first.
    // The 5 is the highest and the last value before the first impression ends, so
    // last_session_first stops there. The 4 then moves only the two "last" slots.
    R::Interstitial::SetInterstitialCpm(3.0f);
    R::Interstitial::SetInterstitialCeiling("i", 5.0f);  // also ends the first impression
    R::Interstitial::SetInterstitialCpm(4.0f);
    // One value is enough to fill all five slots of a format, which gives 3 times 5 keys in the
    // count below.
    R::Banner::SetBannerCpm(1.0f);
    R::Rewarded::SetRewardedCpm(2.0f);
    int present = 0;
    for (const char* format : {"banner", "interstitial", "rewarded"})
        for (const char* slot :
             {"first_session_first", "first_session_last", "last_session_first", "last_session_last", "highest"})
            present += Engine::Prefs::HasKey(Cpm(slot, format));
    EXPECT_EQ(present, 15);
    // A first session with CPMs 3, 5, 4.
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("first_session_first", "interstitial")), 3.0f);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("first_session_last", "interstitial")), 4.0f);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("highest", "interstitial")), 5.0f);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("last_session_first", "interstitial")), 5.0f)
        << "the last value written while the first impression was open";
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("last_session_last", "interstitial")), 4.0f);
}

// The text has to be a whole number other than 0; "1.5" and "abc" turn the format off instead of
// raising an error.
TEST_F(RavloTest, EnabledOnlyForANonZeroInteger) {
    struct Case {
        const char* value;
        bool enabled;
    };
    for (const Case& c : {Case{"1", true}, Case{"7", true}, Case{"0", false}, Case{"abc", false}, Case{"1.5", false},
                          Case{"-", false}}) {
        Set("ravlo_interstitial_enabled", c.value);
        EXPECT_EQ(R::Interstitial::InterstitialEnabled(), c.enabled) << c.value;
    }
    Outside::RemoteConfig::Test::FailReads("remote config down");
    EXPECT_FALSE(R::Interstitial::InterstitialEnabled()) << "an unreadable setting";
}

// The history is kept even while nothing is enabled, so a format switched on later has CPMs to
// start from. The ceiling stays unset for both formats.
TEST_F(RavloTest, DefaultsRecordTheHistoryAndSetNoCeiling) {
    Engine::LogCapture log;
    R::Interstitial::SetFirstInterstitialCeiling("unit");
    R::Interstitial::SetInterstitialCeiling("unit", 7.0f);
    R::Rewarded::SetRewardedCeiling("unit-r", 7.0f);
    EXPECT_FALSE(Ceiling("unit").has_value());
    EXPECT_FALSE(Ceiling("unit-r").has_value());
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat(Cpm("last_session_last", "interstitial")), 7.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[RAVLO]: Ravlo is disabled for interstitial, returning..."));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "[RAVLO]: Ravlo is disabled for interstitial or has mode: Rescan"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "[RAVLO]: Ravlo is quitting for rewarded because its mode: Rescan"));
}

TEST_F(RavloTest, UnparsableStepIsLoggedOnceAndFallsBackToTwo) {
    EnableInterstitial();
    Set("ravlo_interstitial_step", "abc");
    Engine::LogCapture log;
    R::Interstitial::SetInterstitialCeiling("unit", 3.0f);
    // The second call meets the same bad text and must use the fallback again, 3 times 2, without
    // a second line in the log.
    R::Interstitial::SetInterstitialCeiling("unit", 3.0f);
    EXPECT_EQ(Ceiling("unit"), "6");
    int failures = 0;
    for (const auto& l : log.Lines())
        failures += l.message.find("failed to parse string (abc) into float") != std::string::npos;
    EXPECT_EQ(failures, 1);
}

// White space, sign, decimal point and exponent only: a group separator makes the text unreadable.
TEST_F(RavloTest, StepTextsFollowTheNumberRule) {
    struct Case {
        const char* text;
        const char* ceiling;  // for a CPM of 4
        bool parses;
    };
    for (const Case& c : {Case{" 1.5 ", "6", true}, Case{"+25e-1", "10", true}, Case{"\t3\n", "12", true},
                          Case{"1,5", "8", false}, Case{"1,000", "8", false}, Case{"1.5.0", "8", false}}) {
        // An unreadable step is logged only once, so without this reset the later unreadable cases
        // would find no line of their own.
        R::Interstitial::Format().ResetForTests();
        EnableInterstitial();
        Set("ravlo_interstitial_step", c.text);
        Engine::LogCapture log;
        R::Interstitial::SetInterstitialCeiling("unit", 4.0f);
        // Readable steps give 4 times 1.5, 2.5 and 3. The unreadable ones fall back to 2 and give
        // 8.
        EXPECT_EQ(Ceiling("unit"), c.ceiling) << "'" << c.text << "'";
        EXPECT_EQ(log.Contains(Engine::LogLevel::Info, "failed to parse string (" + std::string(c.text) + ")"),
                  !c.parses)
            << "'" << c.text << "'";
    }
}

// A version other than the supported one overrides the enabled setting, and asking twice must not
// repeat the welcome line.
TEST_F(RavloTest, OtherVersionEnablesNothingAndIsWelcomedOnce) {
    EnableInterstitial();
    Set("ravlo_version", "2");
    Engine::LogCapture log;
    EXPECT_FALSE(R::Interstitial::InterstitialEnabled());
    EXPECT_FALSE(R::Interstitial::InterstitialEnabled());
    int welcomes = 0;
    for (const auto& l : log.Lines()) welcomes += l.message == "[RAVLO]: WELCOME TO RAVLO VERSION: 2";
    EXPECT_EQ(welcomes, 1);
}

TEST_F(RavloTest, FirstCeilingOfALaterSessionUsesStartModeAndStartStep) {
    Engine::Prefs::SetString("VESTRA.AnalyticsUserData", "x");  // not a first session
    Set("ravlo_rewarded_enabled", "1");
    Set("ravlo_rewarded_start_mode", "6");
    // The highest CPM is the only history given. 2.5 times a start step of 3, the default since
    // none is set, makes 7.5.
    Engine::Prefs::SetFloat(Cpm("highest", "rewarded"), 2.5f);
    R::Rewarded::SetFirstRewardedCeiling("unit-r");
    EXPECT_EQ(Ceiling("unit-r"), "7.5");
    // Only before the first load of the process.
    R::Rewarded::SetRewardedCeiling("unit-r", 0.0f);
    AdMediation::Test::SetAdInfo("unit-r", "n", 0.0);
    Engine::LogCapture log;
    R::Rewarded::SetFirstRewardedCeiling("unit-r");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[RAVLO]: Not the first rewarded impression, returning..."));
}

}  // namespace
