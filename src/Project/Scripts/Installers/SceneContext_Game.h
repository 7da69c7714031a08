#pragma once

#include <memory>

#include "Project/Scripts/Infrastructure/Provider_Icons.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

/// The game scene's container: made last by the scene "Game", it installs the six installers in
/// order (project, configurations, items, leaderboards, game, interface) and builds every eager
/// service when it wakes. The services live as long as the scene.
class SceneContext_Game : public Engine::Component {
public:
    SceneContext_Game();
    ~SceneContext_Game() override;

    Engine::DiContainer& Container() { return *_container; }
    bool IsBuilt() const { return _container && _container->IsBuilt(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Infrastructure::Provider_Icons::Provider_Icons> _iconsProvider;
    std::unique_ptr<Engine::DiContainer> _container;
};

}  // namespace Vorn::Installers
