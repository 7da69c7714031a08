/*
 * Exercises the main menu and the screens around it: the two ways to start a run, the lock after
 * the last chapter, the level icons, the run summary, the gift offer and the parsing of level
 * names. Most tests set saved progress or preferences and then enable the menu, which reads them
 * at that moment. Started runs are observed through the journal, whose entries record the mode
 * that was launched.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "Project/Scripts/UI/ClearLevelIcon.h"
#include "Project/Scripts/UI/GiftScreen.h"
#include "Project/Scripts/UI/Over_Panel_Game.h"
#include "engine/core/Prefs.h"
#include "engine/ui/RichText.h"

namespace {

using Vorn::Controllers::GameStartPopup;
using Vorn::Controllers::LoadingInGame;
using Vorn::Data::Manager_Save_Load;

class MainMenu_test : public FlowFixture {
protected:
    // Returns the first active popup of the given type, or null, which the start test uses to tell
    // whether the loading cover is up.
    template <class T>
    T* Active() const {
        for (auto& h : ui.popups->ActivePopups())
            if (auto* p = dynamic_cast<T*>(h.Get())) return p;
        return nullptr;
    }
};

TEST_F(MainMenu_test, ANormalStartNeverShowsTheCoverAndAChallengeStartsOneSecondIntoIt) {
    ui.mainMenu->OnArcadeStartClick();
    Active<GameStartPopup>()->OnClick_Start();
    EXPECT_EQ(journal.Only({"Game_Start"}), std::vector<std::string>{"Game_StartArcadeMode(2)"});
    EXPECT_EQ(Active<LoadingInGame>(), nullptr);
    Seconds(0.5);
    ui.uiManager->OnHomeClick(false);
    Frames(2);

    // Without this the arcade entry from the first half would still match the Game_Start filter
    // below.
    journal.Clear();
    ui.mainMenu->OpenGameStartPopup();
    ui.mainMenu->OpenGameStartPopup();  // a second tap while the picker is up
    EXPECT_EQ(ui.popups->ActivePopups().size(), 1u);
    Active<GameStartPopup>()->OnClick_Start();
    EXPECT_NE(Active<LoadingInGame>(), nullptr);
    // The start is due one second into the cover: nothing may be logged at 0.9 seconds, and the
    // entry must exist at 1.1.
    Seconds(0.9);
    EXPECT_EQ(journal.Only({"Game_Start"}), std::vector<std::string>{});
    Seconds(0.2);
    EXPECT_EQ(journal.Only({"Game_Start"}), std::vector<std::string>{"Game_StartChallengeMode(3)"});
}

TEST_F(MainMenu_test, WithEveryChapterDoneTheChallengeStartStaysLocked) {
    Engine::Prefs::SetInt("isCompleteAllChapter", 1);
    // The completion flag takes effect when the menu is enabled, so it has to be set first.
    ui.mainMenu->Enable(true);
    EXPECT_TRUE(ui.mainMenu->_startBtnDisAble->ActiveSelf());
    ui.mainMenu->OpenGameStartPopup();
    EXPECT_TRUE(ui.popups->ActivePopups().empty());
    // Clearing the preference alone doesn't unlock the button, as the menu isn't enabled again.
    Engine::Prefs::SetInt("isCompleteAllChapter", 0);
    ui.mainMenu->OpenGameStartPopup();
    EXPECT_TRUE(ui.popups->ActivePopups().empty()) << "the lock stays until the menu is built again";
}

TEST_F(MainMenu_test, TheChapterShowsItsLevelsWithTheClearedOnesMarked) {
    Manager_Save_Load::SetCurrentChallenge_chapter(1);
    // Three levels are done, so icons 0 to 2 are marked, and icons 3 and 4 are shown unmarked.
    Manager_Save_Load::SetCurrentChallenge_Level(3);
    ui.mainMenu->Enable(true);
    int shown = 0, cleared = 0;
    for (auto& icon : ui.mainMenu->_clearLevelIcons) {
        // Each bool adds 0 or 1, so the sums count the active icons and the cleared ones.
        shown += icon->GetSceneObject().ActiveSelf();
        cleared += icon->IsClear();
    }
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(cleared, 3);
    EXPECT_TRUE(ui.mainMenu->_clearLevelIcons[2]->IsClear());
    EXPECT_FALSE(ui.mainMenu->_clearLevelIcons[3]->IsClear());
}

TEST_F(MainMenu_test, TheSummaryShowsStagesAgainstFortyFiveAndTheAttemptNumber) {
    while (Manager_Save_Load::getAttempt() < 7) Manager_Save_Load::increaseAttempt();
    ui.hud->SetLevel(12);
    // Passing true asks for the summary on the way home; the start tests pass false.
    ui.uiManager->OnHomeClick(true);
    EXPECT_TRUE(Shown("Summary"));
    EXPECT_EQ(ui.summary->_levelsText->Text(), "12 / 45");
    EXPECT_EQ(ui.summary->_attemptText->Text(), "#7");
    ui.mainMenu->Enable(true);
    EXPECT_FALSE(Shown("Summary")) << "every other way back hides it";
}

TEST_F(MainMenu_test, AGiftIsOfferedOnce) {
    // A null gift still counts as an offer, so the screen opens once.
    ui.giftScreen->SetGift(nullptr);
    ui.giftScreen->TryEnableScreen();
    EXPECT_TRUE(ui.giftScreen->GetSceneObject().ActiveSelf());
    ui.giftScreen->Disable();
    // No new gift was set since the first offer, so the screen must stay closed.
    ui.giftScreen->TryEnableScreen();
    EXPECT_FALSE(ui.giftScreen->GetSceneObject().ActiveSelf());
}

TEST_F(MainMenu_test, TheLastLevelOfAChapterIsReadFromTheWholeNumbers) {
    struct Case {
        const char* name;
        bool last;
    };
    // Both parts are compared as whole numbers: "1-50" isn't level 5 and "10-5" isn't chapter 1. A
    // chapter that isn't a number, or a name with no dash, gives false.
    for (Case c : {Case{"1-5", true}, Case{"1-4", false}, Case{"3-5", true}, Case{"4-5", false}, Case{"1-50", false},
                   Case{"10-5", false}, Case{"x-5", false}, Case{"15", false}}) {
        EXPECT_EQ(ui.uiManager->IsLastLevelOfChapter(c.name), c.last) << c.name;
    }
    // Chapter 1 is lengthened to ten levels with copies of its first, so its last level becomes 10
    // and "1-1" must not match on the leading digit.
    levels.chapters[0].Levels.resize(10, levels.chapters[0].Levels.front());
    EXPECT_TRUE(ui.uiManager->IsLastLevelOfChapter("1-10")) << "two digits, split at the dash";
    EXPECT_FALSE(ui.uiManager->IsLastLevelOfChapter("1-1"));
}

}  // namespace
