#pragma once

#include <vector>

#include "Project/Scripts/Tutorial/IController_Tutorial.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class RectTransform;
class SceneObject;
}  // namespace Engine
namespace Vorn::Tutorial::Configs {
class IConfig_Tutorial;
}

namespace Vorn::Tutorial {

/// The tutorial runner, a screen-space surface above every other: plays one tutorial's scenarios
/// in order as a frame-stepped routine, puts the steps' views under itself, blocks touches while a
/// scenario asks for it, reports each finished scenario to the game's event log ("tutorial") and
/// records the trigger as completed in the save record, which is saved at once. A tutorial ends
/// only by completing its last scenario. Main thread only.
class Controller_Tutorial : public Engine::Clonable<Controller_Tutorial>,
                            public Engine::IInjectable,
                            public IController_Tutorial {
public:
    using Interfaces = Engine::Interfaces<IController_Tutorial>;

    Controller_Tutorial() = default;

    void Construct(std::vector<Configs::IConfig_Tutorial*> tutorialConfigs);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// While one tutorial plays another is not started (logged).
    void TriggerTutorial(Configs::TutorialTrigger trigger) override;
    /// A tutorial is playing.
    bool IsRunning() const { return _currentConfig != nullptr; }

    // scene references
    /// Swallows touches; shown while the scenario wants input blocked.
    Engine::Handle<Engine::SceneObject> _inputBlocker;

protected:
    void Awake() override;

private:
    Engine::Routine ProcessTutorial();
    Engine::RectTransform* RectTransform();
    void SetBlockerActive(bool isActive);

    std::vector<Configs::IConfig_Tutorial*> _tutorialConfigs;
    Configs::IConfig_Tutorial* _currentConfig = nullptr;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    std::vector<Engine::Handle<Engine::SceneObject>> _currentScenarioDependency;

    VORN_SCENE_FIELDS(_inputBlocker)
};

}  // namespace Vorn::Tutorial
