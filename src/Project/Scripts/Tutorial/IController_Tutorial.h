#pragma once

#include "Project/Scripts/Tutorial/Configs/TutorialTrigger.h"

namespace Vorn::Tutorial {

/// Plays tutorials.
class IController_Tutorial {
public:
    virtual ~IController_Tutorial() = default;
    /// Starts the first tutorial bound to `trigger`. With none, logs "Can't find tutorial to trigger
    /// {name}" as an error and starts nothing.
    virtual void TriggerTutorial(Configs::TutorialTrigger trigger) = 0;
};

}  // namespace Vorn::Tutorial
