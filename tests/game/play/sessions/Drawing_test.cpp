/*
 * Plays whole sessions of the game and checks what reaches the screen by rendering frames and
 * comparing their pixels. A test drives a PlayedSession with taps and simulated seconds to the
 * moment it needs, finds the object through a service or by name, and then measures it. The usual
 * measure, DrawnPixels, renders one moment with the object active and again with it inactive and
 * counts the differences, so an object that is covered or faded out scores nothing. Where the
 * interface would cover the world, Canvas_Game_UI is switched off for the measurement. Non-zero
 * pixel limits are loose bounds, not exact areas.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/Controller_Cover.h"
#include "Project/Scripts/Controllers/Controller_Loading.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "Project/Scripts/Items/Skins/View_Protector.h"
#include "Project/Scripts/Items/Skins/WavySprite.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/input/Camera.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Controllers::Controller_Player;

/// Pixels of the rows [top, bottom) that change when `object` is hidden: what it puts on screen.
int DrawnPixels(Engine::SceneObject& object, int top, int bottom) {
    // No session time passes between the two renders, so moving things stand still and the object
    // is the one difference. It ends up active whatever it was before; if it was inactive already,
    // both frames lack it and the count is 0.
    Engine::SceneRenderer shown, hidden;
    shown.Render();
    object.SetActive(false);
    hidden.Render();
    object.SetActive(true);
    int changed = 0;
    // Row 0 is the top of the frame. A caller may pass a band that runs over an edge: with top -5
    // and bottom 35, rows 0 to 34 are counted.
    for (int y = std::max(0, top); y < std::min(bottom, shown.Frame().Height()); ++y)
        for (int x = 0; x < shown.Frame().Width(); ++x) changed += shown.Frame().At(x, y) != hidden.Frame().At(x, y);
    return changed;
}

/// A build whose balloon never dies: a Challenge level is played to its end by itself.
/// The Challenge background, shown or not.
Engine::SceneObject* LevelBackground() {
    // The background is looked up as a child of its parent's transform. Null comes back when
    // either of the two is missing, so callers assert on the result before they use it.
    auto* parent = Engine::SceneObject::Find("LevelBackgroundParent");
    auto* at = parent ? parent->GetTransform().Find("LevelBackground") : nullptr;
    return at ? &at->GetSceneObject() : nullptr;
}

TEST(Drawing, ARunShowsTheShieldTheChargeTheReviveBlinkAndThePopOfTheDeath) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Cover"));  // with the picker's own choice, the extra life
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_EQ(s.Screen(), "level ready");
    ASSERT_TRUE(s.Tap("Start"));
    auto& player = s.Service<Controller_Player>();
    const int h = Engine::Screen::Height();

    auto* cover = player.Cover.Get();
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(cover->GetSceneObject().ActiveInHierarchy()) << "the cover was chosen";
    EXPECT_GT(DrawnPixels(cover->GetSceneObject(), 0, h), 3000) << "a bubble round the balloon";

    // The charge is started by hand, so the test need not wait for the run's own gauge to fill.
    s.Service<Vorn::Controllers::IController_Game>().StartCharge();
    s.RunSeconds(0.3);
    auto* charge = player.Charge.Get();
    ASSERT_NE(charge, nullptr);
    ASSERT_TRUE(charge->ActiveInHierarchy());
    EXPECT_GT(DrawnPixels(*charge, 0, h), 300) << "the flame and its sparks";
    // Five seconds, or more when the run's own gauge fills meanwhile and charges again.
    ASSERT_TRUE(s.RunUntil([&] { return !charge->ActiveSelf(); }, 15.0)) << "the charge ends";

    // The cover takes the first hit, the extra life the next: the balloon blinks twice.
    ASSERT_TRUE(s.RunUntil([&] { return player.IsReviveUe; }, 60.0)) << s.Summary();
    EXPECT_FALSE(cover->GetSceneObject().ActiveSelf()) << "the shield went with the hit it took";
    int hidden = 0, shown = 0;
    // Samples the blink ten times a second for at most 1.2 s, and stops early once the revive is
    // over. Two hidden spells of 0.3 s make about six hidden samples; asking for four leaves room
    // for samples that fall on the edges.
    for (int i = 0; i < 12 && player.IsReviveUe; ++i) {
        s.RunSeconds(0.1);
        (player.GetSceneObject().ActiveSelf() ? shown : hidden) += 1;
    }
    EXPECT_GE(hidden, 4) << "hidden twice for 0.3 s";
    EXPECT_GE(shown, 4);

    // Cover and extra life are both spent by now, so the next hit ends the level.
    ASSERT_TRUE(s.RunUntilTheLevelEnds(60.0));
    auto* pop = player.DeathPop.Get();
    ASSERT_NE(pop, nullptr);
    // The shreds are short-lived: they are counted 0.15 s after the level's end, and the last
    // check comes at 1.15 s.
    s.RunSeconds(0.15);
    EXPECT_GE(pop->ParticleCount(), 20);
    EXPECT_GT(DrawnPixels(pop->GetSceneObject(), 0, h), 300) << "the shreds of the balloon fly out";
    s.RunSeconds(1.0);
    EXPECT_EQ(pop->ParticleCount(), 0) << "and are gone within a second";
}

TEST(Drawing, TheConfettiOfAChallengeWinRisesAndIsGoneAfterItsSeconds) {
    // The balloon has to outlive the level, because the confetti belongs to a win and nobody
    // steers here.
    PlayedSession s(PlayedSession::Options::Immortal());
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartChallengeLevel()) << s.Summary();
    ASSERT_TRUE(s.RunUntilTheLevelEnds(120.0));
    auto* confetti = Engine::SceneObject::Find("Confetti");
    ASSERT_NE(confetti, nullptr);
    auto* particles = confetti->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The first look is 0.8 s after the win, while the confetti is in the air. The 3.5 s run below
    // bring the second look to 4.3 s, past the moment the system is stopped and cleared.
    s.RunSeconds(0.8);
    EXPECT_GT(particles->ParticleCount(), 60);
    // Hidden behind nothing yet: the reward panel comes later.
    EXPECT_GT(DrawnPixels(*confetti, 0, Engine::Screen::Height()), 3000);
    s.RunSeconds(3.5);
    EXPECT_EQ(particles->ParticleCount(), 0) << "stopped and cleared after 3.5 s";
}

TEST(Drawing, TheBalloonWavesInTheMenuItsTopKeptStill) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    s.RunSeconds(1.0);
    auto* wavy = s.Service<Controller_Player>().wavySprite.Get();
    ASSERT_NE(wavy, nullptr);
    const Engine::Vector3 origin = Engine::Camera::Main()->WorldToScreenPoint(wavy->GetTransform().Position());
    // Screen points count y upwards from the bottom edge and frame rows count downwards from the
    // top, hence the subtraction: in a view 1000 high, a y of 300 is row 700.
    const int h = Engine::Screen::Height(), bottom = h - static_cast<int>(origin.y);
    Engine::SceneRenderer before, after;
    before.Render();
    s.RunSeconds(0.3);
    after.Render();
    // The grid rises from the object's origin; its top row stays where it is. Only the columns
    // about the balloon count: the menu moves elsewhere too.
    const int centre = static_cast<int>(origin.x);
    // Counts the pixels that differ between the two frames in rows [from, to), within a strip 120
    // columns wide centred on the balloon.
    auto changedRows = [&](int from, int to) {
        int changed = 0;
        for (int y = from; y < to; ++y)
            for (int x = centre - 60; x < centre + 60; ++x)
                changed += before.Frame().At(x, y) != after.Frame().At(x, y);
        return changed;
    };
    auto* filter = wavy->GetSceneObject().GetComponent<Engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->SharedMesh());
    // The highest vertex gives the top of the mesh in its own space. Taken through the transform
    // and the camera it becomes a screen row, and its distance from the origin's row is the
    // balloon's height in pixels, `unit`.
    float top = 0.0f;
    for (const Engine::Vector3& v : filter->SharedMesh()->Vertices()) top = std::max(top, v.y);
    const Engine::Vector3 topAt = wavy->GetTransform().TransformPoint({0, top, 0});
    const int unit = bottom - (h - static_cast<int>(Engine::Camera::Main()->WorldToScreenPoint(topAt).y));
    // Below this height the two bands could run into each other. At 21 the lower band starts 7
    // rows above the origin and the top band ends 19 above it, so they stay apart.
    ASSERT_GT(unit, 20);
    // The lower third, plus two rows below the origin. For a unit of 90 that is from 30 rows above
    // the origin to 1 below it.
    EXPECT_GT(changedRows(bottom - unit / 3, bottom + 2), 20) << "the free end swings";
    // Five rows around the top edge, two on either side of it, must be identical in both frames.
    EXPECT_EQ(changedRows(bottom - unit - 2, bottom - unit + 3), 0) << "the top stays";
}

TEST(Drawing, TheMenuShowsTheSkyOverTheWholeViewAndTheRestOfTheWorldClearOfEveryButton) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    s.RunSeconds(1.0);
    // A button's area in frame pixels, with rows counted from the top; x1 and y1 lie just outside
    // it.
    struct Box {
        std::string name;
        int x0, y0, x1, y1;
        bool onTheTabBar;  // an opaque bar along the bottom edge
    };
    std::vector<Box> buttons;
    const int h = Engine::Screen::Height(), w = Engine::Screen::Width();
    auto* tabBar = Engine::SceneObject::Find("TabBar");
    ASSERT_NE(tabBar, nullptr);
    Engine::SceneRenderer().Render();  // the canvas is fitted to the screen as it is drawn
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>()) {
        auto* graphic = button->TargetGraphic();
        // A button that is inactive or has no drawn graphic cannot be covered or confused with the
        // world, so it takes no part.
        if (!button->IsActiveAndEnabled() || !graphic || !graphic->IsDrawn()) continue;
        const Engine::Rect r = graphic->WorldRect();
        // The flip of the y axis swaps the edges: the rectangle's yMax becomes the upper row y0
        // and its yMin the lower row y1.
        buttons.push_back({button->GetSceneObject().Name(), static_cast<int>(r.xMin()), h - static_cast<int>(r.yMax()),
                           static_cast<int>(r.xMax()), h - static_cast<int>(r.yMin()),
                           button->GetTransform().IsChildOf(tabBar->GetTransform())});
    }
    // With no boxes the checks below would pass without testing anything, so a minimum is demanded
    // first.
    ASSERT_GE(buttons.size(), 5u);
    auto& player = s.Service<Controller_Player>();
    auto* protector = s.Service<Vorn::Controllers::Controller_Touch>().ProtectorView();
    ASSERT_NE(protector, nullptr);
    auto* sky = s.Service<Vorn::Controllers::Controller_Camera>().Background();
    ASSERT_NE(sky, nullptr);
    auto* levelBackground = LevelBackground();
    auto* bottom = Engine::SceneObject::Find("BottomDecoration");
    ASSERT_TRUE(levelBackground && bottom);
    // The world alone: what each thing draws, then whether any of it lies under a button.
    auto* canvas = Engine::SceneObject::Find("Canvas_Game_UI");
    ASSERT_NE(canvas, nullptr);
    // The boxes are already measured, so the interface can go. Left on, it would hide the very
    // pixels that are looked for under the buttons.
    canvas->SetActive(false);
    // Says which buttons a thing may draw beneath: none, those on the tab bar, or any.
    enum Under { None, TheTabBar, Any };
    // One object of the world with the fewest and the most pixels it may put on screen. Two zeros
    // mean that it must not be visible at all.
    struct Thing {
        Engine::SceneObject* object;
        int leastDrawn, mostDrawn;
        Under mayLieUnder;
    };
    const Thing things[] = {
        {&sky->GetSceneObject(), w * h * 3 / 4, w * h, Any},  // a backdrop, behind everything
        {&player.GetSceneObject(), 500, w * h, None},
        {&protector->GetSceneObject(), 0, 0, None},  // faded out until the run's first touch
        {bottom, w * 100, w * h / 4, TheTabBar},     // a floor of cloud along the bottom edge
        {levelBackground, 0, 0, None},               // a Challenge's own, shown by its start
    };
    for (const Thing& thing : things) {
        Engine::SceneRenderer shown, hidden;
        shown.Render();
        thing.object->SetActive(false);
        hidden.Render();
        // The object is left active even if it was not so before, so one that starts out hidden
        // belongs at the end of the table, where it cannot cover the things measured after it.
        thing.object->SetActive(true);
        int drawn = 0;
        // One counter per button, in the order of `buttons`, holding how many of this thing's
        // pixels fall inside that button's box.
        std::vector<int> under(buttons.size(), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < shown.Frame().Width(); ++x) {
                if (shown.Frame().At(x, y) == hidden.Frame().At(x, y)) continue;
                ++drawn;
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    under[i] += x >= buttons[i].x0 && x < buttons[i].x1 && y >= buttons[i].y0 && y < buttons[i].y1;
            }
        EXPECT_GE(drawn, thing.leastDrawn) << thing.object->Name();
        EXPECT_LE(drawn, thing.mostDrawn) << thing.object->Name();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The sky skips the check for all buttons, the floor of cloud just for those on the
            // tab bar. Any other button must have no pixel of the thing in its box.
            if (thing.mayLieUnder == Any || (thing.mayLieUnder == TheTabBar && buttons[i].onTheTabBar)) continue;
            EXPECT_EQ(under[i], 0) << thing.object->Name() << " shows under the button " << buttons[i].name;
        }
    }
    canvas->SetActive(true);
}

TEST(Drawing, AChallengeLevelWaitsOnItsOwnBackgroundAcrossTheViewWithCloudAlongTheBottom) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Challenges"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.WaitForScreen("level ready")) << s.Summary();
    auto* levelBackground = LevelBackground();
    auto* bottom = Engine::SceneObject::Find("BottomDecoration");
    ASSERT_TRUE(levelBackground && bottom);
    ASSERT_TRUE(levelBackground->ActiveInHierarchy());
    auto* canvas = Engine::SceneObject::Find("Canvas_Game_UI");
    ASSERT_NE(canvas, nullptr);
    // The waiting popup and the rest of the interface would cover the background and lower its
    // count.
    canvas->SetActive(false);
    const int h = Engine::Screen::Height(), w = Engine::Screen::Width();
    // Under the first stage the whole width is the level's background; the clouds keep to the
    // bottom quarter and fill its last hundred rows.
    EXPECT_GE(DrawnPixels(*levelBackground, 0, h), w * h / 2);
    // Nine tenths of the last hundred rows: for a width of 540 that is 48600 of 54000 pixels,
    // which leaves room for gaps between the clouds.
    EXPECT_GE(DrawnPixels(*bottom, h - 100, h), w * 100 * 9 / 10);
    EXPECT_EQ(DrawnPixels(*bottom, 0, h * 3 / 4), 0);
    canvas->SetActive(true);
}

TEST(Drawing, BackFromAWonChallengeLevelTheMenuShowsItsSkyAgain) {
    PlayedSession s(PlayedSession::Options::Immortal());
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartChallengeLevel()) << s.Summary();
    ASSERT_TRUE(s.WaitForScreen("reward panel", 120.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("Close"));
    ASSERT_TRUE(s.WaitForScreen("menu", 10.0)) << s.Summary();
    // The menu gets a second to settle before it is measured, as in the test of the menu after a
    // launch, and the sky has to meet the same three quarters of the view.
    s.RunSeconds(1.0);
    auto* sky = s.Service<Vorn::Controllers::Controller_Camera>().Background();
    ASSERT_NE(sky, nullptr);
    auto* canvas = Engine::SceneObject::Find("Canvas_Game_UI");
    ASSERT_NE(canvas, nullptr);
    canvas->SetActive(false);
    const int h = Engine::Screen::Height(), w = Engine::Screen::Width();
    EXPECT_GE(DrawnPixels(sky->GetSceneObject(), 0, h), w * h * 3 / 4) << "as at the launch";
    EXPECT_FALSE(s.Service<Vorn::Game::Handler_Best_Line>().GetSceneObject().ActiveInHierarchy());
    canvas->SetActive(true);
}

TEST(Drawing, TheLoadingScreenShowsTheGamesNameAndFillsItsBarOverTheSevenSeconds) {
    PlayedSession s;
    // Boot is used in place of Launch because the loading screen itself is to be watched; the
    // other tests go on from the menu that Launch leads to.
    s.Boot();
    s.RunSeconds(0.1);
    EXPECT_TRUE(s.Shows("Vorn"));
    // Starts below zero so that even a first reading of 0 counts as progress.
    int last = -1;
    for (double second = 1.0; second <= 6.0; second += 1.0) {
        s.RunSeconds(1.0);
        // Looked up again in each round: finding it also proves that the loading screen is still
        // there at that second.
        auto* loading = Engine::FindObjectOfType<Vorn::Controllers::Controller_Loading>();
        ASSERT_NE(loading, nullptr) << second;
        // The fraction is cut off, not rounded. A counted time of 3.5 gives 50, and the check
        // below then accepts "50 %" or "49 %".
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
    // The loop ends about 6.1 s after the boot, which is some 87 percent of seven seconds.
    EXPECT_GT(last, 80);
    ASSERT_TRUE(s.WaitForScreen("menu", 2.0)) << "the game comes after the seven seconds";
    EXPECT_FALSE(s.Shows("Vorn")) << "the loading screen went with its scene";
}

TEST(Drawing, TheBestLineWithItsScoreThenADeathThatBeatsItFliesTheBalloonAway) {
    PlayedSession s;
    // A best of 30 is low enough for the unguarded run to beat, which the flight at its end
    // depends on.
    s.Prepare([] { Vorn::Data::Manager_Save_Load::setBest(30); });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.StartNormalRun());
    s.RunSeconds(4.0);  // the camera has climbed to the line

    auto& line = s.Service<Vorn::Game::Handler_Best_Line>();
    ASSERT_TRUE(line.GetSceneObject().ActiveInHierarchy());
    auto* score = line._bestScore.Get();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Text(), "30");
    // The text's place in the world is turned into a frame row, so that a band of 40 rows around
    // it can be measured.
    const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(score->GetTransform().Position());
    const int row = Engine::Screen::Height() - static_cast<int>(at.y);
    EXPECT_GT(DrawnPixels(score->GetSceneObject(), row - 20, row + 20), 100) << "the best score is drawn";

    ASSERT_TRUE(s.RunUntilTheLevelEnds(60.0));
    // Half a second into the flight the balloon is partly faded, so its alpha must lie strictly
    // between 0 and 1.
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
