#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/outside/AdMediation.h"
#include "sdk/Scripts/Analytics/Counter_Session.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Analytics/Indicator_Low_Performance.h"
#include "sdk/Scripts/Core/Bridge_Game_Event_Log.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"

namespace VESTRA::Analytics {

/// The SDK's analytics component: one scene object for the process. It keeps the SDK's session
/// bookkeeping (number and id in the game's save record, split after 1800 foreground seconds),
/// builds one SDK event for everything the SDK reports and hands it to the sink, which drops it;
/// it forwards every paid impression to the game's event log, receives the push token and the
/// installation id, decides the sampling flags and counts missed ad opportunities per session.
/// Created on first use of Instance(). Main thread only.
class Analytics_VESTRA : public Core::Mono_Auto_Singleton<Analytics_VESTRA> {
public:
    /// Handed to the app analytics as its session time-out.
    static constexpr int TimeoutDurationInSeconds = 300;
    /// Seconds of game time between two session checks.
    static constexpr double kRoutineIntervalSeconds = 5.0;

    Analytics_VESTRA();

    // flags and per-session counters
    bool IsLAT = false;
    bool LineItemSamplingUser = false;
    bool StepbackSamplingUser = false;
    bool IsFirstSession = false;
    int SessionBannerCount = 0;
    int SessionInterCount = 0;
    int SessionRewardedCount = 0;
    int SessionMissedInterCount = 0;
    int SessionMissedRewardedCount = 0;
    int SessionCompletedLevelCount = 0;
    int SessionCurrentFailedLevelCount = 0;
    /// Unix ms (UTC) of the last pause; 0 until the first.
    std::int64_t LastAppWentIntoBackgroundTime = 0;

    /// The game's event log, made with this component and kept for the process; screens and the
    /// ad wrappers write to it.
    Core::Bridge_Game_Event_Log& Handler_Firebase_Analytics() { return *_handlerFirebaseAnalytics; }

    /// The game's save record (loaded on first access).
    Core::Bridge_Game_Record& UserData();

    // identity and session
    void InitPushNotifications();
    std::string GetFirebaseFcmToken() const { return _fcmToken.value_or(""); }
    std::string GetFirebaseInstanceID() const { return _instanceId.value_or(""); }
    std::int64_t GetSessionId() const { return _sessionId; }
    void SetSessionId(std::int64_t session) { _sessionId = session; }
    /// Session number + 1, then the record is saved.
    void IncreaseSessionNumber();
    void SetAdvertisingIdentifier(const std::string& id);
    Counter_Session& SessionCounter() { return _sessionCounter; }
    Indicator_Low_Performance& LowPerformanceIndicator() { return _lowPerfTicker; }

    // ad bookkeeping
    void OnImpressionRequested(Ads::AdUnitType type);
    void OnAdLoad(Ads::AdUnitType type);

    // events
    void LogEvent_Session_Disrupt(float time);
    void LogEvent_Low_Performance(const std::string& level, float fps, int threshold);
    void LogInAppPurchase(const std::string& productName, const std::string& currency, double price, bool validated);
    void LogRealtimeRevenue(double revenue);
    void LogMissedOpportunity(Ads::AdUnitType type);
    void LogEvent_Generic(const std::string& key);
    /// "gdpr_gave_consent" with the player's answer.
    void LogEvent_GDPR_Gave_Consent(bool consent) { Send(Event_GDPR_Gave_Consent(consent)); }
    void LogParams_Generic_Event_With(const std::string& key, const Map_Extra_Params& extraParams);
    void LogImpression(Ads::AdUnitType type, const std::string& networkName, const std::string& placementId,
                       double revenue, const std::string& creativeId, const std::string& adUnitId,
                       const std::string& adFormat, const std::string& rewardedPlace);
    void LogAdStatistics(Ads::AdUnitType type, double time, const Outside::AdInfo& adInfo);
    /// A "line_item_request" event, only for a line-item or stepback sampling user.
    void LogLineItemEvent(const Data::Event_Stepback_Fill& fill, bool success);
    void LogEvent_Ad_Expired(const Event_Ad_Expired& e) { Send(e); }
    void LogCrossPromoImpression(const std::string& gameId, const std::string& gameName, const std::string& creative);
    void LogCrossPromoClick(const std::string& gameId, const std::string& gameName, const std::string& creative);
    /// Reads the rate-us settings (Config_Rate_Us_Show::Read) for the event.
    void LogRateUsChoice(int session, int level, bool choice);
    void onAppOpenAttribution(const std::string&) {}
    void onAppOpenAttributionFailure(const std::string&) {}

    // lifecycle messages
    void ApplicationWillEnterForeground();
    void OnApplicationResign();

    /// The conversion-value tracker hears of every session split found by the routine.
    static void TellConversionTrackerOfSessionChange();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Init();
    void GameConfigFetched();
    void HandleApplicationOnBackground(bool pause);
    void OnFirebaseTokenReceived(const std::string& token);
    void AdRevenuePaidEvent(const std::string& adUnitId, const Outside::AdInfo& adInfo, const std::string& adType);
    void Send(const EventBase& item) { AnalyticsServer.Send(item); }
    Engine::Routine SessionRoutine();

    GRPC_Analytics AnalyticsServer;
    std::unique_ptr<Core::Bridge_Game_Event_Log> _handlerFirebaseAnalytics;
    std::int64_t _sessionId = 0;
    Counter_Session _sessionCounter;
    Indicator_Low_Performance _lowPerfTicker;
    std::int64_t _lastTimeSpentInBackground = 0;
    std::string _countryCode;
    bool _didInit = false;
    /// The ad SDK reports ready once per start and is started twice; its revenue is heard once.
    bool _revenueSubscribed = false;
    std::optional<std::string> _fcmToken;
    std::optional<std::string> _instanceId;
    /// The save owner's record, taken at creation.
    Core::Bridge_Game_Record* saveManager = nullptr;

    Engine::Subscription _configFetched;
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace VESTRA::Analytics
