#pragma once

#include <memory>

#include "Project/Scripts/Items/Item.h"

namespace Vorn::UI {

/// The screen that offers a chapter gift for a rewarded video.
class IGiftScreen {
public:
    virtual ~IGiftScreen() = default;
    /// Called by the gift controller when a chapter was cleared.
    virtual void SetGift(std::shared_ptr<Items::Item> giftItem) = 0;
    virtual void Enable() = 0;
    /// Opens the screen once per gift passed to it.
    virtual void TryEnableScreen() = 0;
};

}  // namespace Vorn::UI
