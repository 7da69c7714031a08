/*
 * Resolves a protector skin's picture through its template: the name is looked up anew at each
 * call, and the icon comes from a sprite renderer found in the template's hierarchy.
 */
#include "Project/Scripts/Items/Skins/Item_Protector_Skin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/media/SpriteRenderer.h"

namespace Vorn::Items::Skins {

const Engine::SceneObject* Item_Protector_Skin::GetPrefab() const { return Engine::Templates::Find(_prefab); }

Engine::SpritePtr Item_Protector_Skin::GetIcon() const {
    const Engine::SceneObject* prefab = GetPrefab();
    const auto* renderer = prefab ? prefab->GetComponentInChildren<Engine::SpriteRenderer>(true) : nullptr;
    return renderer ? renderer->GetSprite() : nullptr;
}

}  // namespace Vorn::Items::Skins
