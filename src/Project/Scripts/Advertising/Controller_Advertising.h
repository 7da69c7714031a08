#pragma once

#include <functional>
#include <string>

#include "Project/Scripts/Advertising/Up_Check_Connection_Pop.h"
#include "engine/core/Handle.h"

namespace Vorn::Advertising {

/// The rewarded-ad gate every screen that offers a rewarded video asks: it reports the request,
/// shows the video when the SDK has one ready, and otherwise slides in the no-connection banner and
/// answers false at once.
class Controller_Advertising {
public:
    explicit Controller_Advertising(Up_Check_Connection_Pop* banner) : _banner(banner) {}

    /// `onComplete` (may be empty) gets whether the reward was earned: from the ad facade after the
    /// video, or false before this returns when no video can show.
    void TryShowReward(const std::string& adsPlacement, std::function<void(bool)> onComplete,
                       const std::string& rewardedPlace);
    void ForceDisableUp_Check_Connection_Pop();

private:
    Engine::Handle<Up_Check_Connection_Pop> _banner;
};

}  // namespace Vorn::Advertising
