#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Vorn::StageEditor {

class Sprite_Stage_Editor_Wavy;

/// The play-test balloon: bursts on the first obstacle it touches, unless the debug immunity is on.
class Controller_Stage_Editor_Player : public Engine::Clonable<Controller_Stage_Editor_Player> {
public:
    static constexpr const char* TAG_ENEMY = "Enemy";

    Controller_Stage_Editor_Player() = default;

    /// Collider and mesh on or off; the burst shows while off.
    void SetActive(bool isActive);

    bool IsPlayerDead = false;

    // scene references
    Engine::Handle<Engine::SceneObject> pop_anim;
    Engine::Handle<Sprite_Stage_Editor_Wavy> wavySprite;
    Engine::Handle<Engine::Collider2D> coll;

protected:
    void Start() override;
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

private:
    Engine::Routine AnimateSprite();

    VORN_SCENE_FIELDS(pop_anim, wavySprite, coll)
};

}  // namespace Vorn::StageEditor
