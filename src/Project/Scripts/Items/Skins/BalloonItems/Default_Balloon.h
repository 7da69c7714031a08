#pragma once

#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"

namespace Vorn::Items::Skins::BalloonItems {

/// Given to every player when the skins controller starts; "balloon_0" is equipped when nothing is.
class Default_Balloon : public Item_Balloon_Skin {
public:
};

}  // namespace Vorn::Items::Skins::BalloonItems
