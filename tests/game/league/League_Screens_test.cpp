/*
 * Plays whole passes through the leaderboard screens on simulated time: a run ends, the flow opens
 * the list under a loading cover, and button presses lead on to the gift, the new league and the
 * overview, or straight back. Both callbacks append to one shared list, so a single comparison
 * proves their order and that neither ran twice. Compose comes before any of this, and a setting
 * that differs from the usual one goes in before Compose. Rows count from the top while league
 * indices count from the bottom, so with five bots the row is 5 minus the index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "engine/core/Objects.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/league/LeagueScreensFixture.h"

namespace {

using LeagueTest::LeagueScreensFixture;
using Vorn::Game::GameMode;
using Lines = std::vector<std::string>;

class LeagueScreens : public LeagueScreensFixture {
protected:
    /// A Challenge run that ended with `points` and the coordinator's two actions, recorded.
    void RunThenScreens(int points) {
        Position(0, 4);
        RunEnds(GameMode::Challenge, points);
        // Reading the events here keeps those of the run itself out of the list a test compares
        // later, which then starts with the opening of the screen.
        Events();
        // Registered before the screens are tried, because a run that changes nothing calls both
        // actions at once, before a frame has passed.
        flow->GetAction_OnBackMain([this] { calls.push_back("back"); });
        flow->TryShowLeaderboardScreens([this] { calls.push_back("out"); });
    }
    /// Frames until the loading cover has opened over the screens (its out-action ran).
    void Uncover() { Seconds(1.05); }
    Vorn::UI::Leaderboard::Screen_Leaderboard_Main& Main() const { return *screens.main; }
    int PlayerRow() const { return List().CurrentPlayerRow(); }

    Lines calls;
};

// Zero points leave the place unchanged, so both actions are expected before any frame. The two
// seconds that follow would expose a late second call or a delayed screen.
TEST_F(LeagueScreens, ARunThatKeepsThePlaceShowsNothingAndGoesBackAtOnce) {
    Compose();
    RunThenScreens(0);
    EXPECT_EQ(calls, (Lines{"out", "back"}));
    Seconds(2.0);
    EXPECT_FALSE(Shown(&Main()));
    EXPECT_EQ(calls, (Lines{"out", "back"})) << "once";
    EXPECT_EQ(Events(), Lines{});
}

TEST_F(LeagueScreens, ANewPlaceMovesThePlayersRowThenOffersTheDoubleScoreOnce) {
    Compose();  // the setting allows one offer
    Seconds(0.1);
    RunThenScreens(30);  // from index 0 to 2 of five bots
    // The 4 is the place counted from one: index 2 is row 5 - 2 = 3 from the top, hence place 4,
    // followed by the 30 points.
    EXPECT_EQ(Events(), (Lines{"open 4 30 bronze show"}));
    EXPECT_TRUE(calls.empty()) << "under the cover";
    Uncover();
    ASSERT_TRUE(Shown(&Main()));
    EXPECT_EQ(calls, (Lines{"out"})) << "the run's clean-up as the cover opens";
    EXPECT_EQ(PlayerRow(), 5) << "the old place, at the bottom";
    EXPECT_TRUE(List().IsAnimating());
    EXPECT_FALSE(Visible(Main(), "DoubleScore"));
    EXPECT_FALSE(Visible(Main(), "NoThanks"));
    EXPECT_FALSE(Visible(Main(), "Back"));
    auto* cover = Engine::FindObjectOfType<Vorn::Controllers::LoadingInGame>();
    ASSERT_NE(cover, nullptr);
    Seconds(0.75);
    EXPECT_NEAR(cover->canvasGroup->Alpha(), 0.5f, 0.05f) << "the cover fades as it opens: the row's lift shows";
    // Together with the 0.75 s above this is 1.05 s after Uncover, just past the moment at which
    // the offer appears.
    Seconds(0.3);
    EXPECT_TRUE(Visible(Main(), "DoubleScore")) << "1 s after the cover opened";
    ASSERT_TRUE(Until([this] { return !List().IsAnimating(); }, 6.0));
    EXPECT_EQ(PlayerRow(), 3);
    EXPECT_TRUE(Visible(Main(), "NoThanks")) << "with the offer open";
    // Nothing has been clicked so far in this test, so the count reaches 1 through the offer
    // itself and not through a press on its button.
    EXPECT_EQ(flow->DoubleScoreClickedCount(), 1);

    Click(Main(), "NoThanks");
    Seconds(0.5);
    EXPECT_FALSE(Visible(Main(), "DoubleScore"));
    Seconds(1.1);
    EXPECT_FALSE(Shown(&Main()));
    EXPECT_EQ(calls, (Lines{"out", "back"}));
}

TEST_F(LeagueScreens, WithoutOffersNextShowsAsTheCoverOpensWhileTheRowStillMoves) {
    // Replaced before Compose so that the composed flow starts with it. With no offer to wait for,
    // the button is there 0.1 s after the cover opens, while the row is still moving.
    Setting(Config("cumulative", 101, "[1.0, 1.5, 2.0]", 0));
    Compose();
    RunThenScreens(30);
    Uncover();
    Seconds(0.1);
    EXPECT_TRUE(List().IsAnimating());
    EXPECT_TRUE(Visible(Main(), "Back"));
    EXPECT_EQ(Main()._backButtonLocalize->Term(), "next");
    Seconds(1.5);
    EXPECT_FALSE(Visible(Main(), "DoubleScore"));
    Click(Main(), "Back");
    Seconds(1.1);
    EXPECT_FALSE(Shown(&Main()));
    EXPECT_EQ(calls, (Lines{"out", "back"}));
}

// A score of 101 beats all five bots, so the row climbs from 5 to 0 and the gift takes the place
// of the double-score offer. The gift follows the list by itself; after it, each screen opens by a
// press on the one before, and the back action comes last.
TEST_F(LeagueScreens, ACompletedLeagueHandsOutItsGiftThenTheNewLeagueAndTheOverview) {
    Compose();
    RunThenScreens(101);  // past every bot
    Uncover();
    ASSERT_TRUE(Until([this] { return !List().IsAnimating(); }, 8.0));
    EXPECT_FALSE(Visible(Main(), "DoubleScore")) << "no offer for a completed league";
    EXPECT_FALSE(Visible(Main(), "Back"));
    EXPECT_EQ(PlayerRow(), 0) << "the top row";
    // The balloon is owned and the next league saved before Collect is pressed, so neither depends
    // on finishing the gift screen.
    EXPECT_NE(std::find(User().ItemsIds.begin(), User().ItemsIds.end(), "league_balloon_0"), User().ItemsIds.end());
    EXPECT_EQ(Saved().CurrentLeagueIndex, 1);
    EXPECT_EQ(Saved().ScoreWhenPlayerStartCurrentLeague, 101);
    EXPECT_EQ(Vorn::Data::Manager_Save::Instance()->LoadUserData().Data_Leaderboard.CurrentLeagueIndex, 1)
        << "saved at once";

    auto& gift = *screens.gift;
    EXPECT_TRUE(Shown(&gift));
    ASSERT_TRUE(Until([this] { return Main()._canvasGroup->Alpha() <= 0.0f; }, 2.0)) << "the list fades out";
    ASSERT_TRUE(Until([&] { return Visible(gift, "Collect"); }, 3.0)) << "the box appears, then collect";
    Click(gift, "Collect");
    ASSERT_TRUE(Until([&] { return Shown(gift._secondButtonsStateHandler.Get()); }, 3.0));
    Click(gift, "SecondButtons/Equip");
    EXPECT_EQ(skins->CurrentBalloonSkin()->Id(), "league_balloon_0") << "the completed league's balloon";

    auto& newLeague = *screens.newLeague;
    EXPECT_TRUE(Shown(&newLeague));
    EXPECT_FALSE(Shown(&gift));
    EXPECT_FALSE(Shown(&Main()));
    EXPECT_EQ(newLeague._localizeLeagueName->Term(), "League/1");
    Click(newLeague, "Next");
    EXPECT_FALSE(Shown(&newLeague));
    EXPECT_TRUE(Shown(screens.leagues));
    Seconds(1.5);
    Click(*screens.leagues, "Next");
    Seconds(1.1);
    EXPECT_FALSE(Shown(screens.leagues));
    EXPECT_EQ(calls, (Lines{"out", "back"}));
}

// With a single league there is none to move on to: the index stays 0, the new-league screen is
// skipped and the gift screen leads straight to the back action.
TEST_F(LeagueScreens, CompletingTheLastLeagueEndsWithTheGiftAndTheCover) {
    Compose(Leagues({5}));
    RunThenScreens(200);
    Uncover();
    ASSERT_TRUE(Until([this] { return Visible(*screens.gift, "Collect"); }, 10.0));
    Click(*screens.gift, "Collect");
    ASSERT_TRUE(Until([this] { return Shown(screens.gift->_secondButtonsStateHandler.Get()); }, 3.0));
    // Read just before Keep, so the comparison isolates that press.
    const auto worn = skins->CurrentBalloonSkin()->Id();
    Click(*screens.gift, "SecondButtons/Keep");
    EXPECT_EQ(skins->CurrentBalloonSkin()->Id(), worn) << "kept as it was";
    EXPECT_EQ(Saved().CurrentLeagueIndex, 0) << "no league after the last";
    Seconds(1.1);
    EXPECT_FALSE(Shown(screens.gift));
    EXPECT_FALSE(Shown(&Main()));
    EXPECT_FALSE(Shown(screens.newLeague));
    EXPECT_EQ(calls, (Lines{"out", "back"}));
}

// No run takes place here: a score of 150 without the balloon among the items is enough for the
// start check to open the list and then the gift. Each case resets the save and the items before
// Compose, so the second does not inherit the gift handed out in the first.
TEST_F(LeagueScreens, AGameThatStartsAtTheTopOfALeagueWithItsGiftUnclaimedHandsItOut) {
    const struct {
        bool owned;
        bool shown;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        Saved() = {};
        Saved().PlayerLeaderboardScore = 150;
        User().ItemsIds.clear();
        if (c.owned) User().ItemsIds.push_back("league_balloon_0");
        Compose();
        Events();
        Seconds(1.2);  // the start check, then the cover
        EXPECT_EQ(Shown(&Main()), c.shown) << "owned " << c.owned;
        if (!c.shown) continue;
        EXPECT_FALSE(Visible(Main(), "DoubleScore"));
        ASSERT_TRUE(Until([this] { return Shown(screens.gift); }, 4.0)) << "after the 2 s of a row that stays";
        EXPECT_NE(std::find(User().ItemsIds.begin(), User().ItemsIds.end(), "league_balloon_0"), User().ItemsIds.end());
        EXPECT_EQ(Events(), Lines{}) << "no analytics take part";
    }
}

TEST_F(LeagueScreens, FromTheMenuTheListShowsThePlaceWithoutAnimationAndABackButton) {
    Compose();
    Saved().PlayerLeaderboardScore = 60;
    // The score was changed after Compose, so the stored place is brought level with it here. With
    // the stored and the found place equal there is no move to animate.
    league->SetCurrentLocalPlayerIndexInLeaderboard(league->FindLocalPlayerIndexInLeaderboard());
    flow->ShowMainScreen(nullptr);
    EXPECT_EQ(Events(), (Lines{"open 3 60 bronze click"}));
    Uncover();
    ASSERT_TRUE(Shown(&Main()));
    EXPECT_EQ(PlayerRow(), 2);
    EXPECT_FALSE(List().IsAnimating());
    EXPECT_TRUE(Visible(Main(), "Back"));
    EXPECT_EQ(Main()._backButtonLocalize->Term(), "back_button");
    EXPECT_FALSE(Visible(Main(), "DoubleScore"));
    Click(Main(), "Back");
    Seconds(1.1);
    EXPECT_FALSE(Shown(&Main()));
}

}  // namespace
