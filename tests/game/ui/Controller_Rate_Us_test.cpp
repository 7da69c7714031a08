/*
 * Checks when the player is asked for a rating and what each answer leaves behind. OnGameOver
 * counts the game and passes a row of gates before it shows the panel or starts a store review;
 * the panel's handlers then lead back to the controller, which writes preferences and logs a
 * "rate_us" event. The clock and the review are replaced by fixture members, so a test sets the
 * time by assigning `now` and counts reviews in `reviews`. NewRun stands for a restart: what the
 * controller remembers about the run is lost, the preferences stay.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/DateTime.h"
#include "Project/Scripts/Controllers/Controller_Rate_Us.h"
#include "Settings_Fixture.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"

namespace {

using Vorn::Controllers::Controller_Rate_Us;
using Vorn::Controllers::Sources_Rate_Us;

/// A June 2025 day and time, UTC, in ticks.
std::int64_t At(int day, int hour, int minute) {
    return KQ::DateTime(2025, 6, day, hour, minute, 0, 0, KQ::DateTimeKind::Utc).Ticks();
}

class Controller_Rate_Us_test : public Settings_Fixture {
public:  // the cases' lambdas reach in
    void SetUp() override {
        Settings_Fixture::SetUp();
        BuildScreens();
    }
    void TearDown() override {
        // The controller is built over *rateUs, so it goes before the base class tears down.
        controller.reset();
        Settings_Fixture::TearDown();
    }
    /// A run of the application: a new controller over the same preferences.
    Controller_Rate_Us& NewRun() {
        // Destroys the old controller before the new one is constructed. The assignment below
        // would otherwise build the new one first, and for that moment two controllers would be
        // attached to the same panel.
        controller.reset();
        Sources_Rate_Us sources;
        // Captures the fixture and reads `now` at each call, so a test can move the clock after
        // the controller exists.
        sources.NowTicks = [this] { return now; };
        sources.StartReview = [this] { ++reviews; };
        controller = std::make_unique<Controller_Rate_Us>(*rateUs, std::move(sources));
        return *controller;
    }
    bool PanelShown() const { return rateUs->GetSceneObject().ActiveSelf(); }
    int Showed() const { return Engine::Prefs::GetInt(Controller_Rate_Us::RateUsShowedKey, 0); }
    /// The "show_reason" and "rate_result" of each "rate_us" event.
    std::vector<std::string> RateUsEvents() {
        // Cuts each value out of the logged text. For "rate_result : 0" the name has 11
        // characters, so the value starts 14 after the match and runs to the end of its line. A
        // field that isn't there gives an empty string.
        Frames(1);
        std::vector<std::string> out;
        for (const auto& entry : EventLogEntries("rate_us")) {
            auto value = [&](const std::string& name) {
                const auto at = entry.find(name + " : ");
                if (at == std::string::npos) return std::string();
                const auto from = at + name.size() + 3;
                // On the last line find returns npos; the count is then huge and substr stops at
                // the end of the text.
                return entry.substr(from, entry.find('\n', from) - from);
            };
            out.push_back(value("show_reason") + " | " + value("rate_result"));
        }
        return out;
    }

    std::int64_t now = At(1, 10, 0);
    int reviews = 0;
    std::unique_ptr<Controller_Rate_Us> controller;
};

TEST_F(Controller_Rate_Us_test, EachOfTheSevenGatesRefusesOnItsOwn) {
    // Thresholds of one session and two games: a run's second game asks, unless a gate is closed.
    struct Case {
        const char* gate;
        // Closes one gate between the run's first and second game, while the others stay open.
        std::function<void(Controller_Rate_Us_test&)> close;
        bool shows = false;
    };
    const std::vector<Case> cases = {
        {"all open", [](auto&) {}, true},
        {"1 blocked by the settings",
         [](auto&) {
             // The settings change after the controller was made and still count, so they are read
             // when a game ends.
             Settings({{"rate_us_show_session", "1"}, {"rate_us_show_level", "2"}, {"rate_us_block", "true"}});
         }},
        {"2 asked in this run already",
         [](auto& t) {
             // Lowers the threshold so that this game asks, then restores it. The game that
             // follows is the run's third and meets the threshold of two, which leaves the earlier
             // prompt as the reason for refusing.
             Settings({{"rate_us_show_session", "1"}, {"rate_us_show_level", "1"}});
             t.controller->OnGameOver(true);
             // Inside a lambda a failed ASSERT leaves only the lambda; the test itself goes on.
             ASSERT_TRUE(t.PanelShown());
             Settings({{"rate_us_show_session", "1"}, {"rate_us_show_level", "2"}});
         }},
        {"3 five stars given", [](auto&) { Engine::Prefs::SetInt("player_send_rate", 1); }},
        {"4 asked three times", [](auto&) { Engine::Prefs::SetInt("rate_us_showed", 3); }},
        {"5 closed an hour ago",
         [](auto& t) {
             // One hour before the test's clock, well inside the 24-hour wait.
             Engine::Prefs::SetString("last_rate_us_time", std::to_string(t.now - KQ::TimeSpan::TicksPerHour));
         }},
        {"6 too few sessions",
         [](auto&) {
             // TryIncrementSession has brought the count to 1, one short of the 2 asked for here.
             Settings({{"rate_us_show_session", "2"}, {"rate_us_show_level", "2"}});
         }},
        {"7 too few games",
         [](auto&) {
             // The second game brings the count to 2, below 3.
             Settings({{"rate_us_show_session", "1"}, {"rate_us_show_level", "3"}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gate);
        // Preferences and the panel are shared by the cases, so both are reset; a saved prompt
        // count or a panel left open would decide the next case.
        Engine::Prefs::DeleteAll();
        Settings({{"rate_us_show_session", "1"}, {"rate_us_show_level", "2"}});
        rateUs->Hide();
        auto& rate = NewRun();
        rate.TryIncrementSession();
        rate.OnGameOver(true);
        // Shows that the second game is what triggers the prompt, so a refusal after it comes from
        // the gate just closed.
        ASSERT_FALSE(PanelShown()) << "one game is not enough";
        c.close(*this);
        rateUs->Hide();
        // Taken after the gate is closed, because two cases change the count themselves: gate 2
        // leaves it at 1 and gate 4 at 3.
        const int showed = Showed();
        reviews = 0;
        rate.OnGameOver(true);
        EXPECT_EQ(PanelShown(), c.shows);
        EXPECT_EQ(Showed(), showed + (c.shows ? 1 : 0));
        EXPECT_EQ(reviews, 0);
    }
}

TEST_F(Controller_Rate_Us_test, A24HourWaitAfterAClose) {
    struct Case {
        const char* savedClose;  // "" for a value that is no tick count
        std::int64_t gameAt;
        bool shows;
    };
    // The array keeps pointers into this string, so it has to outlive the loop.
    const std::string closedAt10 = std::to_string(At(1, 10, 0));
    // The wait is elapsed time and its end is inclusive: 23 hours 59 minutes refuses, exactly 24
    // hours asks. 5 June 08:00 asks although its hour is below 10, since 94 hours have passed. A
    // value that can't be read as ticks counts as no earlier close.
    const std::vector<Case> cases = {
        {closedAt10.c_str(), At(2, 9, 59), false},  {closedAt10.c_str(), At(2, 10, 0), true},
        {closedAt10.c_str(), At(1, 10, 30), false}, {closedAt10.c_str(), At(5, 8, 0), true},
        {"not a time", At(1, 10, 1), true},         {"", At(1, 10, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.savedClose) + " then a game at " + std::to_string(c.gameAt));
        Engine::Prefs::DeleteAll();
        Engine::Prefs::SetString(Controller_Rate_Us::RateUsLastTimeKey, c.savedClose);
        rateUs->Hide();
        now = c.gameAt;
        // With the fixture's own settings the first game of a run is enough to ask, even a lost
        // one.
        NewRun().OnGameOver(false);
        EXPECT_EQ(PanelShown(), c.shows);
    }
}

TEST_F(Controller_Rate_Us_test, ClosingSavesTheTimeLogsResultZeroAndWaitsADay) {
    auto& rate = NewRun();
    rate.OnGameOver(true);
    ASSERT_TRUE(PanelShown());
    now = At(1, 10, 0);
    rateUs->OnCloseClickHandler();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Engine::Prefs::GetString(Controller_Rate_Us::RateUsLastTimeKey, ""), std::to_string(now));
    EXPECT_TRUE(Flushed());
    EXPECT_EQ(RateUsEvents(), std::vector<std::string>{"Levels played count 1, need calculate only win: False | 0"});
    // One minute short of a day. A new run is used so that the limit of one prompt per run can't
    // be what refuses.
    now = At(2, 9, 59);
    NewRun().OnGameOver(true);
    EXPECT_FALSE(PanelShown());
}

TEST_F(Controller_Rate_Us_test, TheSessionCountGrowsOncePerRunToOneAboveTheThreshold) {
    Settings({{"rate_us_show_session", "2"}});
    std::vector<int> counts;
    for (int run = 0; run < 5; ++run) {
        auto& rate = NewRun();
        rate.TryIncrementSession();
        // Must change nothing. If each call counted, the first run would already store 2.
        rate.TryIncrementSession();  // a second game of the run
        counts.push_back(Engine::Prefs::GetInt(Controller_Rate_Us::SessionCountKey, -1));
        EXPECT_TRUE(Flushed());
    }
    // With a threshold of 2 the count stops at 3, so later runs no longer change it.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 3, 3}));
}

TEST_F(Controller_Rate_Us_test, RatingWithStars) {
    struct Case {
        int starClicked;  // -1: none chosen
        int result;
        bool review;
    };
    // OnStarClicked takes a zero-based index, so the result is the index plus one: star 4 gives 5.
    // Five is the one result here that starts a review.
    for (const Case& c : {Case{4, 5, true}, Case{3, 4, false}, Case{0, 1, false}, Case{-1, 0, false}}) {
        SCOPED_TRACE(c.result);
        // The controller must go before StartProcess, because it is built over the panel that this
        // ends.
        controller.reset();  // its panel goes with this process
        StartProcess();      // a panel whose stars were never chosen
        Engine::Prefs::DeleteAll();
        BuildScreens();
        reviews = 0;
        auto& rate = NewRun();
        rate.OnGameOver(true);
        ASSERT_TRUE(PanelShown());
        if (c.starClicked >= 0) rateUs->OnStarClicked(c.starClicked);
        EXPECT_EQ(rateUs->CurrentStarsCount(), c.result);
        rateUs->OnRateClickedHandler();
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(reviews, c.review ? 1 : 0);
        EXPECT_EQ(Engine::Prefs::HasKey(Controller_Rate_Us::IsPlayerSendRateKey), c.review);
        // Rating saves no closing time, so the 24-hour wait doesn't start; the run one minute
        // later depends on that.
        EXPECT_FALSE(Engine::Prefs::HasKey(Controller_Rate_Us::RateUsLastTimeKey));
        EXPECT_TRUE(Flushed());
        EXPECT_EQ(RateUsEvents(), std::vector<std::string>{"Levels played count 1, need calculate only win: False | " +
                                                           std::to_string(c.result)});
        // Five stars: never again; fewer: the next run may ask, within the day too.
        now += 60 * KQ::TimeSpan::TicksPerSecond;
        NewRun().OnGameOver(true);
        EXPECT_EQ(PanelShown(), !c.review);
    }
}

TEST_F(Controller_Rate_Us_test, TheThirdStarLightsOneToThree) {
    // Index 2 is the third star; it and those before it turn red, which makes a count of three.
    rateUs->OnStarClicked(2);
    std::vector<std::string> looks;
    for (const auto& star : rateUs->_stars) looks.push_back(star->SpriteName());
    EXPECT_EQ(looks, (std::vector<std::string>{"RedStar", "RedStar", "RedStar", "StarGray", "StarGray"}));
    EXPECT_EQ(rateUs->CurrentStarsCount(), 3);
}

TEST_F(Controller_Rate_Us_test, CountedGamesAndTheShowReason) {
    struct Case {
        const char* onlyWins;
        std::vector<bool> games;
        int counted;
        const char* reason;
    };
    for (const Case& c :
         {Case{"false", {false, true, false}, 3, "Levels played count 3, need calculate only win: False"},
          Case{"true", {false, false, true}, 1, "Levels played count 1, need calculate only win: True"}}) {
        SCOPED_TRACE(c.onlyWins);
        Engine::Prefs::DeleteAll();
        rateUs->Hide();
        // Nine games are needed and three are played, so the panel stays away and the counting can
        // be seen alone.
        Settings({{"rate_us_counting_only_success_levels", c.onlyWins}, {"rate_us_show_level", "9"}});
        auto& rate = NewRun();
        for (bool won : c.games) rate.OnGameOver(won);
        EXPECT_EQ(rate.LevelPlayedCount(), c.counted);
        EXPECT_EQ(rate.ShowReason(), c.reason);
        EXPECT_FALSE(PanelShown());
    }
    // Only wins counted, two needed: two losses and a win ask nothing.
    Settings({{"rate_us_counting_only_success_levels", "true"}, {"rate_us_show_level", "2"}});
    // A new controller starts its game count at zero, so the games of the loop above don't add to
    // this one.
    auto& rate = NewRun();
    for (bool won : {false, false, true}) rate.OnGameOver(won);
    EXPECT_EQ(rate.LevelPlayedCount(), 1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(Controller_Rate_Us_test, TheStoreReviewInsteadOfThePanelStillCountsAPrompt) {
    Settings({{"rate_us_type", "1"}});
    NewRun().OnGameOver(true);
    EXPECT_EQ(reviews, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Showed(), 1);
    EXPECT_TRUE(Flushed());
    // At most three prompts, ever.
    for (int run = 0; run < 4; ++run) NewRun().OnGameOver(true);
    EXPECT_EQ(reviews, 3);
    EXPECT_EQ(Showed(), 3);
}

TEST_F(Controller_Rate_Us_test, AfterDisposeThePanelsButtonsReachNothing) {
    auto& rate = NewRun();
    rate.OnGameOver(true);
    // Chooses five stars, the answer that would start a review and save a preference if the
    // controller were still listening.
    rateUs->OnStarClicked(4);
    rate.Dispose();
    // A second Dispose must be harmless.
    rate.Dispose();
    rateUs->Show();
    rateUs->OnRateClickedHandler();
    EXPECT_EQ(reviews, 0);
    EXPECT_FALSE(Engine::Prefs::HasKey(Controller_Rate_Us::IsPlayerSendRateKey));
    EXPECT_TRUE(RateUsEvents().empty());
}

}  // namespace
