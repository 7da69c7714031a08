#pragma once

#include <memory>
#include <string>

#include "engine/outside/AdMediation.h"

namespace VESTRA::Core {

/// The game's analytics as the ad stack reports to it: the event log (`Handler_Firebase_Analytics`),
/// the static analytics bridge (`AnalyticsController`) and the player-lifecycle analytics
/// (`Manager_ThinkingAnalytics`). The game's services implement it over those classes.
class IAnalytics_Game_Ads {
public:
    virtual ~IAnalytics_Game_Ads() = default;

    // event log
    virtual void LogRevenuePurchaseEvent(const std::string& adUnitId, const std::string& currency,
                                         const std::string& networkName, double revenue,
                                         const std::string& countryCode, const std::string& adType) = 0;
    virtual void LogVideoAdsAvailableEvent(const std::string& adType, const std::string& placement,
                                           const std::string& result) = 0;
    virtual void LogVideoAdsStartedEvent(const std::string& adType, const std::string& placement,
                                         const std::string& result) = 0;
    virtual void LogVideoAdsWatchEvent(const std::string& adType, const std::string& placement,
                                       const std::string& result) = 0;

    // analytics bridge, in the order a paid impression calls them
    virtual void LogEvent_AdValue(const Outside::AdInfo& adInfo, const std::string& networkName) = 0;
    virtual void LogEvent_tROAS(const Outside::AdInfo& adInfo) = 0;
    virtual void LogAppEvent_Ta_AdValue(const Outside::AdInfo& adInfo, const std::string& adUnitId) = 0;

    // player-lifecycle analytics
    /// A rewarded video was asked for ("advertisement").
    virtual void Started_On_Ad(const std::string& placement) = 0;
    /// An ad completed; `adType` is "Interstitial" or "Rewarded".
    virtual void Rewarded_On_Ad(const std::string& placement, const std::string& adType) = 0;
};

/// What the ad stack reads of the game outside the SDK and where it reports: the debug options'
/// ad switches, the continue offer's flags of the current game, and the game's analytics.
/// The game's services fill it in as they start; until then the reads give the values of an
/// untouched game (interstitials allowed, ads enabled, no continue used) and reports go nowhere.
/// Main thread only.
struct Bridge_Game_Ads {
    /// `SROptions.CanShowInter`: the debug panel allows interstitials.
    bool (*CanShowInter)() = nullptr;
    /// `SROptions.IsAdDisabled`: the debug panel switched every ad off.
    bool (*IsAdDisabled)() = nullptr;
    /// `Manager_Continue.continueUsed`: the rewarded-video continue was chosen in this game.
    bool (*IsContinueUsed)() = nullptr;
    /// `Manager_Continue.payUsed`: a gold continue was paid in this game.
    bool (*IsPayUsed)() = nullptr;
    std::shared_ptr<IAnalytics_Game_Ads> Analytics;

    static Bridge_Game_Ads& Current();

    static bool ReadCanShowInter() { return Current().CanShowInter ? Current().CanShowInter() : true; }
    static bool ReadIsAdDisabled() { return Current().IsAdDisabled ? Current().IsAdDisabled() : false; }
    static bool ReadIsContinueUsed() { return Current().IsContinueUsed ? Current().IsContinueUsed() : false; }
    static bool ReadIsPayUsed() { return Current().IsPayUsed ? Current().IsPayUsed() : false; }
    /// The game's analytics, or null while they are not connected.
    static IAnalytics_Game_Ads* GameAnalytics() { return Current().Analytics.get(); }
};

}  // namespace VESTRA::Core
