#pragma once

#include <string>

#include "Project/Scripts/Items/Item.h"
#include "Project/Scripts/Items/Skins/SkinType.h"
#include "engine/ui/Sprite.h"

namespace Vorn::Items::Skins {

/// A look of the balloon or of the protector.
class SkinItem : public Item {
public:
    /// Localisation term of the label shown for a skin not owned yet; empty means no label.
    const std::string& ShopLocalizationKey() const { return _shopLocalizationKey; }
    virtual SkinType GetSkinType() const = 0;
    /// The picture that stands for the skin in lists and on the main menu.
    virtual Engine::SpritePtr GetIcon() const = 0;

    std::string _shopLocalizationKey;
};

/// A skin unlocked by watching rewarded ads for it.
class ISkinItemForReward {
public:
    virtual ~ISkinItemForReward() = default;
    virtual int NeedWatchRewardsCount() const = 0;
};

}  // namespace Vorn::Items::Skins
