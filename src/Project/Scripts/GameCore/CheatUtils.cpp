/*
 * Gathers the containers of the scene contexts that have run; a context that has not is left out.
 */
#include "Project/Scripts/GameCore/CheatUtils.h"

#include "engine/core/Objects.h"
#include "engine/di/SceneContext.h"

std::vector<Engine::DiContainer*> CheatUtils::Containers() {
    std::vector<Engine::DiContainer*> out;
    for (Engine::SceneContext* context : Engine::FindObjectsOfType<Engine::SceneContext>())
        if (context->HasRun()) out.push_back(&context->Container());
    return out;
}
