/*
 * Gathers installers until the scene runs, then installs them in the order added and builds the
 * container once, at whichever of Run or Start comes first.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/Log.h"
#include "engine/di/Installer.h"

namespace Engine {

void SceneContext::SetParent(DiContainer* parent) {
    if (_hasRun) {
        Log::Error("SceneContext.SetParent after Run has no effect; set the parent before the scene starts");
        return;
    }
    // Replaces the whole container, so references taken from Container() before this call dangle
    // and whatever was registered there is gone.
    _container = std::make_unique<DiContainer>(parent);
}

void SceneContext::Run() {
    if (_hasRun) return;
    _hasRun = true;
    for (Installer* installer : _installers) _container->Install(*installer);
    _container->Build();
}

void SceneContext::Start() { Run(); }

void SceneContext::OnDestroy() { _container->Dispose(); }

}  // namespace Engine
