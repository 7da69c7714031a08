#pragma once

#include <cstdint>
#include <string>

#include "Plugins/KQ/Runtime/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/outside/Properties.h"
#include "engine/outside/Store.h"

namespace Vorn::Configs {
struct ShopIapItem;
}

namespace Vorn::AppEvent {

/// The player's life cycle as the analytics services see it: launch, game entry, quit-time user
/// properties, ads, purchases and challenge results, through the analytics bridge. One scene
/// object of the loading scene, kept across loads and reached through instance(). Main thread only.
class Manager_ThinkingAnalytics : public Singleton<Manager_ThinkingAnalytics> {
public:
    // start
    /// Clears the flags and, once the streams run, reports at every pause, focus loss and quit.
    void Init();
    /// The launch report; runs to its end without waiting (nobody needs to await it).
    Engine::Task<> LogEvent_AppLaunched();
    /// "enter_game", then the quit-time report.
    void LogEvent_EnterGame();
    /// The quit-time user properties; nothing before the launch report started.
    void OnQuit();
    /// Called by the bridge before every event-analytics event.
    void UpdateSuperPropertiesEventTime();
    /// Whole days from the first launch to now (UTC); the first call of an install stores now.
    int GetConnectedDays();
    void LogAppEvent_FirstLaunch();
    void LogEvent_PlayerInfo();

    // ads
    /// A rewarded video was asked for at this placement.
    void Started_On_Ad(const std::string& position);
    /// An ad completed: "Interstitial" after an interstitial closed, "Rewarded" after a reward.
    void Rewarded_On_Ad(const std::string& position, const std::string& adsType);

    // purchases; each does nothing without a store product
    void LogEvent_Recharge(const Configs::ShopIapItem& shopIapItem, const Outside::Product* product);
    /// After the totals were counted and before "FirstPay" is set. Throws when the receipt is unreadable.
    void LogEvent_SubscribeSuccess(const Configs::ShopIapItem& shopIapItem, const Outside::Product* product);
    void LogEvent_Purchase_Fail(const Configs::ShopIapItem& shopIapItem, const Outside::Product* product,
                                const std::string& failReason);

    // results
    void Complete_Level(const std::string& levelId, const std::string& isWin);
    void ConsumeDiamond();
    void Complete_Guide(const std::string& step);

    bool CanLogUserData() const { return _canLogUserData; }

protected:
    void OnAwake() override;

private:
    Outside::Properties& parameters();
    void PutRechargeParameters(const Configs::ShopIapItem& shopIapItem, const Outside::Product& product);
    /// Chapter + 1, "-", level + 1 of the challenge progress.
    static std::string CurrentLevelText();
    static std::string RegisterVersionOrCurrent();

    int _lastLogoutTime = -1;
    bool _canLogUserData = false;
    bool isAppLaunched = false;
    Engine::Subscription _quitSubscription;
};

}  // namespace Vorn::AppEvent
