#pragma once

#include <memory>
#include <vector>

#include "Project/Scripts/Tutorial/Configs/TutorialTrigger.h"

namespace Vorn::Tutorial::Configs {

class IScenario_Tutorial;

/// A tutorial: the moment it belongs to and its scenarios in order.
class IConfig_Tutorial {
public:
    virtual ~IConfig_Tutorial() = default;
    virtual TutorialTrigger Trigger() const = 0;
    virtual const std::vector<std::shared_ptr<IScenario_Tutorial>>& Scenarios() const = 0;
};

}  // namespace Vorn::Tutorial::Configs
