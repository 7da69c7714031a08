#pragma once

#include <string>

#include "Project/Scripts/Tutorial/Steps/Step_Base_Tutorial.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Vorn::Tutorial::ViewModels {
class Model_Slow_Fade_Screen_View;
}

namespace Vorn::Tutorial::Steps {

/// Darkens the screen slowly around a named button and completes when the player presses it; the
/// press also presses the button. A button that is not in the scene ends the step at once (logged),
/// so the tutorial never waits for a press nobody can make.
class Step_Slow_Fade_Screen_Tutorial : public Step_Base_Tutorial {
public:
    /// The darkening view's copy under `controllerTransform`, or null when its template is missing.
    Engine::SceneObject* InstantiateDependency(Engine::Transform& controllerTransform) override;
    /// Unsubscribes from the view's press, then stops as every step does.
    void StopStep() override;

    // authored
    /// Name of the darkening view's template.
    std::string _viewModelPrefab;
    float _fadeAnimationDuration = 1.5f;
    std::string _objectToClickName;
    /// A round click area instead of the button's rectangle.
    bool _enableCircle = false;

    /// The view made by the last use.
    Engine::Handle<ViewModels::Model_Slow_Fade_Screen_View> _viewModelInstance;

private:
    void OnViewClicked() { IsCompleted = true; }

    Engine::Subscription _onClick;
};

}  // namespace Vorn::Tutorial::Steps
