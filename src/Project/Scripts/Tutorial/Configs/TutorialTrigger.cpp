/*
 * Gives each trigger the name that tutorial files, log messages and event names share; changing a
 * text here changes which files are accepted.
 */
#include "Project/Scripts/Tutorial/Configs/TutorialTrigger.h"

namespace Vorn::Tutorial::Configs {

std::string TutorialTriggerName(TutorialTrigger trigger) {
    switch (trigger) {
        case TutorialTrigger::None: return "None";
        case TutorialTrigger::StartChallenge: return "StartChallenge";
    }
    return std::to_string(static_cast<std::int32_t>(trigger));
}

}  // namespace Vorn::Tutorial::Configs
