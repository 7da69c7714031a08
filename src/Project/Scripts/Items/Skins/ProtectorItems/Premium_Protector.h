#pragma once

#include "Project/Scripts/Items/Skins/Item_Protector_Skin.h"

namespace Vorn::Items::Skins::ProtectorItems {

/// Owned by every player.
class Premium_Protector : public Item_Protector_Skin {
public:
};

}  // namespace Vorn::Items::Skins::ProtectorItems
