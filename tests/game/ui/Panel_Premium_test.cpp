/*
 * Opens the premium panel through the main menu's button handler and checks what changes around
 * it: the menu hides, saved results appear, and closing or starting a mode leaves the right
 * screens showing. Saved values go in through the static calls of Manager_Save_Load and come out
 * as label texts. Mode starts are read from the journal, and window events from the captured log
 * after one more frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Project/Scripts/UI/Over_Panel_Game.h"
#include "Project/Scripts/UI/Panel_Premium.h"
#include "Project/Scripts/UI/Panel_Premium_Builder.h"
#include "engine/outside/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

namespace {

using Vorn::Data::Manager_Save_Load;
using Vorn::UI::Panel_Premium;

class Panel_Premium_test : public FlowFixture {
protected:
    Panel_Premium& Premium() { return *ui.premiumPanel; }
    // The order is season best, season attempts, space best, space attempts, and the shown lists
    // in the cases below must follow it.
    std::vector<std::string> Stats() {
        return {Premium()._seasonBest->Text(), Premium()._seasonAttempt->Text(), Premium()._spaceBest->Text(),
                Premium()._spaceAttempt->Text()};
    }
    int OpenWindowEvents(const std::string& window) {
        Frames(1);  // the event log writes on the next frame
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the message, so this
        // is a prefix test. The newline after the window id keeps a longer id that begins the same
        // way from being counted.
        for (const auto& line : log.Lines())
            n += line.message.rfind("[FirebaseHandler] Event name: open_window", 0) == 0 &&
                 line.message.find("window_id : " + window + "\n") != std::string::npos;
        return n;
    }
    // A fixture member, so every test gets its own capture and the counts do not carry over
    // between tests.
    Engine::LogCapture log;
};

TEST_F(Panel_Premium_test, ThePremiumButtonOpensThePanelInPlaceOfTheMenuAndBackShowsTheMenuWithItsLogo) {
    banner->Enable();
    // The summary is made active first, so that finding it hidden at the end shows that the way
    // back to the menu changed something.
    ui.summary->SetActivePanel(true);
    ui.mainMenu->OnPremiumButtonClick();
    EXPECT_TRUE(Premium().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(ui.mainMenu->GetSceneObject().ActiveSelf()) << "the menu hides while the panel is open";
    EXPECT_FALSE(banner->IsTimerRunning()) << "the no-connection banner is sent away";
    EXPECT_EQ(OpenWindowEvents(Panel_Premium::kWindowId), 1);
    Premium().closeButton->OnClick().Invoke();
    EXPECT_FALSE(Premium().GetSceneObject().ActiveSelf());
    EXPECT_TRUE(ui.mainMenu->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(ui.mainMenu->IsMainMenu());
    EXPECT_FALSE(Shown("Summary")) << "with its logo, not the run summary";
}

TEST_F(Panel_Premium_test, TheBestsAndAttemptsAreReadAgainEachTimeThePanelOpens) {
    struct Case {
        int seasonBest, seasonAttempts, spaceBest, spaceAttempts;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0, 0, 0, 0, {"0", "#0", "0", "#0"}},
        {120, 3, 0, 1, {"120", "#3", "0", "#1"}},
        {1500, 12, 980, 7, {"1500", "#12", "980", "#7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seasonBest);
        // Bests are set outright, while attempts are raised one at a time until they reach the
        // target, from 3 to 12 in nine steps. New cases therefore need attempt numbers that do not
        // fall from one row to the next.
        Manager_Save_Load::setSeasonBest(c.seasonBest);
        Manager_Save_Load::setSpaceBest(c.spaceBest);
        while (Manager_Save_Load::getSeasonAttempt() < c.seasonAttempts) Manager_Save_Load::increaseSeasonAttempt();
        while (Manager_Save_Load::getSpaceAttempt() < c.spaceAttempts) Manager_Save_Load::increaseSpaceAttempt();
        ui.mainMenu->OnPremiumButtonClick();
        EXPECT_EQ(Stats(), c.shown);
        Premium().OnCloseButtonClick();
    }
    EXPECT_EQ(OpenWindowEvents(Panel_Premium::kWindowId), 3) << "one per opening";
}

TEST_F(Panel_Premium_test, AModeStartClosesThePanelAndTheTabBarsBackground) {
    struct Case {
        // A pointer to the click handler lets one loop body check both modes.
        void (Panel_Premium::*click)();
        const char* start;
    };
    const Case cases[] = {{&Panel_Premium::OnSeasonModeButtonClick, "Game_StartSeasonMode"},
                          {&Panel_Premium::OnSpaceModeButtonClick, "Game_StartSpaceMode"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // The previous round's start left the tab bar hidden, so each round first goes back to the
        // menu before opening the panel.
        ui.tabBar->ExitGame();
        ui.mainMenu->OnPremiumButtonClick();
        journal.Clear();
        (Premium().*c.click)();
        EXPECT_EQ(journal.Only({"Game_"}), std::vector<std::string>{c.start});
        EXPECT_FALSE(Premium().GetSceneObject().ActiveSelf());
        EXPECT_FALSE(Shown("TabBar"));
    }
}

TEST_F(Panel_Premium_test, ThePrivacyAndTermsButtonsOpenTheirPages) {
    // The list of opened pages is static, so it is emptied before the exact comparison below,
    // which also fixes the order of the two clicks.
    Outside::UrlOpener::Reset();
    ui.mainMenu->OnPremiumButtonClick();
    Premium().privacyButton->OnClick().Invoke();
    Premium().termsButton->OnClick().Invoke();
    EXPECT_EQ(Outside::UrlOpener::OpenedUrls(), (std::vector<std::string>{Vorn::UI::Panel_Premium_Builder::kPrivacyUrl,
                                                                          Vorn::UI::Panel_Premium_Builder::kTermsUrl}));
}

}  // namespace
