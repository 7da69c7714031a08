/*
 * Plays one tutorial at a time as a routine. TriggerTutorial looks up the config, stores it in
 * _currentConfig and starts ProcessTutorial, which runs the steps one after another, tracks the
 * objects made for them and records the completion at the end. _currentConfig doubles as the
 * playing flag, so it is set before the routine starts and cleared last. Construct has to supply
 * the configs before a trigger can find any.
 */
#include "Project/Scripts/Tutorial/Controller_Tutorial.h"

#include <algorithm>
#include <string>

#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Tutorial/Configs/IConfig_Tutorial.h"
#include "Project/Scripts/Tutorial/Configs/IScenario_Tutorial.h"
#include "Project/Scripts/Tutorial/Steps/Step_Base_Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Tutorial {

// The pointers are not owned here; the configs must outlive this controller.
void Controller_Tutorial::Construct(std::vector<Configs::IConfig_Tutorial*> tutorialConfigs) {
    _tutorialConfigs = std::move(tutorialConfigs);
}

void Controller_Tutorial::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Controller_Tutorial::Construct);
}

void Controller_Tutorial::Awake() { SetBlockerActive(false); }

Engine::RectTransform* Controller_Tutorial::RectTransform() {
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    return _rectTransform.Get();
}

void Controller_Tutorial::SetBlockerActive(bool isActive) {
    if (auto* blocker = _inputBlocker.Get()) blocker->SetActive(isActive);
}

void Controller_Tutorial::TriggerTutorial(Configs::TutorialTrigger trigger) {
    const std::string name = Configs::TutorialTriggerName(trigger);
    // If two configs share a trigger, the first in the list wins; null entries are skipped.
    auto found = std::find_if(_tutorialConfigs.begin(), _tutorialConfigs.end(),
                              [trigger](const Configs::IConfig_Tutorial* c) { return c && c->Trigger() == trigger; });
    if (found == _tutorialConfigs.end()) {
        Engine::Log::Error("Can't find tutorial to trigger " + name);
        return;
    }
    if (_currentConfig) {
        Engine::Log::Warning("Controller_Tutorial: a tutorial is playing; " + name + " is not started");
        return;
    }
    // Must come before StartRoutine, because ProcessTutorial reads its config from here.
    _currentConfig = *found;
    StartRoutine(ProcessTutorial());
}

Engine::Routine Controller_Tutorial::ProcessTutorial() {
    Configs::IConfig_Tutorial* config = _currentConfig;
    const std::string trigger = Configs::TutorialTriggerName(config->Trigger());
    const auto& scenarios = config->Scenarios();
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const Configs::IScenario_Tutorial& scenario = *scenarios[i];
        SetBlockerActive(scenario.NeedBlockInput());
        _currentScenarioDependency.clear();
        for (const auto& step : scenario.Steps()) {
            // Without a RectTransform there is nothing to attach a view to; the step still runs,
            // with an empty dependency.
            Engine::RectTransform* parent = RectTransform();
            Engine::Handle<Engine::SceneObject> dependency(parent ? step->InstantiateDependency(parent->GetTransform())
                                                                  : nullptr);
            if (dependency) _currentScenarioDependency.push_back(dependency);
            // The step's object is made before this wait. The routine resumes when the step has
            // finished, and only then is StopStep called.
            co_await step->ExecuteStep();
            step->StopStep();
            // Without the flag the object stays for the following steps and goes when the scenario
            // ends.
            if (step->ClearAfterComplete() && dependency) {
                Engine::Destroy(dependency.Get());
                std::erase(_currentScenarioDependency, dependency);
            }
        }
        // Numbered from 1: a second scenario named "Tap" logs "2_StartChallenge_Tap".
        Analytics::EventLog_Game().LogTutorial(std::to_string(i + 1) + "_" + trigger + "_" + scenario.Name());
        // A handle that no longer yields an object is skipped.
        for (const auto& made : _currentScenarioDependency)
            if (auto* object = made.Get()) Engine::Destroy(object);
        _currentScenarioDependency.clear();
    }
    // Reached only after the last scenario, so a tutorial cut short is not recorded and starts
    // from its first scenario next time.
    if (auto* save = Data::Manager_Save::Instance()) {
        save->UserData().SetTutorialToCompleted(config->Trigger());
        save->SaveUserData();
    }
    // The last scenario may have left the blocker on.
    SetBlockerActive(false);
    _currentConfig = nullptr;
}

}  // namespace Vorn::Tutorial
