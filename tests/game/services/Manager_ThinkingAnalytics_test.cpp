/*
 * Checks the launch, daily entry, quit-time and ad reports of the analytics manager across event
 * analytics, app analytics and attribution. A launch is played as a fixed series of calls followed
 * by frames in which the unawaited launch report finishes. Login counts and dates are kept in the
 * prefs, which survive a restart of the process, while the services' recorded events do not. Tests
 * imitate later days by writing older dates to the prefs, not by moving the clock.
 */
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/Expansion_DateTime.h"
#include "Project/Scripts/Analytics/AnalyticsController.h"
#include "ServicesFixture.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/AppAnalytics.h"
#include "engine/outside/Attribution.h"
#include "engine/outside/EventAnalytics.h"

namespace {

using Vorn::Analytics::AnalyticsController;
using Vorn::AppEvent::Manager_ThinkingAnalytics;

class ManagerThinkingAnalyticsTest : public ServicesFixture {
protected:
    // Creates the manager only when none exists, so repeated calls within one process reach the
    // same object.
    Manager_ThinkingAnalytics& Manager() {
        if (!Manager_ThinkingAnalytics::instance())
            Engine::SceneObject::Create("Manager_ThinkingAnalytics").AddComponent<Manager_ThinkingAnalytics>();
        return *Manager_ThinkingAnalytics::instance();
    }
    // The calls of the loading scene once the settings are ready.
    void Launch() {
        Manager().Init();
        AnalyticsController::Init_Firebase();
        AnalyticsController::Init_ThinkingAnalytics();
        // The launch report runs asynchronously and nobody awaits it; the frames at the end give
        // it time to finish.
        Manager().LogEvent_AppLaunched().Forget();
        Manager().LogEvent_EnterGame();
        Frames(10);
    }
    // Starts over with empty event records but the same prefs, as when a player closes the game
    // and opens it again.
    void Relaunch() {
        StartProcess();
        Launch();
    }
    // Finds the newest event of that name, or null if there is none. The result points into a
    // static copy that the next call replaces, so use or copy it before calling Last again.
    static const Outside::TrackedEvent* Last(const std::string& name) {
        static std::vector<Outside::TrackedEvent> sent;
        sent = Outside::EventAnalytics::Test::SentEvents();
        const auto it = std::find_if(sent.rbegin(), sent.rend(), [&](const auto& e) { return e.Name == name; });
        return it == sent.rend() ? nullptr : &*it;
    }
    static std::vector<std::string> AppNames() {
        std::vector<std::string> names;
        for (const auto& e : Outside::AppAnalytics::Test::LoggedEvents()) names.push_back(e.Name);
        return names;
    }
    static std::vector<std::string> AttributionNames() {
        std::vector<std::string> names;
        for (const auto& e : Outside::Attribution::Test::Events()) names.push_back(e.Name);
        return names;
    }
    // The extra 60 seconds put the date safely past the full day: for 1 day it is one day and one
    // minute ago, which counts as 1 and not as 0.
    static void FirstLaunchDaysAgo(int days) {
        Engine::Prefs::SetString("FirstLoginDateTime", KQ::Expansion::ToEpochSecondsStr(
                                                           KQ::DateTime::UtcNow().AddDays(-days).AddSeconds(-60)));
    }
    // Uses local time, unlike the UTC date above, because the daily entry is judged by calendar
    // day.
    static void LastEntryDaysAgo(int days) {
        Engine::Prefs::SetString("FirstDateTime", KQ::Expansion::ToEpochSecondsStr(KQ::DateTime::Now().AddDays(-days)));
    }
};

// The order of the events is part of the check: register comes before login, and entering the game
// comes last.
TEST_F(ManagerThinkingAnalyticsTest, FirstLaunchRegistersOpensAndEntersOnce) {
    Launch();
    const auto names = EventAnalyticsNames();
    const std::vector<std::string> expected = {"register", "login", "device_activiate", "first_launch", "enter_game"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"login", "firstopen", "player_info"}));
    EXPECT_EQ(AppNames(), (std::vector<std::string>{"login", "firstopen"})) << "no day-count event on day 0";

    const auto* login = Last("login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->EventProperties.Find("first_login")->AsBool(), true);
    // Counts the logins before this one, so it is 0 here although the stored LoginCount below is
    // already 1.
    EXPECT_EQ(login->EventProperties.Find("login_times")->AsInteger(), 0);
    EXPECT_EQ(login->EventProperties.Find("login_days")->AsInteger(), 0);
    // The last attribution event is player_info, as the list of names above has confirmed.
    EXPECT_EQ(Outside::Attribution::Test::Events().back().Attributes.Find("is_payer")->AsBool(), false);
    EXPECT_TRUE(Last("enter_game")->EventProperties.Find("is_daily_first_enter")->AsBool());
    EXPECT_EQ(Engine::Prefs::GetInt("LoginCount"), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("FirstOpenGame"), 1);
    // From the launch report on, every event carries the player's progress.
    EXPECT_TRUE(Last("enter_game")->SuperProperties.Contains("account_id"));
    EXPECT_EQ(Last("enter_game")->SuperProperties.Find("current_level")->AsString(), "1-1");
}

