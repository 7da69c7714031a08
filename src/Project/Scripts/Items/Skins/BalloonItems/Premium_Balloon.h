#pragma once

#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"

namespace Vorn::Items::Skins::BalloonItems {

/// Owned by every player.
class Premium_Balloon : public Item_Balloon_Skin {
public:
};

}  // namespace Vorn::Items::Skins::BalloonItems
