/*
 * Tests how the leaderboard list moves the player's row after a game. Show builds a league of a
 * given size and prepares the list at a league index, and Animate starts a rank change and samples
 * the moving copy frame by frame until the completion callback. Index and row run in opposite
 * directions: with 10 bots there are 11 rows, index 0 is row 10 at the bottom and index 10 is row
 * 0 at the top. The place shown is the row plus one. The remaining tests cover row sizes,
 * scrolling and a reset in mid-move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/UI/Leaderboard/View_Leaderboard_Player.h"
#include "engine/core/Time.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/game/league/LeagueScreensFixture.h"

namespace {

using LeagueTest::LeagueScreensFixture;
using Vorn::UI::Leaderboard::List_Leaderboard_Players;

class LeagueList : public LeagueScreensFixture {
protected:
    /// The league of `bots` bots on its main screen, the list prepared at league index `from`.
    void Show(int bots, int from) {
        std::vector<std::string> names;
        for (int i = 0; i < bots; ++i) names.push_back("Bot " + std::to_string(i));
        // One name per bot is supplied before the league is made; the assertion below confirms
        // that the league got all its bots.
        Names(names);
        Compose(Leagues({bots}));
        ASSERT_EQ(static_cast<int>(league->Player_Leaderboards().size()), bots);
        screens.main->SetupScreen();
        screens.main->GetSceneObject().SetActive(true);
        List().PrepareScreen(from);
        runtime->RunFrames(1);
    }
    struct Move {
        // Stays negative when the completion never comes, so a comparison with an expected
        // duration fails clearly.
        double seconds = -1.0;
        std::vector<int> places;  // the moving copy's place, frame by frame
        float lastY = 0.0f;
    };
    /// The rank change to league index `to`, watched until its completion.
    Move Animate(int to) {
        Move move;
        const double start = Engine::Time::GameTime();
        bool done = false;
        List().StartAnimationAfterGame(to, [&] {
            done = true;
            move.seconds = Engine::Time::GameTime() - start;
        });
        // Gives up after 600 frames, ten seconds at 60 frames a second, so a change that never
        // completes cannot hang the test.
        for (int frame = 0; frame < 60 * 10 && !done; ++frame) {
            // The copy exists for only part of the change, so frames without one are skipped and
            // lastY keeps its final position.
            if (auto* copy = List().AnimationView()) {
                // Only changes of place are recorded, which lets a test demand that each entry
                // differs from the one before.
                if (move.places.empty() || move.places.back() != copy->Position())
                    move.places.push_back(copy->Position());
                move.lastY = copy->GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
            }
            runtime->RunFrames(1);
        }
        return move;
    }
    Engine::ScrollRect& Scroll() const { return *List()._loopList->GetScrollRect(); }
};

TEST_F(LeagueList, ARankChangeTakesHalfASecondPerRowPassedBetweenHalfASecondAndThree) {
    const struct {
        int from, to;
        double seconds;
    } cases[] = {
        {0, 1, 0.5 + 0.5 + 0.15 + 0.32 + 1.0},   // one row
        {0, 2, 0.5 + 1.0 + 0.15 + 0.32 + 1.0},   // two
        {0, 6, 0.5 + 3.0 + 0.15 + 0.32 + 1.0},   // six: the longest move
        {0, 10, 0.5 + 3.0 + 0.15 + 0.32 + 1.0},  // ten, to the top
        {4, 4, 2.0},                             // no change
    };
    for (const auto& c : cases) {
        Show(10, c.from);
        const Move move = Animate(c.to);
        // The tolerance is about six frames, as the completion is seen only in whole frames.
        EXPECT_NEAR(move.seconds, c.seconds, 0.1) << c.from << " to " << c.to;
        EXPECT_EQ(List().CurrentPlayerRow(), 10 - c.to);
        EXPECT_EQ(List().AnimationView(), nullptr) << "the copy is gone";
    }
}

TEST_F(LeagueList, TheMovingRowCountsFromTheOldPlaceToTheNewAndSettlesBelowItsRow) {
    Show(10, 1);                   // row 9, place 10
    const Move move = Animate(7);  // row 3, place 4
    ASSERT_FALSE(move.places.empty());
    EXPECT_EQ(move.places.front(), 10);
    EXPECT_EQ(move.places.back(), 4);
    for (size_t i = 1; i < move.places.size(); ++i) EXPECT_LT(move.places[i], move.places[i - 1]) << "counts up";
    // Positions down the list are negative, so the copy ends three row steps from the top and a
    // further 56 units down.
    EXPECT_NEAR(move.lastY, -List_Leaderboard_Players::RowStep * 3 - 56.0f, 0.5f);
}

TEST_F(LeagueList, RowSizesAreSetAnewOnlyWhenTheNumberOfRowsChanged) {
    Show(10, 10);  // at the top: the bottom rows are out of sight
    auto& list = *List()._loopList;
    // Marks the last row with a size that PrepareScreen would not choose; if the sizes were set
    // again, the mark would be lost.
    list.SetItemSize(10, 50.0f, 20.0f);
    List().PrepareScreen(10);
    EXPECT_FLOAT_EQ(list.Layout().Size(10), 50.0f) << "the same league: kept";

    // Goes from seven bots back to ten, so the row count changes from 8 to 11 and the mark set on
    // row 2 in between must not survive.
    Compose(Leagues({10, 7}));
    Saved().CurrentLeagueIndex = 1;
    league->CreateVirtualPlayersListForCurrentLeague();
    screens.main->GetSceneObject().SetActive(true);
    List().PrepareScreen(0);
    List()._loopList->SetItemSize(2, 50.0f, 20.0f);
    Saved().CurrentLeagueIndex = 0;
    league->CreateVirtualPlayersListForCurrentLeague();  // back to ten bots
    List().PrepareScreen(10);
    for (int row = 0; row < List().PlayersCount(); ++row) {
        EXPECT_FLOAT_EQ(List()._loopList->Layout().Size(row), List_Leaderboard_Players::PlayerSize) << row;
        EXPECT_FLOAT_EQ(List()._loopList->Layout().Padding(row), List_Leaderboard_Players::Padding) << row;
    }
}

TEST_F(LeagueList, AListScrolledFarAboveTheMovingRowWaitsForItToComeUp) {
    // Thirty rows would need 15 seconds at half a second each, so the three-second limit applies.
    Show(30, 0);  // the bottom row, moving to the top over three seconds
    bool done = false;
    List().StartAnimationAfterGame(30, [&] { done = true; });
    runtime->RunFor(0.6);  // the copy has lifted out and begun to move
    ASSERT_NE(List().AnimationView(), nullptr);
    Scroll().SetVerticalNormalizedPosition(1.0f);  // the player looks at the top
    // A third of a second, during which the copy is still far below the visible rows.
    runtime->RunFrames(20);
    EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1.0f) << "no jump down to the row";
    // With the time already run this makes nearly seven seconds, well past the 4.97 that the whole
    // change takes.
    runtime->RunFor(6.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(List().CurrentPlayerRow(), 0);
}

TEST_F(LeagueList, ResetStopsARankChangeAndPutsThePlayersRowBack) {
    Show(10, 0);
    bool done = false;
    List().StartAnimationAfterGame(5, [&] { done = true; });
    // Five rows need about 4.47 seconds in all, so one second falls in mid-move. The five seconds
    // after the reset would have been enough for the callback to come.
    runtime->RunFor(1.0);
    ASSERT_NE(List().AnimationView(), nullptr);
    List().ResetAll();
    runtime->RunFor(5.0);
    EXPECT_FALSE(done);
    EXPECT_FALSE(List().IsAnimating());
    EXPECT_EQ(List().AnimationView(), nullptr);
    // Prepared at the old index again, the player's row must show no trace of the stopped move in
    // its template, height or children.
    List().PrepareScreen(0);
    auto* row = List()._loopList->GetShownItemByItemIndex(List().CurrentPlayerRow());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TemplateName(), List_Leaderboard_Players::LocalPlayerTemplate);
    EXPECT_FLOAT_EQ(row->GetRectTransform()->SizeDelta().y, List_Leaderboard_Players::PlayerSize);
    EXPECT_TRUE(row->GetTransform().GetChild(0).GetSceneObject().ActiveSelf()) << "its children shown again";
}

}  // namespace