TEST_F(ManagerThinkingAnalyticsTest, SecondLaunchTheSameDayOnlyLogsIn) {
    Launch();
    Relaunch();
    const auto names = EventAnalyticsNames();
    // The register event of the first launch is gone with the old process, so a count of 0 means
    // that this launch sent none.
    EXPECT_EQ(std::count(names.begin(), names.end(), "register"), 0);
    const auto* login = Last("login");
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->EventProperties.Find("first_login")->AsBool());
    EXPECT_EQ(login->EventProperties.Find("login_times")->AsInteger(), 1);
    EXPECT_EQ(login->EventProperties.Find("login_days")->AsInteger(), 0);
    EXPECT_FALSE(Last("enter_game")->EventProperties.Find("is_daily_first_enter")->AsBool());
    // Compared with the first launch, firstopen is missing.
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"login", "player_info"}));
}

TEST_F(ManagerThinkingAnalyticsTest, TheDaysSinceTheFirstLaunchPickTheLoginEvent) {
    struct Case {
        int days;
        const char* event;
    };
    // Days without an event of their own use the nearest lower one: day 6 still sends Login_5day,
    // and day 30 sends Login_7day.
    for (const Case& c : {Case{1, "Login_1day"}, Case{2, "Login_2day"}, Case{3, "Login_3day"}, Case{5, "Login_5day"},
                          Case{6, "Login_5day"}, Case{7, "Login_7day"}, Case{30, "Login_7day"}}) {
        SCOPED_TRACE(c.days);
        StartProcess();
        // Prefs outlive StartProcess, so without this each case would also inherit the login state
        // of the one before.
        Engine::Prefs::DeleteAll();
        FirstLaunchDaysAgo(c.days);
        Launch();
        const auto names = AppNames();
        // The capital L keeps the plain "login" event out of this count. Exactly one day event may
        // go out, whichever it is.
        EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const auto& n) { return n.rfind("Login_", 0) == 0; }),
                  1);
        EXPECT_EQ(std::count(names.begin(), names.end(), c.event), 1);
        // The property holds the true number of days, 30 for the last case, even where the event
        // name stops at 7.
        EXPECT_EQ(Last("login")->EventProperties.Find("login_days")->AsInteger(), c.days);
    }
}

TEST_F(ManagerThinkingAnalyticsTest, OnlyTheFirstEntryOfEachCalendarDayIsTheDailyFirst) {
    Launch();
    // A later day: its first entry is the daily first, its second is not.
    LastEntryDaysAgo(1);
    // This entry also stores today as the last entry date, which is why the next one is no longer
    // the daily first.
    Manager().LogEvent_EnterGame();
    EXPECT_TRUE(Last("enter_game")->EventProperties.Find("is_daily_first_enter")->AsBool());
    Manager().LogEvent_EnterGame();
    EXPECT_FALSE(Last("enter_game")->EventProperties.Find("is_daily_first_enter")->AsBool());
}

TEST_F(ManagerThinkingAnalyticsTest, AnUnreadableSavedDateIsReportedAndKept) {
    Engine::Prefs::SetString("FirstLoginDateTime", "not a date");
    Launch();
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "\"FirstLoginDateTime\" is no date-time"));
    // The bad text is not overwritten with a new date, so the saved value stays as it was found.
    EXPECT_EQ(Engine::Prefs::GetString("FirstLoginDateTime"), "not a date");
    EXPECT_EQ(Engine::Prefs::GetInt("LoginCount"), 1) << "the launch report still ran to its end";
}

TEST_F(ManagerThinkingAnalyticsTest, QuitTimeReportsAddOnlyThePlayTimeSinceTheLastOne) {
    Launch();
    const auto played = [] {
        return Outside::EventAnalytics::Test::UserProperties().Find("total_play_time")->AsInteger();
    };
    const auto first = played();
    // Pausing triggers the quit-time report. Resuming right away lets the next pause report only
    // what was played after this one.
    _runtime->SetPaused(true);
    _runtime->SetPaused(false);
    const auto afterFirstPause = played();
    // 1800 frames are 30 seconds of play at 60 frames a second.
    Frames(30 * 60);
    _runtime->SetPaused(true);
    // The total is kept in whole seconds, so the difference may be off by one.
    EXPECT_NEAR(static_cast<double>(played() - afterFirstPause), 30.0, 1.0);
    EXPECT_GE(afterFirstPause, first);
    EXPECT_EQ(Outside::EventAnalytics::Test::UserProperties().Find("current_level")->AsString(), "1-1");
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Info, "打点：OnQuit"));
}

// The launch report is never started here, so a pause must not write any play time.
TEST_F(ManagerThinkingAnalyticsTest, QuitTimeReportWaitsForTheLaunchReport) {
    Manager().Init();
    AnalyticsController::Init_ThinkingAnalytics();
    Frames(2);
    _runtime->SetPaused(true);
    EXPECT_FALSE(Outside::EventAnalytics::Test::UserProperties().Contains("total_play_time"));
}

// Starting an ad sends an event but does not count. Each completed one does, whatever its type, so
// a rewarded ad and an interstitial make 2.
TEST_F(ManagerThinkingAnalyticsTest, AdReportsCountCompletedAds) {
    Launch();
    Manager().Started_On_Ad("level_replay");
    Manager().Rewarded_On_Ad("level_replay", "Rewarded");
    Manager().Rewarded_On_Ad("LevelWin", "Interstitial");
    EXPECT_EQ(Last("advertisement")->EventProperties.Find("ads_position")->AsString(), "level_replay");
    EXPECT_EQ(Last("complete_ad")->EventProperties.Find("ads_type")->AsString(), "Interstitial");
    EXPECT_EQ(Outside::EventAnalytics::Test::UserProperties().Find("total_ad_num")->AsInteger(), 2);
}

}  // namespace
