#include "Project/Scripts/Items/Skins/View_Protector.h"

#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Items::Skins {

Engine::Rigidbody2D* View_Protector::RigidBody2D() {
    if (!_rigidBody2D) _rigidBody2D = GetComponent<Engine::Rigidbody2D>();
    return _rigidBody2D.Get();
}

Engine::Collider2D* View_Protector::Collider2D() {
    if (!_collider2D) _collider2D = GetComponent<Engine::Collider2D>();
    return _collider2D.Get();
}

Engine::SpritePtr View_Protector::GetViewSprite() const {
    auto* renderer = _spriteRenderer.Get();
    return renderer ? renderer->GetSprite() : nullptr;
}

void View_Protector::OnCloned(const Engine::CloneMap& map) { _spriteRenderer = map.Remap(_spriteRenderer); }

void View_Protector::OnCollisionEnter2D(Engine::Collision2D& collision) {
    if (collision.CompareTag(TAG_ENEMY)) {
        if (auto* sound = Controllers::Controller_Sound::Instance()) sound->PlaySfx("sfx_defenden", 1.0f);
        if (!Controllers::IController_Level::IsCollider) Controllers::IController_Level::IsCollider = true;
    }
    if (ContactListener) ContactListener(collision);
}

}  // namespace Vorn::Items::Skins
