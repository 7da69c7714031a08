/*
 * Base for balloon skins: it reports the Balloon type and gives its one stored sprite as the icon.
 */
#pragma once

#include "Project/Scripts/Items/Skins/SkinItem.h"

namespace Vorn::Items::Skins {

class Item_Balloon_Skin : public SkinItem {
public:
    SkinType GetSkinType() const override { return SkinType::Balloon; }
    Engine::SpritePtr GetIcon() const override { return _sprite; }

    Engine::SpritePtr _sprite;
};

}  // namespace Vorn::Items::Skins
