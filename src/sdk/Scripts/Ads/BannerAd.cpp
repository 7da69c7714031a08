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
    if (auto shown = std::exchange(OnAdShown, nullptr)) shown(height);
    if (_isShowing) OnBannerShowing.Invoke();
}

void BannerAd::OnAdFailedCallback(const std::string&) {
    OnAdFailed.Invoke();
    OnBannerHiding.Invoke();
}

void AOAd::UnregisterEvents() {
    OnAdLoaded.Clear();
    OnAdFailed.Clear();
    OnComplete.Clear();
    OnShowing.Clear();
    OnAdClicked.Clear();
}

void AOAd::Destroy() {
    ResetBackoff();
    UnregisterEvents();
}

void AOAd::Complete() {
    _isLoaded = false;
    OnComplete.Invoke();
    OnComplete.Clear();
    ResetBackoff();
    AutoRequest();
}

void AOAd::OnAdLoadedCallback() {
    ResetBackoff();
    _isLoaded = true;
    OnAdLoaded.Invoke();
}

void AOAd::OnAdFailedCallback() {
    ++_retryCount;
    AutoRequest();
    OnAdFailed.Invoke();
}

}  // namespace VESTRA::Ads
