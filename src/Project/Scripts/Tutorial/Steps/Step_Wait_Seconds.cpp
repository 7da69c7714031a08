/*
 * Pauses a scenario for the authored seconds, then sets the completed flag so that the base
 * routine returns without waiting further.
 */
#include "Project/Scripts/Tutorial/Steps/Step_Wait_Seconds.h"

namespace Vorn::Tutorial::Steps {

Engine::Routine Step_Wait_Seconds::ExecuteStep() {
    co_await Engine::WaitForSeconds{_secondsToWait};
    IsCompleted = true;
    co_await Step_Base_Tutorial::ExecuteStep();
}

Engine::SceneObject* Step_Wait_Seconds::InstantiateDependency(Engine::Transform& /*controllerTransform*/) {
    return nullptr;
}

}  // namespace Vorn::Tutorial::Steps
