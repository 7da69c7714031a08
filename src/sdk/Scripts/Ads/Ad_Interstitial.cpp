/*
 * Carries an interstitial unit from load to close: results update the loaded flag and raise
 * events, and a failed load, a close or a failed display asks for the next ad when _autoFetch is
 * set.
 */
#include "sdk/Scripts/Ads/Ad_Interstitial.h"

namespace VESTRA::Ads {

void Ad_Interstitial::Show(const std::string& placement) {
    LastPlacement = placement;
    OnShowing.Invoke();
}

void Ad_Interstitial::AutoRequest() {
    if (_autoFetch) StartBackoff();
}

void Ad_Interstitial::UnregisterEvents() {
    OnAdLoaded.Clear();
    OnAdFailed.Clear();
    OnComplete.Clear();
    OnDisplayFailed.Clear();
    OnShowing.Clear();
    OnAdClicked.Clear();
}

void Ad_Interstitial::Destroy() {
    ResetBackoff();
    UnregisterEvents();
}

void Ad_Interstitial::Complete() {
    _isLoaded = false;
    // The other outcome is dropped before these callbacks run, so what they add for the next show
    // survives.
    OnDisplayFailed.Clear();
    OnComplete.InvokeOnce();
    ResetBackoff();
    AutoRequest();
}

void Ad_Interstitial::FailDisplay() {
    _isLoaded = false;
    OnComplete.Clear();
    OnDisplayFailed.InvokeOnce();
    AutoRequest();
}

void Ad_Interstitial::OnAdLoadedCallback() {
    ResetBackoff();
    _isLoaded = true;
    OnAdLoaded.Invoke();
}

void Ad_Interstitial::OnAdFailedCallback() {
    ++_retryCount;
    AutoRequest();
    OnAdFailed.Invoke();
}

}  // namespace VESTRA::Ads
