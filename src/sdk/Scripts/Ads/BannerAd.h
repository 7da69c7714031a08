#pragma once

#include <functional>
#include <string>

#include "sdk/Scripts/Ads/AdBase.h"
#include "sdk/Scripts/Ads/Ad_Interstitial.h"

namespace VESTRA::Ads {

/// The banner unit (complete, but the facade never creates one in this game).
class BannerAd : public AdBase {
public:
    explicit BannerAd(std::string adUnit) : AdBase(std::move(adUnit), false) {}

    /// Called once with the banner height when it has loaded; then cleared.
    std::function<void(float)> OnAdShown;
    Engine::Event<> OnAdClicked;
    static inline Engine::Event<> OnBannerShowing;
    static inline Engine::Event<> OnBannerHiding;

    void Show(const std::string&) override {}
    void Request() override {}
    virtual void Show() { _isShowing = true; }
    virtual void Hide();
    virtual void Destroy();
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents();

    void OnAdLoadedCallback(float height);
    void OnAdFailedCallback(const std::string& error);
    void OnAdClickedCallback() { OnAdClicked.Invoke(); }
    bool IsShowing() const { return _isShowing; }

protected:
    bool _isShowing = false;
};

/// The app-open unit (complete, but the facade never creates one in this game; the app-open
/// placement is served as an interstitial). It behaves as the interstitial unit, shown without a
/// placement.
class AOAd : public Ad_Interstitial {
public:
    AOAd(std::string adUnit, bool autoFetch) : Ad_Interstitial(std::move(adUnit), autoFetch) {}

    using Ad_Interstitial::Show;
    virtual void Show() { OnShowing.Invoke(); }
};

}  // namespace VESTRA::Ads
