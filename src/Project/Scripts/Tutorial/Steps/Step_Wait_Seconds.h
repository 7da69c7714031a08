#pragma once

#include "Project/Scripts/Tutorial/Steps/Step_Base_Tutorial.h"

namespace Vorn::Tutorial::Steps {

/// A pause of `_secondsToWait` seconds of game time; it makes no scene object.
class Step_Wait_Seconds : public Step_Base_Tutorial {
public:
    Engine::Routine ExecuteStep() override;
    Engine::SceneObject* InstantiateDependency(Engine::Transform& controllerTransform) override;

    // authored (0 or more)
    float _secondsToWait = 0.0f;
};

}  // namespace Vorn::Tutorial::Steps
