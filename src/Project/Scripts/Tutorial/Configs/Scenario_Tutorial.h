/*
 * Holds one scenario as plain data: Config_Tutorial::FromText fills the public fields, and the
 * tutorial controller reads them through the interface.
 */
#pragma once

#include "Project/Scripts/Tutorial/Configs/IScenario_Tutorial.h"
#include "Project/Scripts/Tutorial/Steps/Step_Base_Tutorial.h"

namespace Vorn::Tutorial::Configs {

/// An authored scenario.
class Scenario_Tutorial : public IScenario_Tutorial {
public:
    const std::string& Name() const override { return _name; }
    bool NeedBlockInput() const override { return _needBlockInput; }
    const std::vector<std::shared_ptr<Steps::Step_Base_Tutorial>>& Steps() const override { return _tutorialSteps; }

    std::string _name;
    bool _needBlockInput = false;
    // The same step objects run again if the tutorial is triggered again, so state kept in a step
    // carries over.
    std::vector<std::shared_ptr<Steps::Step_Base_Tutorial>> _tutorialSteps;
};

}  // namespace Vorn::Tutorial::Configs
