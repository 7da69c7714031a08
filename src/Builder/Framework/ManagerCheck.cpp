/*
 * Registers a waking manager: the duplicate check runs first, so a rejected object is never marked
 * to survive scene loads.
 */
#include "Builder/Framework/ManagerCheck.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Framework {

void AwakeManager(Engine::Component& manager, bool anotherIsCached) {
    if (anotherIsCached) throw std::runtime_error("Duplicated manager");
    manager.GetTransform().Root().GetSceneObject().DontDestroyOnLoad();
}

}  // namespace Framework
