/*
 * Starts the Challenge tutorial once the save record and the remote settings allow it. Nothing is
 * remembered here: the tutorial controller writes the completion into the save record when the
 * tutorial ends, and until then a later check can trigger it again.
 */
#include "Project/Scripts/Tutorial/Checker_Tutorial_Mission.h"

#include <algorithm>

#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Tutorial/IController_Tutorial.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Tutorial {

void Checker_Tutorial_Mission::CheckChallengeTutorial() {
    auto* save = Data::Manager_Save::Instance();
    if (!save) return;
    const Data::UserData& data = save->UserData();
    const auto& completed = data.CompletedTutorialTriggers;
    if (std::find(completed.begin(), completed.end(), Configs::TutorialTrigger::StartChallenge) != completed.end())
        return;
    if (!PKWRemoteConfigManager::GetBoolValue(ChallengeTutorialEnabledKey, false)) return;
    if (data.ChallengePlayedCount != 0) return;
    // With the fallback of 0 the tutorial is due even before the first game, since 0 games reach
    // 0.
    const int need = PKWRemoteConfigManager::GetIntValue(CompleteSessionToEnableChallengeTutorial, 0);
    // Summed wide: the saved counters may be anything a record holds.
    const long long have =
        PKWRemoteConfigManager::GetIntValue(SessionsResultToEnableChallengeTutorial, 0) == 1
            ? data.WinsInEndlessMode
            : static_cast<long long>(data.ArcadePlayedCount) + data.SeasonPlayedCount + data.SpacePlayedCount;
    // For a need of 3, one arcade, one season and one space game are enough, as the three counters
    // are added.
    if (have >= need) _tutorialController.TriggerTutorial(Configs::TutorialTrigger::StartChallenge);
}

}  // namespace Vorn::Tutorial
