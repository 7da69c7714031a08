#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/di/Inject.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class CircleCollider2D;
class Collision2D;
class DiContainer;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine
namespace Vorn::Configs {
class IProvider_Npc;
}
namespace Vorn::Items::Skins {
class Item_Balloon_Skin;
class WavySprite;
}  // namespace Vorn::Items::Skins

namespace Vorn::Controllers {

class IController_Game;
class IController_Level;
class Controller_Cover;
class Controller_Skins;
class Controller_Touch;

/// The balloon: shows the equipped balloon skin and the challenge opponent's picture, dies on an
/// obstacle unless a prop protects it, and blinks the revive prop before the run is revived.
class Controller_Player : public Engine::Clonable<Controller_Player>, public Engine::IInjectable {
public:
    static constexpr const char* TAG_ENEMY = "Enemy";
    /// Seconds of real time of each half of a revive blink; four of them make the blink.
    static constexpr double kReviveBlinkStep = 0.3;
    /// The balloon's resting local height under the camera, and the height its win flight reaches.
    static constexpr float kRestHeight = -4.0f;
    static constexpr float kWinHeight = 10.0f;

    Controller_Player() = default;

    void Construct(Controller_Skins& skinsController, IController_Game& gameController,
                   IController_Level& levelController, Controller_Touch& touchController, Configs::IProvider_Npc& npcs);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Collider and renderers on or off; enabling an active balloon can take the opponent's picture.
    void SetActive(bool isActive, bool isGetCurrentNpc);
    /// Stops the win flight, makes the pictures opaque and puts the balloon back at its rest height.
    void SetPlayerPos();
    void PlayWinUe();

    // per-run flags
    /// Charging: contacts are ignored.
    bool IsStartCharge = false;
    /// The revive prop is held for this run.
    bool IsRevive = false;
    /// A revive is in progress: contacts are ignored.
    bool IsReviveUe = false;

    // scene references
    Engine::Handle<Engine::SpriteRenderer> ZuoqiSpriteRenderer;
    Engine::Handle<Items::Skins::WavySprite> wavySprite;
    Engine::Handle<Engine::SceneObject> Charge;
    Engine::Handle<Controller_Cover> Cover;
    Engine::Handle<Engine::CircleCollider2D> coll;
    /// The burst played where the balloon dies.
    Engine::Handle<Engine::ParticleSystem> DeathPop;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

private:
    void setBalloon(const std::shared_ptr<Items::Skins::Item_Balloon_Skin>& skin);
    void TakeOpponentPicture(bool animate);
    void HideCover();
    Engine::Routine StartAnimation();
    Engine::Task<> ReviveRoutine();
    Engine::MeshRenderer* WavyRenderer() const;

    Controller_Skins* _skinsController = nullptr;
    IController_Game* _gameController = nullptr;
    IController_Level* _levelController = nullptr;
    Configs::IProvider_Npc* _npcs = nullptr;
    Engine::SequencePtr _sequence;
    Engine::Subscription _skinChanged;

    VORN_SCENE_FIELDS(ZuoqiSpriteRenderer, wavySprite, Charge, Cover, coll, DeathPop)
};

}  // namespace Vorn::Controllers
