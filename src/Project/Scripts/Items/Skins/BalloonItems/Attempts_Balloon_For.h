#pragma once

#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"

namespace Vorn::Items::Skins::BalloonItems {

/// Unlocked when the Normal-mode attempt counter reaches the threshold.
class Attempts_Balloon_For : public Item_Balloon_Skin {
public:
    int NeedAttemptsCount() const { return _needAttemptsCount; }

    /// At least 0.
    int _needAttemptsCount = 0;
};

}  // namespace Vorn::Items::Skins::BalloonItems
