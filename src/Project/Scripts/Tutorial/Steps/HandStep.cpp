/*
 * Shows a hand on a named object as a step that does not hold up its scenario.
 * InstantiateDependency makes and places the hand, while ExecuteStep only passes through the base
 * routine.
 */
#include "Project/Scripts/Tutorial/Steps/HandStep.h"

#include "Project/Scripts/Tutorial/ViewModels/Model_Hand_Tutorial_View.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace Vorn::Tutorial::Steps {

Engine::Routine HandStep::ExecuteStep() {
    // Set before the base routine, whose wait loop then ends at its first check; set after it,
    // this line would never be reached.
    IsCompleted = true;
    co_await Step_Base_Tutorial::ExecuteStep();
}

Engine::SceneObject* HandStep::InstantiateDependency(Engine::Transform& controllerTransform) {
    Engine::SceneObject* copy = Engine::Templates::Instantiate(_handPrefab, &controllerTransform);
    if (!copy) return nullptr;
    auto* view = copy->GetComponent<ViewModels::Model_Hand_Tutorial_View>();
    if (!view) {
        Engine::Log::Error("HandStep: the template \"" + _handPrefab + "\" has no Model_Hand_Tutorial_View");
        Engine::Destroy(copy);
        return nullptr;
    }
    view->Init(_objectToClickName, _offset);
    return copy;
}

}  // namespace Vorn::Tutorial::Steps
