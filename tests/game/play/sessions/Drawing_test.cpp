#include <gtest/gtest.h>

#include "Project/Scripts/Controllers/Controller_Loading.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/TextMesh.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Controllers::Controller_Player;

/// Pixels of the rows [top, bottom) that change when `object` is hidden: what it puts on screen.
int DrawnPixels(Engine::SceneObject& object, int top, int bottom) {
    Engine::SceneRenderer shown, hidden;
    shown.Render();
    object.SetActive(false);
    hidden.Render();
    object.SetActive(true);
    int changed = 0;
    for (int y = std::max(0, top); y < std::min(bottom, shown.Frame().Height()); ++y)
        for (int x = 0; x < shown.Frame().Width(); ++x) changed += shown.Frame().At(x, y) != hidden.Frame().At(x, y);
    return changed;
}

TEST(Drawing, TheLoadingScreenShowsTheGamesNameAndFillsItsBarOverTheSevenSeconds) {
    PlayedSession s;
    s.Boot();
    s.RunSeconds(0.1);
    EXPECT_TRUE(s.Shows("Vorn"));
    int last = -1;
    for (double second = 1.0; second <= 6.0; second += 1.0) {
        s.RunSeconds(1.0);
        auto* loading = Engine::FindObjectOfType<Vorn::Controllers::Controller_Loading>();
        ASSERT_NE(loading, nullptr) << second;
        const int percent = static_cast<int>(loading->CountedTime() / 7.0f * 100.0f);
        // The screen may show the count of the frame before.
        EXPECT_TRUE(s.Shows(std::to_string(percent) + " %") || s.Shows(std::to_string(percent - 1) + " %"))
            << second << " s: " << percent;
        EXPECT_GT(percent, last);
        last = percent;
        auto* spinner = loading->progress.Get();
        ASSERT_NE(spinner, nullptr);
        EXPECT_GT(DrawnPixels(*spinner, 0, Engine::Screen::Height()), 50) << "the icon is drawn, turned or not";
    }
    EXPECT_GT(last, 80);
    ASSERT_TRUE(s.WaitForScreen("menu", 2.0)) << "the game comes after the seven seconds";
    EXPECT_FALSE(s.Shows("Vorn")) << "the loading screen went with its scene";
}

TEST(Drawing, TheBestLineWithItsScoreThenADeathThatBeatsItFliesTheBalloonAway) {
    PlayedSession s;
    s.Prepare([] { Vorn::Data::Manager_Save_Load::setBest(30); });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartNormalRun());
    s.RunSeconds(4.0);  // the camera has climbed to the line

    auto& line = s.Service<Vorn::Game::Handler_Best_Line>();
    ASSERT_TRUE(line.GetSceneObject().ActiveInHierarchy());
    auto* score = line._bestScore.Get();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Text(), "30");
    const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(score->GetTransform().Position());
    const int row = Engine::Screen::Height() - static_cast<int>(at.y);
    EXPECT_GT(DrawnPixels(score->GetSceneObject(), row - 20, row + 20), 100) << "the best score is drawn";

    auto& level = s.Service<Vorn::Controllers::IController_Level>();
    bool ended = false;
    auto endSubscription = level.OnGameEnd().Subscribe([&](bool) { ended = true; });
    ASSERT_TRUE(s.RunUntil([&] { return ended; }, 60.0));
    s.RunSeconds(0.5);
    auto& player = s.Service<Controller_Player>();
    auto* balloon = player.ZuoqiSpriteRenderer.Get();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->IsEnabled()) << "the balloon of a new best is seen flying away";
    EXPECT_GT(balloon->GetColor().a, 0.0f);
    EXPECT_LT(balloon->GetColor().a, 1.0f) << "and fading";
    EXPECT_GT(player.GetTransform().LocalPosition().y, Controller_Player::kRestHeight);
    EXPECT_GT(DrawnPixels(player.GetSceneObject(), 0, Engine::Screen::Height()), 100);
    EXPECT_TRUE(s.WaitForScreen("continue offer", 5.0));
}

}  // namespace
