/*
 * Lets the cover absorb a collision with an object tagged as an enemy: the object is destroyed and
 * the cover switches itself off. The checks run from the global immunity switch through the charge
 * and the tag to the level state, and the first one that fails leaves both objects untouched.
 */
#include "Project/Scripts/Controllers/Controller_Cover.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Controllers/IController_Game.h"

#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Collision2D.h"

namespace Vorn::Controllers {

void Controller_Cover::Construct(IController_Game& /*gameController*/, IController_Level& levelController,
                                 Controller_Touch& /*touchController*/) {
    _levelController = &levelController;
}

void Controller_Cover::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Controller_Cover::Construct);
}

void Controller_Cover::SetPlayer(Controller_Player& player) { _player = &player; }

void Controller_Cover::OnCollisionEnter2D(Engine::Collision2D& collision) {
    if (SROptions::IsImmune) return;
    // With no player set, this test is passed over and the cover still works.
    if (Controller_Player* player = _player.Get(); player && player->IsStartCharge) return;
    if (!collision.CompareTag(TAG_ENEMY)) return;
    if (!_levelController || !_levelController->IsRunning() || !_levelController->IsStarted()) return;
    Engine::Destroy(&collision.GetSceneObject());
    // The cover is deactivated rather than destroyed, so Controller_Game can switch the same
    // object on again for a later run.
    GetSceneObject().SetActive(false);
}

}  // namespace Vorn::Controllers
