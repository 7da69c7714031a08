#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class Collision2D;
class DiContainer;
}  // namespace Engine

namespace Vorn::Controllers {

class IController_Game;
class IController_Level;
class Controller_Player;
class Controller_Touch;

/// The cover prop: a child of the balloon that takes one obstacle for it once the run has started.
class Controller_Cover : public Engine::Clonable<Controller_Cover>, public Engine::IInjectable {
public:
    static constexpr const char* TAG_ENEMY = "Enemy";

    Controller_Cover() = default;

    void Construct(IController_Game& gameController, IController_Level& levelController,
                   Controller_Touch& touchController);
    void InjectDependencies(Engine::DiContainer& container) override;

    void SetPlayer(Controller_Player& player);

protected:
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

private:
    Engine::Handle<Controller_Player> _player;
    IController_Level* _levelController = nullptr;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::Controllers
