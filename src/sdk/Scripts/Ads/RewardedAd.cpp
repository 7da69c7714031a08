/*
 * Keeps the load and show state that rewarded adapters share. Loads end in a loaded or failed
 * callback, failures retry through the backoff when auto-fetch is on, and shows end by invoking
 * OnComplete once.
 */
#include "sdk/Scripts/Ads/RewardedAd.h"

namespace VESTRA::Ads {

void RewardedAd::Show(const std::string& placement) {
    LastPlacement = placement;
    _isLoaded = false;
    _isShowing = true;
}

void RewardedAd::Request() {
    _isLoaded = false;
    IsFetching = true;
    _isShowing = false;
}

void RewardedAd::AutoRequest() {
    if (_autoFetch) StartBackoff();
}

void RewardedAd::Destroy() {
    ResetBackoff();
    UnregisterEvents();
}

void RewardedAd::Complete(bool earned) {
    _isLoaded = false;
    _isShowing = false;
    // The state is reset first, so a completion that asks IsShowing already sees no show.
    OnComplete.InvokeOnce(earned);
}

void RewardedAd::OnAdLoadedCallback() {
    _isLoaded = true;
    ResetBackoff();
    IsFetching = false;
    OnRewardedLoaded.Invoke();
    OnAdLoaded.Invoke();
}

void RewardedAd::OnAdFailedCallback(const std::string&) {
    IsFetching = false;
    ++_retryCount;
    AutoRequest();
    OnAdFailed.Invoke();
}

void RewardedAd::OnAdFailedToPlayCallback(const std::string&) {
    _isLoaded = false;
    _isShowing = false;
    OnComplete.InvokeOnce(false);
    AutoRequest();
}

}  // namespace VESTRA::Ads
