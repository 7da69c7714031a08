#pragma once

#include <string>

#include "sdk/Scripts/Ads/AdBase.h"
#include "sdk/Scripts/Ads/Callbacks_Once.h"

namespace VESTRA::Ads {

/// The rewarded unit: requested, fetching until loaded or failed, shown, completed once with
/// whether the reward was earned.
class RewardedAd : public AdBase {
public:
    RewardedAd(std::string adUnit, bool autoFetch) : AdBase(std::move(adUnit), autoFetch) {}

    /// Raised once per show with the earned flag; then cleared.
    Callbacks_Once<bool> OnComplete;
    bool IsFetching = false;
    static inline Engine::Event<> OnRewardedLoaded;

    void Show(const std::string& placement) override;
    void Request() override;
    virtual void AutoRequest();
    virtual bool IsShowing() { return _isShowing; }
    virtual bool IsLoaded() { return _isLoaded; }
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() { OnComplete.Clear(); }
    void Destroy();

    void Complete(bool earned);
    void OnAdLoadedCallback();
    void OnAdFailedCallback(const std::string& error);
    void OnAdFailedToPlayCallback(const std::string& error);
    void OnAdExpiredCallback() { AutoRequest(); }
    void OnAdHidden() { AutoRequest(); }
    void OnAdReceivedRewardCallback() {}

protected:
    bool _isShowing = false;
};

}  // namespace VESTRA::Ads
