#include "Scenes.h"

#include "engine/core/SceneManager.h"

namespace Scenes {

void RegisterAll() {
    // The loading scene starts empty; the start-up sequence fills it.
    Engine::SceneManager::RegisterScene(kLoading, [] {});
}

}  // namespace Scenes
