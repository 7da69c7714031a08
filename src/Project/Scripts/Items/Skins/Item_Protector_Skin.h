#pragma once

#include <string>

#include "Project/Scripts/Items/Skins/SkinItem.h"

namespace Engine {
class SceneObject;
}

namespace Vorn::Items::Skins {

/// A protector skin: the template of the protector view that the touch controller instantiates.
class Item_Protector_Skin : public SkinItem {
public:
    SkinType GetSkinType() const override { return SkinType::Protector; }
    /// The sprite the template's renderer shows; null when the template is not registered.
    Engine::SpritePtr GetIcon() const override;
    /// The registered protector-view template; null when it is not registered.
    const Engine::SceneObject* GetPrefab() const;

    /// Name of the protector-view template.
    std::string _prefab;
};

}  // namespace Vorn::Items::Skins
