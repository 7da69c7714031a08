#include "Project/Scripts/Infrastructure/Controller_Initialize_Services.h"

#include "Project/Scripts/Data/Manager_Save.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Infrastructure {

void Controller_Initialize_Services::Awake() { GetSceneObject().DontDestroyOnLoad(); }

void Controller_Initialize_Services::Init() { InitializeServices().Forget(); }

Engine::Task<> Controller_Initialize_Services::InitializeServices() {
    Engine::Application::SetSleepTimeout(Engine::Application::kNeverSleep);
    // The game reads one finger.
    Engine::Application::SetMultiTouchEnabled(false);
    // The first use of the save record in the game: it is loaded here.
    firstStart = Data::Manager_Save::Instance()->UserData().IsFirstStart ? 1 : 0;
    // The ad SDK's initialised callback, the purchase-service preparation and the technical
    // events join here with the game's analytics and purchase services.
    co_return;
}

}  // namespace Vorn::Infrastructure
