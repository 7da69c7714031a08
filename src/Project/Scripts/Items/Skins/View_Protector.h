#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Vorn::Items {
class IProvider_Items;
}

namespace Vorn::Items::Skins {

/// The visible, colliding protector of a run, made from a protector skin's template. A hit on an
/// obstacle plays the defence sound and raises the level runner's contact flag.
class View_Protector : public Engine::Clonable<View_Protector> {
public:
    static constexpr const char* TAG_ENEMY = "Enemy";

    View_Protector() = default;

    Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    Engine::Rigidbody2D* RigidBody2D();
    Engine::Collider2D* Collider2D();
    /// Radius of a protector's collider, in world units.
    static constexpr float kRadius = 0.6f;
    /// Registers the view template of every protector skin of the catalogue under its template
    /// name: a body that gravity leaves alone, a circle collider tagged "Touch", the skin's picture.
    static void RegisterTemplates(const IProvider_Items& items);

    /// The sprite shown now (the skin's icon).
    Engine::SpritePtr GetViewSprite() const;

    /// Hears of every contact of the protector; the touch controller that made this view sets it,
    /// because the body (and so the contact) lives here rather than on the touch object.
    std::function<void(Engine::Collision2D&)> ContactListener;

    // scene reference
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;

protected:
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

private:
    Engine::Handle<Engine::Rigidbody2D> _rigidBody2D;
    Engine::Handle<Engine::Collider2D> _collider2D;

    VORN_SCENE_FIELDS(_spriteRenderer)
};

}  // namespace Vorn::Items::Skins
