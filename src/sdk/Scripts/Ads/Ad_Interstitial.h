#pragma once

#include <string>

#include "sdk/Scripts/Ads/AdBase.h"
#include "sdk/Scripts/Ads/Callbacks_Once.h"

namespace VESTRA::Ads {

/// The interstitial unit: requested, loaded, shown by the facade, completed when it closes (which
/// requests the next ad at once). A display that fails ends the show too: its own event fires once
/// and the completion of that show is dropped, so it cannot fire at a later close.
class Ad_Interstitial : public AdBase {
public:
    Ad_Interstitial(std::string adUnit, bool autoFetch) : AdBase(std::move(adUnit), autoFetch) {}

    Engine::Event<> OnAdClicked;
    /// Raised once when the shown ad closed; then cleared.
    Callbacks_Once<> OnComplete;
    /// Raised once when the shown ad failed to display; then cleared with OnComplete.
    Callbacks_Once<> OnDisplayFailed;
    Engine::Event<> OnShowing;

    void Show(const std::string& placement) override;
    void Request() override { _isLoaded = false; }
    virtual void AutoRequest();
    virtual bool IsLoaded() { return _isLoaded; }
    virtual bool IsShowing() { return false; }
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents();
    /// Back-off reset, then every event unregistered.
    void Destroy();

    void Complete();
    /// The show failed: the display-failure subscribers once, then the next ad is requested.
    void FailDisplay();
    void OnAdLoadedCallback();
    void OnAdClickedCallback() { OnAdClicked.Invoke(); }
    void OnAdClosedCallback() { Complete(); }
    void OnAdExpiredCallback() { AutoRequest(); }
    void OnAdFailedCallback();
};

}  // namespace VESTRA::Ads
