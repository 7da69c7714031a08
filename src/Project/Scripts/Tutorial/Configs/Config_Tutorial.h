#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Project/Scripts/Tutorial/Configs/IConfig_Tutorial.h"
#include "Project/Scripts/Tutorial/Configs/IScenario_Tutorial.h"
#include "engine/di/Inject.h"

namespace Vorn::Tutorial::Configs {

/// An authored tutorial, read from a file of assets/Configs/Tutorial/:
///
///   {"_tutorialTrigger": "StartChallenge",
///    "_tutorialScenarios": [{"_name": "...", "_needBlockInput": true, "_tutorialSteps": [
///        {"kind": "Step_Wait_Seconds", "_secondsToWait": 0.5},
///        {"kind": "HandStep", "_handPrefab": "...", "_objectToClickName": "...", "_offset": [x, y, z]},
///        {"kind": "Step_Slow_Fade_Screen_Tutorial", "_viewModelPrefab": "...", "_objectToClickName": "...",
///         "_fadeAnimationDuration": 1.5, "_enableCircle": false}]}]}
///
/// Every step may also say "_clearAfterComplete". Unknown kinds and keys are errors.
class Config_Tutorial : public IConfig_Tutorial {
public:
    using Interfaces = Engine::Interfaces<IConfig_Tutorial>;
    static constexpr const char* Folder = "Configs/Tutorial";

    TutorialTrigger Trigger() const override { return _tutorialTrigger; }
    const std::vector<std::shared_ptr<IScenario_Tutorial>>& Scenarios() const override { return _tutorialScenarios; }

    /// Reads one tutorial. Throws Configs::Config_Error naming `source`, the scenario, the step and
    /// the field.
    static Config_Tutorial FromText(std::string_view text, const std::string& source);
    /// Every tutorial of Folder, in file-name order. A file that cannot be read is logged and left
    /// out, so a broken tutorial never stops the game.
    static std::vector<std::unique_ptr<Config_Tutorial>> LoadAll();

    TutorialTrigger _tutorialTrigger = TutorialTrigger::None;
    std::vector<std::shared_ptr<IScenario_Tutorial>> _tutorialScenarios;
};

}  // namespace Vorn::Tutorial::Configs
