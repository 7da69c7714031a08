/*
 * Plays runs from the menu to GameOverHandler and on towards the menu again, checking the journal
 * of calls and screen changes along the way. StartRun brings a test into a run and clears the
 * journal; GameOverHandler then ends the run, and Seconds or Frames lets the delayed steps happen.
 * The journal is cleared between stages so that older entries don't reach the next expected list.
 * Where a filter names an entry that the list lacks, the comparison also proves that it did not
 * occur.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "Project/Scripts/UI/Over_Panel_Game.h"
#include "engine/ui/RichText.h"

namespace {

using Vorn::Controllers::GameStartPopup;
using Vorn::Data::Manager_Save_Load;
using Vorn::Game::GameMode;
using Vorn::UI::Manager_Continue;
using Lines = std::vector<std::string>;

// Adds the steps shared by the flow tests: entering a run, finding the open prop picker and
// setting the saved Challenge position.
class UIManager_flow : public FlowFixture {
protected:
    /// From the menu through the prop picker into a run of `mode` (Challenge under the cover).
    void StartRun(GameMode mode) {
        // Normal starts from the arcade click; any other mode goes through the start popup, and
        // both must end with an active picker.
        if (mode == GameMode::Normal) ui.mainMenu->OnArcadeStartClick();
        else ui.mainMenu->OpenGameStartPopup();
        Frames(1);
        auto* picker = ActivePicker();
        // A fatal assertion returns from this helper only, which keeps the null picker from being
        // used below.
        ASSERT_NE(picker, nullptr);
        picker->OnClick_Start();
        // The start must be over before the journal is cleared, or its entries would show up in
        // the test's first list.
        Seconds(mode == GameMode::Normal ? 0.5 : 3.0);
        journal.Clear();
    }
    GameStartPopup* ActivePicker() const {
        // The popups are held by a more general type, so the cast picks out the first
        // GameStartPopup; null means that no picker is open, which several tests expect.
        for (auto& h : ui.popups->ActivePopups())
            if (auto* p = dynamic_cast<GameStartPopup*>(h.Get())) return p;
        return nullptr;
    }
    // The level index counts from zero: chapter 0 with index 1 is the level the tests call "1-2",
    // and index 4 is "1-5".
    void SetChallenge(int chapter, int levelIndex) {
        Manager_Save_Load::SetCurrentChallenge_chapter(chapter);
        Manager_Save_Load::SetCurrentChallenge_Level(levelIndex);
    }
};

TEST_F(UIManager_flow, ALossWithAGoldContinueThenADeclinedLossOffersLevelLoseThroughTheGate) {
    StartAds();
    // Paying for the continue takes 50, so the 100 given here leaves the 50 checked below.
    Gold(100);
    StartRun(GameMode::Normal);
    ASSERT_TRUE(Shown("HUD"));

    ui.uiManager->GameOverHandler(false, "1-1");
    Seconds(1.0);
    EXPECT_TRUE(Shown("Flash"));
    EXPECT_FALSE(Shown("Continue")) << "the offer waits for the 1.5 s flash";
    // Brings the wait to 1.6 s, just past the 1.5 s flash.
    Seconds(0.6);
    EXPECT_EQ(
        journal.Only({"Sound_", "Camera_", "Level_", "Player_", "+", "-"}),
        (Lines{"Sound_StopBgm", "+Flash", "Camera_Stop", "Player_SetActive(1,0)", "Level_SetMaskActive(1)",
               "Sound_PlaySfx(sfx_fail)", "Sound_StopBgm", "+Continue", "+Continue.Pay", "+Continue.Video", "-Flash"}))
        << "calls in order, then the screen changes of that frame";

    journal.Clear();
    ui.continuePanel->OnPayClick();
    Frames(1);
    EXPECT_EQ(save->GetCurrency(Vorn::Data::CurrencyType::Gold), 50);
    EXPECT_TRUE(Manager_Continue::IsPayUsed());
    EXPECT_EQ(journal.Only({"Game_", "Sound_", "Level_", "Player_", "-Continue"}),
              (Lines{"Game_ResetGameForReward", "Player_SetActive(1,1)", "Level_SetMaskActive(0)",
                     "Sound_PlayBGM(PlaySong)", "-Continue", "-Continue.Pay", "-Continue.Video"}));

    journal.Clear();
    // Still the same run, with no StartRun in between, so the gold continue counts as used and
    // only the video button comes back.
    ui.uiManager->GameOverHandler(false, "1-1");
    Seconds(1.6);
    EXPECT_TRUE(Shown("Continue"));
    EXPECT_FALSE(Shown("Continue.Pay")) << "the gold continue is taken once per run";
    EXPECT_TRUE(Shown("Continue.Video"));

    journal.Clear();
    ui.continuePanel->NoThanks();
    Frames(2);
    // The gate is asked for LevelLose and then holds the ad, because this run used a continue.
    // Continue.Pay was not shown for the second loss, so no hide entry for it is expected.
    EXPECT_EQ(journal.Only({"Leaderboard", "interstitial", "Level_", "Game_", "StagesColors", "Skins", "Sound_PlayBGM",
                            "-HUD", "-Continue", "+MainMenu", "+TabBar"}),
              (Lines{"Leaderboard_TryAddLeaderboardScore", "interstitial LevelLose", "interstitial held: continue used",
                     "LeaderboardUI_SetBackMainAction", "LeaderboardUI_TryShowLeaderboardScreens",
                     "Level_StopProcessLevel", "Level_SetMaskActive(0)", "StagesColors_ResetProperties",
                     "Skins_TryUnlockUserAvailableSkins", "Game_ResetGame", "Sound_PlayBGM(VornThemeSong)", "+MainMenu",
                     "+TabBar", "-HUD", "-Continue", "-Continue.Video"}));
    EXPECT_EQ(ActivePicker(), nullptr) << "a loss returns to the menu without the picker";
    EXPECT_EQ(ui.tabBar->LastNavigate(), Vorn::UI::MainMenuNavigate::MainMenu);
}

TEST_F(UIManager_flow, AChallengeWinOnAMiddleLevelShowsTheRewardPanelThenLevelWinAndTheNextStart) {
    SetChallenge(0, 1);
    StartRun(GameMode::Challenge);
    level->chapterMaxLevel = false;
    // The run began on "1-2" and the saved position now stands at "1-3", so the handler gets the
    // finished level by name instead of by position.
    SetChallenge(0, 2);  // the game controller has advanced the position

    ui.uiManager->GameOverHandler(true, "1-2");
    // The end panel must still be absent at 1.4 s and present at 1.6 s, which brackets the delay
    // from both sides.
    Seconds(1.4);
    EXPECT_EQ(journal.Only({"EndGame"}), Lines{});
    Seconds(0.2);
    // The filter also asks for +Continue and Level_DoTween; their absence from the list shows that
    // a middle level brings neither the offer nor the long win.
    EXPECT_EQ(journal.Only({"Sound_StopBgm", "Camera_", "Player_PlayWinUe", "Sound_PlaySfx", "Leaderboard", "EndGame",
                            "+Continue", "Level_DoTween"}),
              (Lines{"Sound_StopBgm", "Camera_Stop", "Player_PlayWinUe", "Sound_PlaySfx(sfx_success)", "Sound_StopBgm",
                     "Leaderboard_TryAddLeaderboardScore", "EndGame_OnGameEnd(1,1,1-2,0)"}))
        << "a challenge win never offers the continue";

    journal.Clear();
    ASSERT_TRUE(links->endGameAction);
    links->endGameAction(true);  // Next
    Frames(2);
    // +UnlockCover is in the filter but not in the list, so a win inside a chapter must not show
    // the unlock.
    EXPECT_EQ(journal.Only(
                  {"interstitial", "LeaderboardUI", "Game_ResetGame", "+MainMenu", "+GameStartPopup", "+UnlockCover"}),
              (Lines{"interstitial LevelWin", "LeaderboardUI_SetBackMainAction",
                     "LeaderboardUI_TryShowLeaderboardScreens", "Game_ResetGame", "+MainMenu", "+GameStartPopup"}));
    EXPECT_NE(ActivePicker(), nullptr) << "Next opens the picker for the next level";
}

TEST_F(UIManager_flow, AChallengeWinOnAChaptersLastLevelPlaysTheLongWinThenTheUnlockAnimation) {
    struct Case {
        int chapterAfterAdvance;
        bool unlock;
    };
    // Clearing the first chapter unlocks the second; clearing the second-to-last reaches the last
    // chapter, which shows no unlock.
    for (Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.chapterAfterAdvance);
        // For the case with 1, the run starts at chapter 0, index 4, and the position then moves
        // to chapter 1, index 0, while the finished level is named "1-5".
        SetChallenge(c.chapterAfterAdvance - 1, 4);
        StartRun(GameMode::Challenge);
        level->chapterMaxLevel = true;
        SetChallenge(c.chapterAfterAdvance, 0);

        const std::string name = std::to_string(c.chapterAfterAdvance) + "-5";
        ui.uiManager->GameOverHandler(true, name);
        // The long win holds the end panel back past 6.1 s, against less than 1.6 s for a middle
        // level; it must be there by 6.3 s.
        Seconds(6.1);
        EXPECT_EQ(journal.Only({"EndGame"}), Lines{});
        Seconds(0.2);
        // The last argument is 1 here and 0 for the middle level, in step with chapterMaxLevel.
        EXPECT_EQ(journal.Only({"Level_DoTween", "Player_PlayWinUe", "EndGame"}),
                  (Lines{"Level_DoTween_VornBgLight", "Player_PlayWinUe", "Level_DoTween_SmileSkeleton",
                         "EndGame_OnGameEnd(1,1," + name + ",1)"}));

        journal.Clear();
        links->endGameAction(true);
        Frames(2);
        EXPECT_EQ(journal.Only({"interstitial LevelWin"}), Lines{"interstitial LevelWin"});
        EXPECT_EQ(Shown("UnlockCover"), c.unlock);
        EXPECT_EQ(ActivePicker(), nullptr);
        if (c.unlock) {
            // The cover stays until this call carries the flow on; 1.1 s later it must be gone.
            ui.mainMenu->NextUnlockNewChapter();
            Seconds(1.1);
            EXPECT_FALSE(Shown("UnlockCover"));
            EXPECT_EQ(ActivePicker(), nullptr) << "after the last level the start opens without the picker";
        }
        journal.Clear();
    }
}

TEST_F(UIManager_flow, ANormalRunThatBeatsTheBestGoesHomeWithGameWinAndShowsTheSummary) {
    Manager_Save_Load::setBest(120);
    // The score equals the stored best, and the summary must read 120.
    links->score = 120;
    StartRun(GameMode::Normal);
    ui.hud->SetLevel(12);

    // A win in Normal takes the same path to the continue offer as a loss does.
    ui.uiManager->GameOverHandler(true, "1-1");
    Seconds(1.6);
    EXPECT_TRUE(Shown("Continue")) << "a won run outside Challenge gets the continue offer";
    journal.Clear();
    ui.continuePanel->NoThanks();
    Frames(2);
    // The first argument of OnGameEnd is 0 for Normal, where the Challenge wins have 1. No
    // continue was taken, so no held entry follows GameWin, and Game_ResetGame is filtered for but
    // must not appear.
    EXPECT_EQ(journal.Only({"Leaderboard", "EndGame", "interstitial", "Game_ResetGame", "+Summary", "+MainMenu"}),
              (Lines{"Leaderboard_TryAddLeaderboardScore", "EndGame_OnGameEnd(0,1,1-1,0)", "interstitial GameWin",
                     "+MainMenu", "+Summary"}));
    EXPECT_TRUE(Shown("Summary")) << "the summary is shown after a won Normal run";
    EXPECT_FALSE(Shown("HUD"));
    EXPECT_FALSE(Shown("Continue")) << "the declined offer does not stay over the menu";
    auto* summary = ui.summary;
    EXPECT_EQ(summary->_levelsText->Text(), "12 / 45");
    EXPECT_EQ(summary->_bestScoreText->Text(), "120");
}

}  // namespace
