/*
 * Turns a press on the darkening view into the completion of a step. InstantiateDependency must
 * run before the inherited wait, since it subscribes to the press and may already set the
 * completed flag; StopStep ends the subscription and clears the flags.
 */
#include "Project/Scripts/Tutorial/Steps/Step_Slow_Fade_Screen_Tutorial.h"

#include "Project/Scripts/Tutorial/ViewModels/Model_Slow_Fade_Screen_View.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace Vorn::Tutorial::Steps {

Engine::SceneObject* Step_Slow_Fade_Screen_Tutorial::InstantiateDependency(Engine::Transform& controllerTransform) {
    // Forgets the view of an earlier use, so a failed creation does not leave the old one here.
    _viewModelInstance = nullptr;
    Engine::SceneObject* copy = Engine::Templates::Instantiate(_viewModelPrefab, &controllerTransform);
    auto* view = copy ? copy->GetComponent<ViewModels::Model_Slow_Fade_Screen_View>() : nullptr;
    if (!view) {
        if (copy) {
            Engine::Log::Error("Step_Slow_Fade_Screen_Tutorial: the template \"" + _viewModelPrefab +
                               "\" has no Model_Slow_Fade_Screen_View; the step ends");
            Engine::Destroy(copy);
        }
        // With no view no press can come, so the base wait must find the flag already set.
        IsCompleted = true;
        return nullptr;
    }
    _viewModelInstance = view;
    // Without the button there is nothing to press: the step ends instead of waiting for ever.
    if (!view->Init(_fadeAnimationDuration, _objectToClickName, _enableCircle)) IsCompleted = true;
    _onClick = view->OnClick.Subscribe([this] { OnViewClicked(); });
    return copy;
}

void Step_Slow_Fade_Screen_Tutorial::StopStep() {
    _onClick.Reset();
    Step_Base_Tutorial::StopStep();
}

}  // namespace Vorn::Tutorial::Steps
