#pragma once

#include <string>

#include "Project/Scripts/Tutorial/Steps/Step_Base_Tutorial.h"
#include "engine/core/Vector3.h"

namespace Vorn::Tutorial::Steps {

/// Puts an animated hand on a named object. It completes at once: the hand stays while the rest of
/// its scenario runs, unless the step clears after completion.
class HandStep : public Step_Base_Tutorial {
public:
    Engine::Routine ExecuteStep() override;
    /// The hand template's copy under `controllerTransform`, placed on the named object; null when
    /// the template is missing or is no hand.
    Engine::SceneObject* InstantiateDependency(Engine::Transform& controllerTransform) override;

    // authored
    /// Name of the hand view's template.
    std::string _handPrefab;
    std::string _objectToClickName;
    /// Added to the hand's local position once it stands on the object.
    Engine::Vector3 _offset{};
};

}  // namespace Vorn::Tutorial::Steps
