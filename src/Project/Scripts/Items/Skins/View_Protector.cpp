/*
 * Registers templates for protector skins and handles the contacts of the views made from them.
 * RegisterTemplates has to run before a template can be found by name. On a contact, an enemy hit
 * plays a sound and raises the shared static flag IsCollider, and then the listener is told.
 */
#include "Project/Scripts/Items/Skins/View_Protector.h"

#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Items/IProvider_Items.h"
#include "Project/Scripts/Items/Skins/Item_Protector_Skin.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Items::Skins {

void View_Protector::RegisterTemplates(const IProvider_Items& items) {
    for (const auto& skin : items.GetAllSkinsItem()) {
        auto protector = std::dynamic_pointer_cast<Item_Protector_Skin>(skin);
        // Balloon skins, skins without a template name and names already registered are skipped,
        // so a repeated call, or a second skin with the same name, keeps the first template.
        if (!protector || protector->_prefab.empty() || Engine::Templates::Find(protector->_prefab)) continue;
        // Copied into the builder, which therefore does not need the skin object when it runs.
        const std::string id = protector->Id();
        Engine::Templates::Register(protector->_prefab, [id](Engine::SceneObject& root) {
            root.SetTag("Touch");
            auto& body = root.AddComponent<Engine::Rigidbody2D>();
            body.SetGravityScale(0.0f);
            body.SetFreezeRotation(true);
            body.SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
            root.AddComponent<Engine::CircleCollider2D>().SetRadius(kRadius);
            auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
            sprite.SetSprite(Engine::Sprite::Named(id));
            // Faded out until a run turns it on: the menu shows the protector as a picture only.
            sprite.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            auto& view = root.AddComponent<View_Protector>();
            view._spriteRenderer = &sprite;
        });
    }
}

Engine::Rigidbody2D* View_Protector::RigidBody2D() {
    // Looked up on first use and then kept; if nothing is found, the next call searches again.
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

void View_Protector::OnCollisionEnter2D(Engine::Collision2D& collision) {
    if (collision.CompareTag(TAG_ENEMY)) {
        if (auto* sound = Controllers::Controller_Sound::Instance()) sound->PlaySfx("sfx_defenden", 1.0f);
        if (!Controllers::IController_Level::IsCollider) Controllers::IController_Level::IsCollider = true;
    }
    // Called for every contact, whatever its tag, and after the flag is set, so on an enemy hit
    // the listener already sees IsCollider as true.
    if (ContactListener) ContactListener(collision);
}

}  // namespace Vorn::Items::Skins
