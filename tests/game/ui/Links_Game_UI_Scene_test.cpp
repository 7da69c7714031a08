/*
 * Checks how the UI's link object behaves when the collaborators it forwards to are absent from
 * the container, and when one is bound. The container must be built before the link object is made
 * from it. The first forwarded call looks up every collaborator and logs one error for each that
 * is missing; after that, calls to missing ones do nothing and number queries return 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/UI/IController_Rate_Us.h"
#include "Project/Scripts/UI/Links_Game_UI_Scene.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace {

// Stands in for the rating controller and keeps its calls in order, with the win flag written into
// the text.
class RateUs_Recorder : public Vorn::UI::IController_Rate_Us {
public:
    std::vector<std::string> calls;
    void OnGameOver(bool isWin) override { calls.push_back(isWin ? "OnGameOver(win)" : "OnGameOver(loss)"); }
    void TryIncrementSession() override { calls.push_back("TryIncrementSession"); }
};

using Links_Game_UI_Scene_test = RuntimeFixture;

// Each name must appear in an error message, so this list has to match the set of collaborators
// the link object looks up.
const char* const kCollaborators[] = {"Controller_Player",        "Controller_Camera",
                                      "Controller_Score",         "Controller_Touch",
                                      "Controller_Sound",         "Controller_Stages_Colors",
                                      "Controller_Skins",         "Manager_End_Game",
                                      "IController_Rate_Us",      "Manager_GPGS",
                                      "Controller_Leaderboard",   "Controller_Leaderboard_UI",
                                      "Checker_Tutorial_Mission", "Handler_Best_Line"};

TEST_F(Links_Game_UI_Scene_test, EachMissingCollaboratorIsALoggedErrorNamingItOnceAndItsCallsDoNothing) {
    Engine::DiContainer container;
    container.Build();
    Vorn::UI::Links_Game_UI_Scene links(container);
    // Capture starts after construction, so the errors counted below must come from the first call
    // and not from the constructor.
    Engine::LogCapture log;

    EXPECT_EQ(links.Score_Score(), 0);
    for (const char* name : kCollaborators)
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, name)) << name << " is not named";
    // The count is needed beside the name check: a message about Controller_Leaderboard_UI also
    // contains Controller_Leaderboard, so a missing error for the latter could go unnoticed.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), static_cast<int>(std::size(kCollaborators)));

    // Looked up once: later calls, to any collaborator, add nothing.
    links.Camera_Stop();
    links.BestLine_Hide();
    links.Sound_PlaySfx("Click", 1.0f);
    links.RateUs_OnGameOver(true);
    links.Share();
    links.Tutorial_CheckMissionsToComplete();
    EXPECT_EQ(links.Score_StageScore(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), static_cast<int>(std::size(kCollaborators)));
}

TEST_F(Links_Game_UI_Scene_test, ABoundCollaboratorIsReachedAndNotReportedMissing) {
    RateUs_Recorder rateUs;
    Engine::DiContainer container;
    // The container refers to this local recorder, which is declared first and therefore outlives
    // it.
    container.Bind<Vorn::UI::IController_Rate_Us>().FromInstance(rateUs);
    container.Build();
    Vorn::UI::Links_Game_UI_Scene links(container);
    Engine::LogCapture log;

    links.RateUs_TryIncrementSession();
    links.RateUs_OnGameOver(false);
    EXPECT_EQ(rateUs.calls, (std::vector<std::string>{"TryIncrementSession", "OnGameOver(loss)"}));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "IController_Rate_Us"));
    // Binding one collaborator doesn't silence the reports for the others.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Controller_Player"));
}

}  // namespace
