/*
 * Tests the overview of all leagues, where badges change size when the player moves up, and the
 * clouds that cover a change of screen. SetScreenState puts the badges in their starting poses and
 * EnableScreen plays the change, so the tests call them in that order and read the animator states
 * at chosen times. The cloud test builds its own clouds for several screen sizes and drives their
 * animator directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds_Builder.h"
#include "Project/Scripts/UI/Leaderboard/Model_Leaderboard_League_View.h"
#include "engine/core/Screen.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"
#include "tests/game/league/LeagueScreensFixture.h"

namespace {

using LeagueTest::LeagueScreensFixture;
using Vorn::UI::Leaderboard::Model_Leaderboard_League_View;

class LeagueOverview : public LeagueScreensFixture {
protected:
    void SetUp() override {
        LeagueScreensFixture::SetUp();
        Compose(Leagues({5, 5, 5, 5, 5}));
        // Set after Compose and before a test calls SetScreenState: badge 0 is then the completed
        // league and badge 1 the new one.
        Saved().CurrentLeagueIndex = 1;  // just after the first league
    }
    // Badges are numbered like the leagues, from 0.
    std::string State(int badge) const {
        return screens.leagues->_views[badge]->_animator->GetCurrentAnimatorStateInfo().name;
    }
    std::vector<std::string> States() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < screens.leagues->_views.size(); ++i) out.push_back(State(static_cast<int>(i)));
        return out;
    }
};

TEST_F(LeagueOverview, TheCompletedLeaguesBadgeShrinksThenTheNewOneGrowsAndTheRestStaySmall) {
    auto& overview = *screens.leagues;
    overview.SetScreenState();
    using V = Model_Leaderboard_League_View;
    EXPECT_EQ(States(), (std::vector<std::string>{V::UpscaledState, V::DownscaledState, V::DownscaledState,
                                                  V::DownscaledState, V::DownscaledState}));
    overview.EnableScreen();
    EXPECT_EQ(State(0), V::DownscaleState);
    EXPECT_EQ(State(1), V::DownscaledState);
    Seconds(0.3);
    // Falls in the middle of the shrink. If it started the shrink over, only 0.45 seconds of it
    // would have run at the next check instead of 0.75.
    overview.EnableScreen();  // a second call plays nothing again
    Seconds(0.45);
    EXPECT_EQ(State(1), V::UpscaleState) << "after the shrink, which went on";
    Seconds(1.0);
    EXPECT_GT(overview._views[1]->GetTransform().LocalScale().x, overview._views[0]->GetTransform().LocalScale().x);
    for (int badge = 2; badge < 5; ++badge) EXPECT_EQ(State(badge), V::DownscaledState) << badge;
}

TEST_F(LeagueOverview, NextWhileABadgeStillAnimatesStopsItUnderTheCover) {
    auto& overview = *screens.leagues;
    overview.SetScreenState();
    overview.EnableScreen();
    Seconds(0.2);
    overview.OnNextClicked();  // the cover closes at once
    // One second after the start; the test above finds the new badge already growing at 0.75 when
    // nothing interrupts it.
    Seconds(0.8);
    EXPECT_NE(State(1), Model_Leaderboard_League_View::UpscaleState) << "the new league's badge never grew";
    EXPECT_FALSE(overview._views[0]->IsAnimating());
    Seconds(0.3);
    EXPECT_FALSE(Shown(&overview));
    // Setting the state again readies the badges for another run, although the last one was cut
    // short.
    overview.SetScreenState();
    overview.EnableScreen();
    EXPECT_TRUE(overview._views[0]->IsAnimating()) << "a later showing plays again";
}

TEST_F(LeagueOverview, CloudsGrowOnScreensNarrowerThanTheirReferenceAndReportTheirProgress) {
    // The expected scale is 1 plus the amount by which width divided by height falls short of
    // 0.666. For 600 by 1000 that is 1 + 0.066; for 540 by 960 the ratio is 0.5625, giving 1.1035.
    // Wider screens keep 1.
    const struct {
        int width, height;
        float scale;
    } cases[] = {{600, 1000, 1.066f}, {666, 1000, 1.0f}, {900, 1000, 1.0f}, {540, 960, 1.10350f}};
    for (const auto& c : cases) {
        // The size is set before the clouds are built and shown, so that their scale follows it.
        Engine::Screen::SetSize(c.width, c.height);
        auto& canvas = Engine::SceneObject::Create("Canvas");
        auto& clouds = Vorn::UI::Leaderboard::Animation_Leaderboard_Clouds_Builder::Build(canvas);
        // These clouds are not in the container, so the league is handed to them here.
        clouds.Construct(*league);
        int in = 0;
        std::vector<float> out;
        clouds.ShowClouds([&] { ++in; }, [&](float value) { out.push_back(value); });
        EXPECT_NEAR(clouds.GetTransform().LocalScale().x, c.scale, 1e-3f) << c.width << "x" << c.height;
        EXPECT_EQ(clouds._firstColorsClouds.front()->GetColor(), league->CurrentLeagueConfig().FirstCloudColor());
        EXPECT_EQ(clouds._seventhColorsClouds.front()->GetColor(), league->CurrentLeagueConfig().SeventhCloudColor());
        auto& animator = *clouds._animator;
        animator.Play("Appear");
        Seconds(0.5);
        animator.Play("Disappear");
        // No frame runs between the change of state and this check, so the first callback must
        // have come by then, and just once.
        EXPECT_EQ(in, 1) << "closed as the clouds leave their appearing";
        Seconds(1.2);
        ASSERT_FALSE(out.empty());
        // The second callback reports how far the clouds have opened, and its last value must
        // reach the full 1.
        EXPECT_GE(out.back(), 1.0f);
        EXPECT_FALSE(Shown(&clouds)) << "gone once fully open";
    }
}

}  // namespace
