/*
 * Reports a rewarded-ad request, then either hands the callback to the ad facade or answers it
 * here with false. The banner is held by handle, so the request is still answered when the banner
 * is gone.
 */
#include "Project/Scripts/Advertising/Controller_Advertising.h"

#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"

namespace Vorn::Advertising {

void Controller_Advertising::TryShowReward(const std::string& adsPlacement, std::function<void(bool)> onComplete,
                                           const std::string& rewardedPlace) {
    // Reported before the readiness check, so requests that find no video are counted too.
    if (auto* analytics = AppEvent::Manager_ThinkingAnalytics::instance()) analytics->Started_On_Ad(adsPlacement);
    auto& ads = VESTRA::Core::VESTRAAds::Instance();
    if (ads.CanShowRewardVideo()) {
        if (auto* banner = _banner.Get()) banner->ForceDisablePanel();
        ads.ShowRewardedVideo(adsPlacement, std::move(onComplete), rewardedPlace);
        return;
    }
    if (auto* banner = _banner.Get()) banner->Enable();
    if (onComplete) onComplete(false);
}

void Controller_Advertising::ForceDisableUp_Check_Connection_Pop() {
    if (auto* banner = _banner.Get()) banner->ForceDisablePanel();
}

}  // namespace Vorn::Advertising
