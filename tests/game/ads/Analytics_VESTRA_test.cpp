/*
 * Tests when a play session starts, splits and is reported, and which values the analytics object
 * keeps between events. Two paths can split a session after 1800 foreground seconds: a routine
 * that checks every 5 seconds of game time, and the app going into the background. The tests
 * therefore move wall time, frames and the time scale separately to decide which path acts. The
 * object has to be fetched once per launch before there is anything to observe.
 */
#include <cmath>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Analytics/Parameters_Static_Game_Event.h"
#include "tests/game/ads/AdStackFixture.h"

namespace {

using VESTRA::Analytics::Analytics_VESTRA;

class Sessions : public AdStackFixture {
protected:
    // The first call in a launch creates the object and with it the opening events; later calls
    // give the same running session.
    Analytics_VESTRA& Start() {
        auto* analytics = Analytics_VESTRA::Instance();
        EXPECT_NE(analytics, nullptr);
        return *analytics;
    }
    int SessionNumber() { return Vorn::Data::Manager_Save::Instance()->UserData().AmountSession; }
    // Seconds reported by the newest session_disrupt, or -1 if there is none, which no real
    // duration can be mistaken for.
    float LastDisrupt() {
        auto disrupts = Events("session_disrupt");
        return disrupts.empty() ? -1.0f : std::stof(disrupts.back().Data("time_spent"));
    }
};

TEST_F(Sessions, CreationBuildsFirstOpenThenSessionStartWithTheNumberUnchanged) {
    auto& analytics = Start();
    ASSERT_EQ(EventTypes(), (std::vector<std::string>{"first_open", "session_start"}));
    const auto start = Events("session_start").front();
    EXPECT_EQ(start.Data("session_number"), "1");
    EXPECT_EQ(start.Data("session_id"), std::to_string(analytics.GetSessionId()));
    EXPECT_EQ(Engine::Prefs::GetString("VESTRA.AppVersion"), "1.0.0");

    // Every later launch is a first session too (nothing writes the marker); a new version is an update.
    Engine::Prefs::SetString("VESTRA.AppVersion", "0.9.0");
    StartOnSameData();
    // The first launch's events are still in the list and would mix with those of the second.
    events.clear();
    Start();
    EXPECT_EQ(EventTypes(), (std::vector<std::string>{"app_update", "first_open", "session_start"}));
    EXPECT_EQ(Events("app_update").front().Data("from"), "0.9.0");
    EXPECT_EQ(Events("app_update").front().Data("to"), "1.0.0");
}

TEST_F(Sessions, RoutineSplitsWithinFiveSecondsOfGameTimeAfter1800ForegroundSeconds) {
    auto& analytics = Start();
    const auto firstId = analytics.GetSessionId();
    // Still 5 s short of the limit. The 10 s below lead to 1805 s, which leaves room for one full
    // check interval after 1800.
    Advance(1795.0);
    EXPECT_EQ(SessionNumber(), 1);
    EXPECT_TRUE(Events("session_disrupt").empty());
    Advance(10.0);
    EXPECT_EQ(SessionNumber(), 2);
    EXPECT_NE(analytics.GetSessionId(), firstId);
    ASSERT_EQ(Events("session_disrupt").size(), 1u);
    // The reported time may be off by one check interval, as the split happens at a check and not
    // at 1800 exactly.
    EXPECT_NEAR(LastDisrupt(), 1800.0f, 5.0f);
    EXPECT_TRUE(Events("session_start").size() == 1) << "a split builds no session_start";
}

TEST_F(Sessions, RoutineDoesNotAdvanceWhileGameTimeIsFrozen) {
    Start();
    // Frames and wall clock keep running at scale 0, but the routine waits in game time. So 1900 s
    // pass unnoticed, and 6 s of normal time are enough for the next check.
    Engine::Time::SetTimeScale(0.0);
    Advance(1900.0);
    EXPECT_EQ(SessionNumber(), 1);
    Engine::Time::SetTimeScale(1.0);
    Advance(6.0);
    EXPECT_EQ(SessionNumber(), 2);
}

TEST_F(Sessions, PauseReportsTheForegroundSecondsAndSplitsOnlyAfter1800) {
    Start();
    Advance(100.0);
    runtime->SetPaused(true);
    EXPECT_NEAR(LastDisrupt(), 100.0f, 1.0f);
    EXPECT_EQ(SessionNumber(), 1);
    runtime->SetPaused(false);

    // The foreground count began anew at the resume: the report below is 1798 + 10 = 1808 s,
    // without the 100 s before the first pause.
    Start();
    // The routine checks every 5 s, so stay short of the split, then pause past it in one step.
    Advance(1798.0);
    EXPECT_EQ(SessionNumber(), 1);
    Engine::Time::SetTimeScale(0.0);  // the routine may not find it first
    Advance(10.0);
    runtime->SetPaused(true);
    EXPECT_EQ(SessionNumber(), 2);
    EXPECT_NEAR(LastDisrupt(), 1808.0f, 2.0f);
}

TEST_F(Sessions, BackgroundTimeIsLeftOutOfForegroundTime) {
    auto& analytics = Start();
    Advance(50.0);
    runtime->SetPaused(true);
    Advance(30.0);  // in the background: the clocks move on
    runtime->SetPaused(false);
    EXPECT_EQ(analytics.SessionCounter().TimeSpentInBackground(), 30);
    Advance(20.0);
    runtime->SetPaused(true);
    // Each report covers the time since the last resume, so neither the 30 s away nor the 50 s
    // before them are in it.
    EXPECT_NEAR(LastDisrupt(), 20.0f, 1.0f) << "the 30 s away are not foreground";
}

TEST_F(Sessions, ResumeWithoutAnEarlierPauseAddsNoBackgroundTime) {
    auto& analytics = Start();
    Advance(10.0);
    // Called directly, with no pause time stored. The background time must stay 0 and not be
    // measured from an empty start.
    analytics.ApplicationWillEnterForeground();
    EXPECT_EQ(analytics.SessionCounter().TimeSpentInBackground(), 0);
}

TEST_F(Sessions, AllZeroAdvertisingIdSetsLatForGood) {
    auto& analytics = Start();
    analytics.SetAdvertisingIdentifier(VESTRA::Core::VESTRA::ZeroAdvertisingId);
    EXPECT_TRUE(analytics.IsLAT);
    // A later ordinary id is saved in the user data but does not clear the flag.
    analytics.SetAdvertisingIdentifier("38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_TRUE(analytics.IsLAT);
    EXPECT_EQ(Vorn::Data::Manager_Save::Instance()->UserData().AdvertisingIdentifier,
              "38400000-8cf0-11bd-b23e-10b96e40000d");
}

TEST_F(Sessions, MissedInterstitialCountGrowsUntilTheNextLoad) {
    auto& analytics = Start();
    analytics.OnImpressionRequested(VESTRA::Ads::AdUnitType::Interstitial);
    analytics.OnImpressionRequested(VESTRA::Ads::AdUnitType::Interstitial);
    EXPECT_EQ(analytics.SessionMissedInterCount, 2);
    analytics.LogAdStatistics(VESTRA::Ads::AdUnitType::Interstitial, 0.5, Outside::AdInfo{});
    // The ad_load event carries the count first and only then is it set to 0, so the two missed
    // requests are reported once.
    EXPECT_EQ(Events("ad_load").back().Data("missed_count"), "2");
    EXPECT_EQ(analytics.SessionMissedInterCount, 0);
}

TEST_F(Sessions, LowFrameRateWithoutALevelOnlyWritesTheDebugLine) {
    VESTRA::Internal::Config_VESTRA_Game::Instance().GetRemoteData()["low_fps_threshold"] = "30";
    Start();
    Engine::LogCapture log;
    Advance(6.0);  // 60 fps: nothing
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Detected low performance indication"));
    // At scale 3 a frame of 1/60 s counts as 0.05 s, which is 20 fps and below the threshold of
    // 30.
    Engine::Time::SetTimeScale(3.0);  // scaled frames of 0.05 s: 20 fps
    Advance(6.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[DEBUG]VESTRA/Tick: Detected low performance indication"));
    EXPECT_TRUE(Events("low_performance").empty()) << "no level was named";
}

TEST(Parameters_Static_Game_Event, FrameOfNoLengthKeepsTheLastRate) {
    VESTRA::Analytics::Parameters_Static_Game_Event::SampleFrame(1.0 / 50.0);
    EXPECT_FLOAT_EQ(VESTRA::Analytics::Parameters_Static_Game_Event::AvgFps, 50.0f);
    // One divided by a zero length would be infinite, so such a frame is skipped and 50 stays.
    VESTRA::Analytics::Parameters_Static_Game_Event::SampleFrame(0.0);
    EXPECT_TRUE(std::isfinite(VESTRA::Analytics::Parameters_Static_Game_Event::AvgFps));
    EXPECT_FLOAT_EQ(VESTRA::Analytics::Parameters_Static_Game_Event::AvgFps, 50.0f);
}

}  // namespace
