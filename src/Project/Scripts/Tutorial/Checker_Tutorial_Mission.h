#pragma once

#include "engine/di/Inject.h"

namespace Vorn::Tutorial {

class IController_Tutorial;

/// Decides, each time the player comes back from a run to the main menu, whether the Challenge
/// tutorial is due: never once completed, never after a Challenge game, never while the setting
/// "ChallengeTutorialEnabled" is off; otherwise once enough endless-mode games (or, with
/// "ChallengeTutorialResultSession" 1, endless-mode wins) reach "ChallengeTutorialCompleteSessionCount".
class Checker_Tutorial_Mission {
public:
    using Dependencies = Engine::Dependencies<IController_Tutorial&>;
    static constexpr const char* ChallengeTutorialEnabledKey = "ChallengeTutorialEnabled";
    static constexpr const char* CompleteSessionToEnableChallengeTutorial = "ChallengeTutorialCompleteSessionCount";
    static constexpr const char* SessionsResultToEnableChallengeTutorial = "ChallengeTutorialResultSession";

    explicit Checker_Tutorial_Mission(IController_Tutorial& tutorialController)
        : _tutorialController(tutorialController) {}

    void CheckMissionsToComplete() { CheckChallengeTutorial(); }

private:
    void CheckChallengeTutorial();

    IController_Tutorial& _tutorialController;
};

}  // namespace Vorn::Tutorial
