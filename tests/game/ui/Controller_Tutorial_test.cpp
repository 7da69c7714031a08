/*
 * Runs tutorials from JSON text to their end. A test builds the text with OneScenario, Runner
 * parses it and hands it to a runner made from the template, and TriggerTutorial starts the
 * scenario whose trigger matches. Frames then advance the steps, and the outcome is read from
 * IsRunning, the captured log, the view models left in the scene and the presses that reach the
 * real button. The last test parses configs alone and checks that the error names the file and the
 * field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Tutorial/Configs/Config_Tutorial.h"
#include "Project/Scripts/Tutorial/Controller_Tutorial.h"
#include "Project/Scripts/Tutorial/Controller_Tutorial_Builder.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Hand_Tutorial_View.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Hand_Tutorial_View_Builder.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Slow_Fade_Screen_View.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Slow_Fade_Screen_View_Builder.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace {

using Vorn::Tutorial::Controller_Tutorial;
using Vorn::Tutorial::Configs::Config_Tutorial;
using Vorn::Tutorial::Configs::TutorialTrigger;
using Vorn::Tutorial::ViewModels::Model_Hand_Tutorial_View;
using Vorn::Tutorial::ViewModels::Model_Slow_Fade_Screen_View;

// Left without its closing brace so that a test can add more fields; the test closes the object.
const std::string kHand = R"({"kind": "HandStep", "_handPrefab": "Tutorial/Model_Hand_Tutorial_View",
                              "_objectToClickName": "Target")";
// Ends right after the key's colon: the test supplies the target's name and the closing brace.
const std::string kFade = R"({"kind": "Step_Slow_Fade_Screen_Tutorial",
                              "_viewModelPrefab": "Tutorial/Slow_Fade_Screen_Challenge", "_objectToClickName": )";

// Takes one or more step objects separated by commas. The closing "]}]}" ends, in order, the step
// list, the scenario, the scenario list and the root.
std::string OneScenario(const std::string& steps) {
    return R"({"_tutorialTrigger": "StartChallenge", "_tutorialScenarios": [{"_name": "Only", "_needBlockInput": true,
               "_tutorialSteps": [)" +
           steps + "]}]}";
}

/// The runner from its template over a scene holding one button named "Target".
class Controller_Tutorial_test : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // Makes the runner's template and both view templates known before Runner instantiates the
        // first and the steps ask for the others.
        Vorn::Tutorial::Controller_Tutorial_Builder::Register();
        Vorn::Tutorial::ViewModels::Model_Hand_Tutorial_View_Builder::Register();
        Vorn::Tutorial::ViewModels::Model_Slow_Fade_Screen_View_Builder::Register();
        auto& canvas = Engine::SceneObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        // Stands for the game's own button. Its listener counts presses, which shows whether a
        // press on the tutorial's view was passed on.
        Vorn::UI::Widgets_Game_UI::Button("Target", canvas, {0, 0}, {300, 90}, "")
            .OnClick()
            .AddListener(Engine::Delegate<void()>::Bind(this, &Controller_Tutorial_test::Pressed));
    }
    Controller_Tutorial& Runner(const std::string& config) {
        // Kept in a member because the runner receives its address. A second call overwrites it in
        // place, so an earlier runner has to be gone by then.
        _config = Config_Tutorial::FromText(config, "test");
        auto* runner = Engine::Templates::Instantiate(Vorn::Tutorial::Controller_Tutorial_Builder::kTemplate)
                           ->GetComponent<Controller_Tutorial>();
        // Gives the runner its config, which has to happen before any trigger.
        runner->Construct({&_config});
        return *runner;
    }
    void Pressed() { ++presses; }
    // Counts in frames of a sixtieth of a second: 1.5 seconds is 90 frames. The added 0.5 rounds
    // to the nearest frame, so a product that falls just under a whole number doesn't lose one.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    static int Hands() { return static_cast<int>(Engine::FindObjectsOfType<Model_Hand_Tutorial_View>().size()); }

    int presses = 0;
    // Collects over the whole test, so a line found after a loop may come from any of its cases.
    Engine::LogCapture log;

private:
    Config_Tutorial _config;
};

TEST_F(Controller_Tutorial_test, ATriggerWithoutATutorialIsALoggedErrorNamingItAndNothingStarts) {
    Controller_Tutorial& runner = Runner(OneScenario(R"({"kind": "Step_Wait_Seconds", "_secondsToWait": 1})"));
    // The config has a scenario for StartChallenge alone, so this trigger matches nothing.
    runner.TriggerTutorial(TutorialTrigger::None);
    Frames(2);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find tutorial to trigger None"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "[TutorialStep] :: Start step"));
}

TEST_F(Controller_Tutorial_test, AHandBeforeAWaitIsShownDuringItAndGoesWithTheScenarioOrWithItsStep) {
    struct Case {
        const char* clear;
        int handsDuringWait;
    };
    // The hand step ends without a press and the wait follows it. With "false" the hand outlives
    // its step and stays through the wait; with "true" it goes when its own step completes.
    for (const Case& c : {Case{"false", 1}, Case{"true", 0}}) {
        SCOPED_TRACE(c.clear);
        Controller_Tutorial& runner = Runner(OneScenario(kHand + R"(, "_clearAfterComplete": )" + c.clear +
                                                         R"(}, {"kind": "Step_Wait_Seconds", "_secondsToWait": 2})"));
        runner.TriggerTutorial(TutorialTrigger::StartChallenge);
        // Halfway through the two-second wait. The next 1.5 seconds bring the total to 2.5, past
        // its end.
        Seconds(1.0);
        EXPECT_TRUE(runner.IsRunning());
        EXPECT_EQ(Hands(), c.handsDuringWait);
        Seconds(1.5);
        EXPECT_FALSE(runner.IsRunning()) << "the two seconds are over";
        EXPECT_EQ(Hands(), 0);
        // Removes this runner, and runs a frame, before the next case replaces the config it
        // points to.
        Engine::Destroy(&runner.GetSceneObject());
        Frames(1);
    }
    // The logged name contains the trigger and the scenario's name from the config.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "step_name : 1_StartChallenge_Only"));
}

TEST_F(Controller_Tutorial_test, ThePressOnTheClickAreaEndsTheStepAndPressesTheRealButton) {
    Controller_Tutorial& runner = Runner(OneScenario(kFade + R"("Target"})"));
    runner.TriggerTutorial(TutorialTrigger::StartChallenge);
    // Time alone doesn't end this step: after two seconds it still runs and the button hasn't been
    // pressed.
    Seconds(2.0);
    auto* view = Engine::FindObjectOfType<Model_Slow_Fade_Screen_View>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(runner.IsRunning()) << "it waits for the press";
    EXPECT_EQ(presses, 0);
    // Calls the view's handler directly, so no pointer position or hit test is involved.
    view->OnClickHandler();
    Frames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(Engine::FindObjectOfType<Model_Slow_Fade_Screen_View>(), nullptr);
}

TEST_F(Controller_Tutorial_test, ATargetMissingFromTheSceneIsALoggedErrorNamingItAndItsStepEnds) {
    // Two kinds of step look for a target that isn't there. Each must log the name it missed and
    // end, so the second error also proves that the first step let the scenario go on.
    Controller_Tutorial& runner = Runner(OneScenario(kFade + R"("Nowhere"}, {"kind": "HandStep",
        "_handPrefab": "Tutorial/Model_Hand_Tutorial_View", "_objectToClickName": "Elsewhere"})"));
    runner.TriggerTutorial(TutorialTrigger::StartChallenge);
    Frames(3);
    EXPECT_FALSE(runner.IsRunning()) << "no step waits for a press that cannot come";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Nowhere\""));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Elsewhere\""));
    EXPECT_EQ(presses, 0);
}

// Needs no fixture, since parsing alone is under test.
TEST(Config_Tutorial_test, ABrokenTutorialNamesWhereAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* named;
    };
    // Each text breaks a different rule: an unknown trigger, an empty scenario list, a missing
    // name, an unknown step kind, a negative wait and an unknown key. In the third the step is
    // empty as well, yet the message must name the scenario's "_name". Steps are numbered from
    // zero in the message.
    const Case cases[] = {
        {R"({"_tutorialTrigger": "Start", "_tutorialScenarios": []})", "_tutorialTrigger"},
        {R"({"_tutorialTrigger": "StartChallenge", "_tutorialScenarios": []})", "_tutorialScenarios"},
        {R"({"_tutorialTrigger": "StartChallenge", "_tutorialScenarios": [{"_tutorialSteps": [{}]}]})", "_name"},
        {R"({"_tutorialTrigger": "StartChallenge",
             "_tutorialScenarios": [{"_name": "A", "_tutorialSteps": [{"kind": "Jump"}]}]})",
         "step 0 field \"kind\""},
        {R"({"_tutorialTrigger": "StartChallenge", "_tutorialScenarios": [{"_name": "A", "_tutorialSteps": [
             {"kind": "Step_Wait_Seconds", "_secondsToWait": -1}]}]})",
         "_secondsToWait"},
        {R"({"_tutorialTrigger": "StartChallenge", "_tutorialScenarios": [{"_name": "A", "_tutorialSteps": [
             {"kind": "Step_Wait_Seconds", "_secondsToWait": 1, "_colour": 3}]}]})",
         "_colour"},
    };
    for (const Case& c : cases) {
        try {
            Config_Tutorial::FromText(c.text, "broken.json");
            // Reports without leaving the test, so the remaining texts are still tried.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const Vorn::Configs::Config_Error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("broken.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
    }
}

}  // namespace
