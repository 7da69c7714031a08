/*
 * Forwards each static call to the current Runtime, which holds the registered builders and the
 * active scene's name, so this class keeps no state and its answers depend on which runtime is
 * current.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"

namespace Engine {

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
    Runtime::Current().RegisterScene(name, std::move(builder));
}
bool SceneManager::IsRegistered(const std::string& name) { return Runtime::Current().IsSceneRegistered(name); }
void SceneManager::LoadScene(const std::string& name) { Runtime::Current().LoadScene(name); }
const std::string& SceneManager::ActiveSceneName() { return Runtime::Current().ActiveSceneName(); }
Event<const std::string&>& SceneManager::SceneLoaded() { return Runtime::Current().SceneLoaded(); }

}  // namespace Engine
