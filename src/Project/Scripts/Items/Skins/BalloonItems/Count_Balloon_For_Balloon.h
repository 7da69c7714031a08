#pragma once

#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"

namespace Vorn::Items::Skins::BalloonItems {

/// Unlocked when the number of balloon skins owned reaches the threshold.
class Count_Balloon_For_Balloon : public Item_Balloon_Skin {
public:
    int NeedGetBalloonsCount() const { return _needGetBalloonsCount; }

    /// At least 0.
    int _needGetBalloonsCount = 0;
};

}  // namespace Vorn::Items::Skins::BalloonItems
