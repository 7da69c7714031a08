#include <gtest/gtest.h>

#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Controllers::Controller_Player;
using Vorn::Controllers::IController_Level;

/// The balloon as the player sees it: drawn, opaque and inside the camera's view.
bool BalloonOnScreen(PlayedSession& s) {
    auto& player = s.Service<Controller_Player>();
    auto* sprite = player.ZuoqiSpriteRenderer.Get();
    auto* camera = Engine::Camera::Main();
    if (!sprite || !camera || !player.GetSceneObject().ActiveInHierarchy() || !sprite->IsEnabled()) return false;
    if (sprite->GetColor().a < 0.99f) return false;
    const Engine::Vector3 at = camera->WorldToViewportPoint(player.GetTransform().Position());
    return at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f;
}

TEST(Continue, ByVideoAfterANewBestResumesWithTheBalloonInSightAndAlive) {
    PlayedSession s;  // a new record: the best is 0, so the first death beats it
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartNormalRun());
    ASSERT_TRUE(s.WaitForScreen("continue offer", 60.0)) << s.Summary();
    EXPECT_GT(Vorn::Data::Manager_Save_Load::getBest(), 0) << "the run beat the best";

    ASSERT_TRUE(s.Tap("Watch video"));
    // The video plays over the game and closes by itself; the run waits for the next touch.
    ASSERT_TRUE(s.WaitForScreen("run", 30.0)) << s.Summary();
    s.RunSeconds(1.0);
    auto& level = s.Service<IController_Level>();
    EXPECT_TRUE(level.IsRunning());
    EXPECT_TRUE(BalloonOnScreen(s)) << "the balloon is back where the player can guard it";

    s.Play("0 down 270 300\n0.1 up 270 300\n");  // the touch that resumes the climb
    s.RunSeconds(1.0);
    EXPECT_TRUE(level.IsStarted());
    EXPECT_TRUE(BalloonOnScreen(s));
    auto* collider = s.Service<Controller_Player>().coll.Get();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsEnabled()) << "obstacles can reach it: it is alive, not a ghost";
    EXPECT_EQ(s.Screen(), "run");
}

}  // namespace
