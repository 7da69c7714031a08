/*
 * Plays endless-mode runs back to the menu and checks when the challenge tutorial starts there,
 * what it shows and that it ends for good. The parameterised suite seeds settings and counters,
 * plays one run through PlayRunBackToMenu and compares the final screen and the log with the
 * case's expectation. The separate session test follows the tutorial itself: the darkened screen,
 * the area over the button, the press and the saved trigger list. Best scores decide whether a run
 * is lost, so they are set in Prepare, before Launch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/GameMode.h"
#include "Project/Scripts/Tutorial/Configs/TutorialTrigger.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Hand_Tutorial_View.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Slow_Fade_Screen_View.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::Manager_Save_Load;
using Vorn::Game::GameMode;
using Vorn::Tutorial::Configs::TutorialTrigger;

/// Makes the next run of `mode` a loss: a best it cannot beat.
void UnbeatableBest(GameMode mode) {
    // Each mode keeps its own best, so the one that matches the run has to be raised; raising
    // another would leave the result open.
    if (mode == GameMode::Normal) Manager_Save_Load::setBest(1000000);
    if (mode == GameMode::Season) Manager_Save_Load::setSeasonBest(1000000);
    if (mode == GameMode::Space) Manager_Save_Load::setSpaceBest(1000000);
}

/// Plays one endless-mode run from the menu until the balloon dies, declines the continue offer
/// and runs until the menu (or the tutorial over it) is up.
void PlayRunBackToMenu(PlayedSession& s, GameMode mode) {
    if (mode == GameMode::Normal) {
        ASSERT_TRUE(s.Tap("Endless"));
    } else {
        ASSERT_TRUE(s.Tap("Premium"));
        ASSERT_TRUE(s.Tap(mode == GameMode::Season ? "Season" : "Space"));
    }
    // The prop picker may or may not come first. When it does, its Start leads to the level-ready
    // screen, which has a Start of its own.
    if (s.Screen() == "prop picker") {
        ASSERT_TRUE(s.Tap("Start"));
    }
    ASSERT_EQ(s.Screen(), "level ready");
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.WaitForScreen("continue offer", 120.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("No, thanks"));
    // Either screen ends the wait, so a tutorial that starts or stays away unexpectedly shows up
    // in the caller's comparison and not as a timeout here.
    ASSERT_TRUE(s.RunUntil([&] { return s.Screen() == "menu" || s.Screen() == "tutorial"; }, 20.0)) << s.Summary();
    s.RunSeconds(1.0);
}

// Reads the log rather than the screen, so a step that began and closed again is noticed too.
bool StepStarted(PlayedSession& s) { return s.Log().Contains(Engine::LogLevel::Info, "[TutorialStep] :: Start step"); }

// One row of the suite: the settings and counters before the run, the run's mode and result, and
// whether the tutorial must follow. The counts set by `before` do not include the run about to be
// played.
struct TriggerCase {
    const char* name;
    std::map<std::string, std::string> settings;
    /// What earlier sessions left in the record.
    std::function<void(Vorn::Data::UserData&)> before;
    GameMode mode;
    bool isWin;
    bool starts;
};

// Lets googletest print a failing case by its name instead of as raw bytes.
void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }

class TutorialTrigger_Session : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TutorialTrigger_Session, OnTheReturnToTheMenuTheTutorialStartsOnlyWhenItsSettingsSaySo) {
    const TriggerCase& c = GetParam();
    PlayedSession::Options options;
    options.settings = c.settings;
    options.challengeTutorialSeen = false;
    PlayedSession s(options);
    s.Prepare([&] {
        // A case meant to be won leaves the best alone, so that the run can beat it.
        if (!c.isWin) UnbeatableBest(c.mode);
        c.before(s.Record());
    });
    ASSERT_TRUE(s.Launch());
    PlayRunBackToMenu(s, c.mode);
    if (c.isWin) {
        // Compares the record in memory with the stored one, so a win that is counted but not
        // written fails.
        EXPECT_EQ(s.Record().WinsInEndlessMode, s.SavedRecord().WinsInEndlessMode) << "saved";
    }
    EXPECT_EQ(s.Screen(), c.starts ? "tutorial" : "menu") << s.Summary();
    EXPECT_EQ(StepStarted(s), c.starts);
    EXPECT_EQ(s.Log().Count(Engine::LogLevel::Error), 0);
}

// The second value picks what is counted: in the cases below "1" goes with wins, while "0", "2"
// and "7" go with games played.
std::map<std::string, std::string> Settings(const char* enabled, const char* resultSession, const char* count) {
    return {{"ChallengeTutorialEnabled", enabled},
            {"ChallengeTutorialResultSession", resultSession},
            {"ChallengeTutorialCompleteSessionCount", count}};
}

// The run played by the test adds to the seeded counts. In the first case that run alone would
// reach the count of 1, so it is the disabled setting that holds the tutorial back.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialTrigger_Session,
    ::testing::Values(
        TriggerCase{"Disabled", Settings("false", "2", "1"), [](auto&) {}, GameMode::Normal, false, false},
        TriggerCase{"AfterOneChallengeGame", Settings("true", "2", "1"),
                    [](Vorn::Data::UserData& d) { d.ChallengePlayedCount = 1; }, GameMode::Normal, false, false},
        TriggerCase{"WinsTheThirdWin", Settings("true", "1", "3"),
                    [](Vorn::Data::UserData& d) {
                        // Two earlier wins and the run won here make 3, the count asked for.
                        d.WinsInEndlessMode = 2;
                        d.ArcadePlayedCount = 2;
                    },
                    GameMode::Normal, true, true},
        TriggerCase{"WinsTheSecondWin", Settings("true", "1", "3"),
                    [](Vorn::Data::UserData& d) { d.WinsInEndlessMode = 1; }, GameMode::Normal, true, false},
        TriggerCase{"WinsALossAfterFiveGamesAndTwoWins", Settings("true", "1", "3"),
                    [](Vorn::Data::UserData& d) {
                        // The lost run leaves the wins at 2, below 3, although six games have been
                        // played by then; games do not stand in for wins.
                        d.WinsInEndlessMode = 2;
                        d.ArcadePlayedCount = 5;
                    },
                    GameMode::Normal, false, false},
        TriggerCase{"GamesTheThirdInSpace", Settings("true", "2", "3"),
                    [](Vorn::Data::UserData& d) {
                        // One arcade game, one season game and this space game make 3, so the
                        // modes are counted together.
                        d.ArcadePlayedCount = 1;
                        d.SeasonPlayedCount = 1;
                    },
                    GameMode::Space, false, true},
        TriggerCase{"GamesTheThirdInSeasonWon", Settings("true", "0", "3"),
                    [](Vorn::Data::UserData& d) { d.ArcadePlayedCount = 2; }, GameMode::Season, true, true},
        TriggerCase{"GamesTheThirdInNormal", Settings("true", "7", "3"),
                    [](Vorn::Data::UserData& d) {
                        d.SeasonPlayedCount = 1;
                        d.SpacePlayedCount = 1;
                    },
                    GameMode::Normal, false, true},
        TriggerCase{"GamesTheSecond", Settings("true", "2", "3"),
                    [](Vorn::Data::UserData& d) { d.ArcadePlayedCount = 1; }, GameMode::Normal, false, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(TutorialSession, TheHighlightedChallengesButtonOpensTheChallengeStartAndTheTutorialIsDoneForGood) {
    // The shipped settings: the tutorial follows the first endless-mode game.
    PlayedSession::Options options;
    options.challengeTutorialSeen = false;
    PlayedSession s(options);
    s.Prepare([] { UnbeatableBest(GameMode::Normal); });
    ASSERT_TRUE(s.Launch());
    PlayRunBackToMenu(s, GameMode::Normal);
    ASSERT_EQ(s.Screen(), "tutorial");
    s.RunSeconds(1.5);  // the darkening fades in

    auto* hand = Engine::FindObjectOfType<Vorn::Tutorial::ViewModels::Model_Hand_Tutorial_View>();
    auto* fade = Engine::FindObjectOfType<Vorn::Tutorial::ViewModels::Model_Slow_Fade_Screen_View>();
    ASSERT_NE(hand, nullptr) << "a hand points at the button";
    ASSERT_NE(fade, nullptr) << "the screen is darkened around it";
    auto* challenge = Engine::SceneObject::Find("Challenge");
    ASSERT_NE(challenge, nullptr);
    // The area over the darkened screen has to lie exactly on the button, so the two world
    // rectangles are compared side by side.
    const Engine::Rect button = challenge->GetComponent<Engine::RectTransform>()->WorldRect();
    const Engine::Rect area = fade->_button->WorldRect();
    EXPECT_FLOAT_EQ(area.x, button.x);
    EXPECT_FLOAT_EQ(area.y, button.y);
    EXPECT_FLOAT_EQ(area.width, button.width);
    EXPECT_FLOAT_EQ(area.height, button.height);
    EXPECT_TRUE(s.Shows("Challenges: beat a rival, level by level!")) << "a line says what the button brings";
    EXPECT_FALSE(s.Tap("Endless")) << "everything but the highlighted button is covered";
    EXPECT_FALSE(s.Tap("Shop"));
    EXPECT_EQ(s.Screen(), "tutorial");

    // Cleared so that the tutorial event looked for below comes from this press or later.
    s.Log().Clear();
    ASSERT_TRUE(s.Tap("Challenges"));
    EXPECT_EQ(s.Screen(), "prop picker") << "the press reached the button underneath";
    EXPECT_EQ(Engine::FindObjectOfType<Vorn::Tutorial::ViewModels::Model_Hand_Tutorial_View>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Vorn::Tutorial::ViewModels::Model_Slow_Fade_Screen_View>(), nullptr);
    bool told = false;
    for (const auto& line : s.Log().Lines())
        told = told || (line.message.find("Event name: tutorial ") != std::string::npos &&
                        line.message.find("step_name : 1_StartChallenge_ChallengeButton") != std::string::npos);
    EXPECT_TRUE(told) << "no \"tutorial\" event for the scenario";
    const Engine::JsonValue saved =
        Engine::Json::Parse(Engine::Prefs::GetString(Vorn::Data::Manager_Save::DataPrefsKey, "{}"));
    // Compared as raw JSON to pin down the stored form; the list that the record reads back is
    // compared as enum values after the restart.
    EXPECT_EQ(saved["CompletedTutorialTriggers"], Engine::Json::Parse("[0,1]"));

    // Once done it never comes back: not in this process, nor in the next.
    ASSERT_TRUE(s.Tap("Close"));
    PlayRunBackToMenu(s, GameMode::Normal);
    EXPECT_EQ(s.Screen(), "menu");
    ASSERT_TRUE(s.Restart());
    PlayRunBackToMenu(s, GameMode::Normal);
    EXPECT_EQ(s.Screen(), "menu");
    EXPECT_EQ(s.SavedRecord().CompletedTutorialTriggers,
              (std::vector<TutorialTrigger>{TutorialTrigger::None, TutorialTrigger::StartChallenge}));
    EXPECT_FALSE(StepStarted(s));
}

}  // namespace
