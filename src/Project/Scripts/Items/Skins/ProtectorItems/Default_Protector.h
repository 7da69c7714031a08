#pragma once

#include "Project/Scripts/Items/Skins/Item_Protector_Skin.h"

namespace Vorn::Items::Skins::ProtectorItems {

/// Given to every player when the skins controller starts; "protector_0" is equipped when nothing is.
class Default_Protector : public Item_Protector_Skin {
public:
};

}  // namespace Vorn::Items::Skins::ProtectorItems
