#pragma once

#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"

namespace Vorn::Items::Skins::BalloonItems {

/// Unlocked when the rewarded ads watched for it reach the threshold.
class Reward_Balloon_For : public Item_Balloon_Skin, public ISkinItemForReward {
public:
    int NeedWatchRewardsCount() const override { return _needWatchRewardsCount; }

    /// At least 0.
    int _needWatchRewardsCount = 3;
};

}  // namespace Vorn::Items::Skins::BalloonItems
