/*
 * Runs a step as a coroutine that polls a flag, which derived steps set before or during the wait.
 */
#include "Project/Scripts/Tutorial/Steps/Step_Base_Tutorial.h"

#include "engine/core/Log.h"

namespace Vorn::Tutorial::Steps {

Engine::Routine Step_Base_Tutorial::ExecuteStep() {
    Engine::Log::Info("[TutorialStep] :: Start step");
    IsRunning = true;
    while (!IsCompleted) co_await Engine::NextFrame{};
}

void Step_Base_Tutorial::StopStep() {
    Engine::Log::Info("[TutorialStep] :: Stop step");
    IsRunning = false;
    // Left set, it would end the step's next wait at once.
    IsCompleted = false;
}

}  // namespace Vorn::Tutorial::Steps
