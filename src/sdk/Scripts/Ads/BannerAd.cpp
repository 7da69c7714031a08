/*
 * Turns banner loads, failures and hides into events; the showing and hiding events are static, so
 * banners share their subscribers.
 */
#include "sdk/Scripts/Ads/BannerAd.h"

namespace VESTRA::Ads {

void BannerAd::Hide() {
    _isShowing = false;
    OnBannerHiding.Invoke();
}

void BannerAd::Destroy() {
    _isShowing = false;
    UnregisterEvents();
    OnBannerHiding.Invoke();
}

void BannerAd::UnregisterEvents() {
    OnAdFailed.Clear();
    OnAdShown = nullptr;
    OnAdClicked.Clear();
}

void BannerAd::OnAdLoadedCallback(float height) {
    // Emptied before the call, so a callback that sets OnAdShown again keeps its new one.
    if (auto shown = std::exchange(OnAdShown, nullptr)) shown(height);
    if (_isShowing) OnBannerShowing.Invoke();
}

void BannerAd::OnAdFailedCallback(const std::string&) {
    OnAdFailed.Invoke();
    OnBannerHiding.Invoke();
}

}  // namespace VESTRA::Ads
