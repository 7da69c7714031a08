/*
 * Describes in code what the loading and game scenes contain and registers both with the scene
 * manager. RegisterAll hands over the two builder functions by name, along with the bridges and
 * templates that the scenes rely on. The loading scene gets the long-lived services and the
 * loading controller; the game scene gets its container and the purchaser.
 */
#include "Project/Scripts/Infrastructure/Scenes_Game.h"

#include "Project/Scripts/Analytics/SingularAttribution.h"
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "Project/Scripts/Controllers/Controller_Loading.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/GameCore/Manager_GPGS.h"
#include "Project/Scripts/GameCore/Panel_Debug_Options.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/IAP/Purchaser.h"
#include "Project/Scripts/Infrastructure/Controller_Initialize_Services.h"
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"
#include "Project/Scripts/Installers/SceneContext_Game.h"
#include "Project/Scripts/UI/Loading_Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/Scripts/Components/Initialize_Auto.h"

namespace Vorn::Infrastructure {

namespace {

// The service starter is created before the loading controller because the controller is given its
// address.
void BuildLoadingScene() {
    // The game's services that live for the process sit in the loading scene.
    Engine::SceneObject::Create("Manager_ThinkingAnalytics").AddComponent<AppEvent::Manager_ThinkingAnalytics>();
    Engine::SceneObject::Create("Manager_GPGS").AddComponent<GameCore::Manager_GPGS>();
    Engine::SceneObject::Create("SingularAttribution").AddComponent<Analytics::SingularAttribution>();
    auto& services = Engine::SceneObject::Create("Controller_Initialize_Services");
    auto& starter = services.AddComponent<Controller_Initialize_Services>();
    auto& loading = Engine::SceneObject::Create("Controller_Loading");
    auto& progress = Engine::SceneObject::Create("Progress", &loading.GetTransform());
    auto& controller = loading.AddComponent<Controllers::Controller_Loading>();
    // Both links are set before Loading_Screen::Build receives the controller, so the screen is
    // built on a controller that already knows its progress object and starter.
    controller.progress = &progress;
    controller._initializeServicesController = &starter;
    UI::Loading_Screen::Build(controller);
}

void BuildGameScene() {
    // The container comes first; it builds when the scene starts, after every object exists.
    Installers::SceneContext_Game::Create();
    // The purchaser gets its shop catalogue and loading popup by injection, so it has to be in the
    // scene before the container builds.
    Engine::SceneObject::Create("Purchaser").AddComponent<IAP::Purchaser>();
}

}  // namespace

void Scenes_Game::RegisterAll() {
    Installers::Installer_VESTRA_Bridges::Install();
    VESTRA::Components::Initialize_Auto::RegisterTemplates();
    Data::Manager_Save::RegisterTemplate();
    // The builders are passed as functions, not called, so registering creates none of the scenes'
    // objects.
    Engine::SceneManager::RegisterScene(LoadingSceneName, BuildLoadingScene);
    Engine::SceneManager::RegisterScene(GameSceneName, BuildGameScene);
    // The debug options exist from the first loaded scene on, in development builds only.
    Engine::SceneManager::SceneLoaded() += [](const std::string&) {
        // This runs after every scene load, and each RegisterAll call would add another such
        // handler.
        SROptions::CreateAndRegister();
        Panel_Debug_Options::CreateOnce();
    };
}

}  // namespace Vorn::Infrastructure
