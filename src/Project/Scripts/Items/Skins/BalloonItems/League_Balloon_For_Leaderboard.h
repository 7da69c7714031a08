#pragma once

#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"

namespace Vorn::Items::Skins::BalloonItems {

/// The completion gift of a league; no automatic rule.
class League_Balloon_For_Leaderboard : public Item_Balloon_Skin {
public:
};

}  // namespace Vorn::Items::Skins::BalloonItems
