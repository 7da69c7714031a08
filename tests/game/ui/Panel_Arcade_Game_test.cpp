/*
 * Drives the in-run display and the screens around it as FlowFixture builds them. A test writes
 * inputs such as links->score or game->mode, lets frames or seconds pass, and then reads texts,
 * fill amounts and active flags. Calls into sound and game are read from the journal as text
 * lines, so both their order and their count can be compared. IsCollider is static and outlives a
 * test, so the test that sets it has to put it back.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "Project/Scripts/Controllers/LevelReadyPopup.h"
#include "Project/Scripts/UI/LevelProgressSlider.h"
#include "Project/Scripts/UI/Panel_Arcade_Game.h"
#include "Project/Scripts/UI/ShopPanel.h"
#include "Project/Scripts/UI/SkinPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace {

using Lines = std::vector<std::string>;

class Panel_Arcade_Game_test : public FlowFixture {
protected:
    Vorn::UI::Panel_Arcade_Game& Hud() { return *ui.hud; }
    float Gauge() { return Hud()._rocketSlider->FillAmount(); }
    // Adds each ActiveSelf flag as 0 or 1. Sliders that exist but are switched off add nothing,
    // which is how the reuse test tells this count from Sliders().size().
    int ActiveSliders() {
        int n = 0;
        for (auto& s : Hud().Sliders()) n += s->GetSceneObject().ActiveSelf();
        return n;
    }
};

TEST_F(Panel_Arcade_Game_test, TheChargeWaitsForTheClimbThenFillsByTwentiethsAndFiresOnce) {
    game->charge = true;
    Hud().Enable();
    links->score = 30;
    Frames(1);
    EXPECT_FLOAT_EQ(Gauge(), 0.0f) << "no obstacle has come down yet";
    Vorn::Controllers::IController_Level::IsCollider = true;
    // The expected values fit a gauge counted from 30, the last score seen before the flag rose:
    // (40 - 30) / 20 = 0.5, and below (49 - 30) / 20 = 0.95.
    links->score = 40;
    Frames(1);
    EXPECT_FLOAT_EQ(Gauge(), 0.5f);
    links->score = 49;
    Frames(1);
    EXPECT_FLOAT_EQ(Gauge(), 0.95f);
    // Emptied just before the gauge fills, so the three entries compared below come from the step
    // to 50, which is 20 / 20, or from the later jump to 90.
    journal.Clear();
    links->score = 50;
    Frames(1);
    links->score = 90;
    Frames(1);
    EXPECT_EQ(journal.Only({"Sound_", "Game_"}),
              (Lines{"Sound_PlaySfx(sfx_rocket)", "Sound_PlayBGM(sfx_rocket_time,add)", "Game_StartCharge"}));
    EXPECT_FALSE(Hud()._rocketCharge->ActiveSelf());
    Vorn::Controllers::IController_Level::IsCollider = false;
}

TEST_F(Panel_Arcade_Game_test, TheScoreTextIsWrittenOnChangeAndAlwaysAfterDisable) {
    Hud().Enable();
    links->score = 1234;
    Frames(1);
    // The thousands separator is U+202F, a narrow no-break space; an ordinary space would fail the
    // comparison.
    EXPECT_EQ(Hud()._scoreText->Text(), "1\u202F234");
    // Marks the label from outside. If the display rewrote its text every frame, the mark would be
    // gone after the next one.
    Hud()._scoreText->SetText("scribbled");
    Frames(1);
    EXPECT_EQ(Hud()._scoreText->Text(), "scribbled") << "unchanged score, text left alone";
    Hud().Disable();
    Hud().Enable();
    // The score is still 1234, so the text can return only if the disable and enable made the
    // display forget what it last wrote.
    Frames(1);
    EXPECT_EQ(Hud()._scoreText->Text(), "1\u202F234");
}

TEST_F(Panel_Arcade_Game_test, StageSlidersAreReusedAndTheHandleFollowsThePassedStages) {
    Hud().Enable();
    level->heights = std::vector<float>{10, 12, 8, 9, 11};
    Hud().InitGameContent();
    EXPECT_EQ(ActiveSliders(), 5);
    // The second stage is 12 high and its slider runs to twice that, 24.
    EXPECT_FLOAT_EQ(Hud().Sliders()[1]->Slider->MaxValue(), 24.0f);
    level->heights = std::vector<float>{10, 12, 8};
    Hud().InitGameContent();
    // Going from five stages to three keeps all five objects and switches two off, so the list
    // does not shrink with the level.
    EXPECT_EQ(Hud().Sliders().size(), 5u);
    EXPECT_EQ(ActiveSliders(), 3);
    EXPECT_TRUE(Hud().Sliders()[0]->_handle->ActiveSelf());
    EXPECT_FALSE(Hud().Sliders()[1]->_handle->ActiveSelf());

    Hud().SetLevel(0);
    level->levelRunning.Invoke();
    EXPECT_TRUE(Hud().Sliders()[0]->_passImage->ActiveSelf());
    EXPECT_FALSE(Hud().Sliders()[0]->_handle->ActiveSelf());
    EXPECT_TRUE(Hud().Sliders()[1]->_handle->ActiveSelf());
    level->levelRunning.Invoke();
    // With three stages this third invocation passes the last one, and there is no fourth slider
    // to take the handle.
    level->levelRunning.Invoke();
    EXPECT_TRUE(Hud().Sliders()[2]->_passImage->ActiveSelf());
    EXPECT_TRUE(Hud().Sliders()[2]->_handle->ActiveSelf()) << "the last stage moves no handle";
    EXPECT_EQ(Hud().Level(), 3);
    EXPECT_EQ(Hud()._levelText->Text(), "3 / 3");
}

TEST_F(Panel_Arcade_Game_test, TheReviveCountsDownThreeSecondsUnlessTheDisplayIsDisabled) {
    Hud().Enable();
    int resumed = 0;
    ui.uiManager->ShowRevive([&] { ++resumed; });
    EXPECT_EQ(Hud()._reviveText->Text(), "3");
    // The extra 0.05 s carries through the later waits, so the checks fall at 1.05, 2.05 and 3.05
    // s, just after each change rather than on it.
    Seconds(1.05);
    EXPECT_EQ(Hud()._reviveText->Text(), "2");
    Seconds(1.0);
    EXPECT_EQ(Hud()._reviveText->Text(), "1");
    Seconds(1.0);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(Hud()._reviveText->GetSceneObject().ActiveSelf());

    Hud().Enable();
    ui.uiManager->ShowRevive([&] { ++resumed; });
    Seconds(1.5);
    Hud().Disable();
    // 1.5 s plus these 3.0 s is well past the three-second end, so a countdown that was still
    // alive would have raised resumed to 2.
    Seconds(3.0);
    EXPECT_EQ(resumed, 1) << "a cancelled countdown does not resume the run";
}

TEST_F(Panel_Arcade_Game_test, TheHomeButtonShowsInSeasonAndSpaceOnly) {
    for (auto [mode, shown] : {std::pair{Vorn::Game::GameMode::Normal, false},
                               {Vorn::Game::GameMode::Challenge, false},
                               {Vorn::Game::GameMode::Season, true},
                               {Vorn::Game::GameMode::Space, true}}) {
        // The mode is set before Enable and each round ends with Disable, so every mode is met by
        // a fresh Enable.
        game->mode = mode;
        Hud().Enable();
        EXPECT_EQ(Hud()._homeButton->ActiveSelf(), shown);
        Hud().Disable();
    }
}

TEST_F(Panel_Arcade_Game_test, TheLevelReadyStartIsLockedForHalfASecond) {
    auto& ready = ui.popups->GetPopup<Vorn::Controllers::LevelReadyPopup>();
    int started = 0;
    ready.SetInit([&] { ++started; });
    EXPECT_FALSE(ready.button->Interactable());
    // 0.4 s and then 0.6 s in total bracket the half-second lock from both sides.
    Seconds(0.4);
    EXPECT_FALSE(ready.button->Interactable());
    Seconds(0.2);
    EXPECT_TRUE(ready.button->Interactable());
    ready.button->OnClick().Invoke();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(ready.GetSceneObject().ActiveSelf());
}

TEST_F(Panel_Arcade_Game_test, TabsSlideByTheBarsWidthAndReturningFromARunLandsOnTheMenu) {
    auto& skin = ui.skinPanel->GetTransform();
    auto& menu = ui.mainMenu->GetTransform();
    ui.tabBar->OnSkinClick();
    // Read before any time passes, so this is the starting offset of the slide; 0.55 s later the
    // panel rests at 0 and the menu has moved out to -540.
    EXPECT_FLOAT_EQ(skin.LocalPosition().x, 540.0f) << "in from the right";
    Seconds(0.55);
    EXPECT_FLOAT_EQ(skin.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(menu.LocalPosition().x, -540.0f);
    ui.tabBar->OnSkinClick();  // the current tab: nothing
    EXPECT_EQ(ui.tabBar->LastNavigate(), Vorn::UI::MainMenuNavigate::Skin);
    ui.tabBar->OnShopClick();
    EXPECT_FLOAT_EQ(ui.shopPanel->GetTransform().LocalPosition().x, -540.0f) << "leftwards: in from the left";
    Seconds(0.55);
    EXPECT_FLOAT_EQ(skin.LocalPosition().x, 540.0f);
    // Called while the shop tab is current, and no time passes before the checks: the menu must be
    // in place without a slide.
    ui.tabBar->ExitGame();
    EXPECT_EQ(ui.tabBar->LastNavigate(), Vorn::UI::MainMenuNavigate::MainMenu);
    EXPECT_FLOAT_EQ(menu.LocalPosition().x, 0.0f) << "completed at once";
}

}  // namespace
