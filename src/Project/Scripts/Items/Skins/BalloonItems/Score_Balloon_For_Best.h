#pragma once

#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"

namespace Vorn::Items::Skins::BalloonItems {

/// Unlocked when the Normal-mode best score reaches the threshold.
class Score_Balloon_For_Best : public Item_Balloon_Skin {
public:
    int NeedBestScoreToOpen() const { return _needBestScoreToOpen; }

    /// At least 0.
    int _needBestScoreToOpen = 0;
};

}  // namespace Vorn::Items::Skins::BalloonItems
