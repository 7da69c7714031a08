/*
 * Connects app start, pause and resume, ad callbacks and fetched settings to one analytics
 * component. Awake takes a session id and runs Init, which sends the opening events and waits for
 * the ad SDK; a routine then checks the session at a fixed interval. Pause and resume feed
 * background time into the session counter, which calls back here to raise the session number and
 * replace the id. Reported happenings become event objects passed to Send, while paid impressions
 * bypass Send and go to the game's event log. Until Init has finished, pause and resume messages
 * are ignored.
 */
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"

#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/AppAnalytics.h"
#include "engine/outside/Installations.h"
#include "engine/outside/PushMessaging.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"
#include "sdk/Scripts/Internal/Utils/Util_Device_Data.h"

namespace VESTRA::Analytics {

namespace {

using Internal::Utils::Constants;

Core::Log& Logger() { return Core::Log::Instance(); }
Internal::Storage_Unity& Storage() { return Internal::Storage_Unity::Instance(); }
Internal::Config_VESTRA_Game& Config() { return Internal::Config_VESTRA_Game::Instance(); }

}  // namespace

// Made in the constructor, ahead of Awake, because Handler_Firebase_Analytics() and
// AdRevenuePaidEvent dereference the pointer without testing it.
Analytics_VESTRA::Analytics_VESTRA() : _handlerFirebaseAnalytics(Core::Bridge_Game_Event_Log::Make()) {}

Core::Bridge_Game_Record& Analytics_VESTRA::UserData() { return Core::Bridge_Game_Record::Required(); }

void Analytics_VESTRA::TellConversionTrackerOfSessionChange() {
    Internal::Tracker_Conversion_Value::Instance().OnSessionChange();
}

// creation

void Analytics_VESTRA::Awake() {
    Mono_Auto_Singleton<Analytics_VESTRA>::Awake();
    // A duplicate component stops here. It gets no session id, subscriptions or routine, and since
    // its _didInit stays false its pause messages do nothing.
    if (ExistingInstance() != this) return;
    GetSceneObject().DontDestroyOnLoad();
    // Must come before Init, whose session start event carries this id.
    _sessionId = _sessionCounter.GetNewSession();
    _configFetched = Config().GameConfigFetched.Subscribe([this] { GameConfigFetched(); });
    // Decided before Init, which branches on it: a first session sends the first-open event, a
    // later one raises the session number.
    IsFirstSession = !Engine::Prefs::HasKey(Constants::AnalyticsData);
    saveManager = Core::Bridge_Game_Record::Current();
    Init();
    Internal::Tracker_Conversion_Value::Instance().Init();
    StartRoutine(SessionRoutine());
}

void Analytics_VESTRA::Init() {
    const std::string currentVersion = Internal::Utils::Util_Device_Data::AppVersion();
    // On a fresh install no version is stored, so no update event goes out. With "1.2" stored and
    // "1.3" running, one event carries both texts.
    if (Storage().HasKey(Constants::AppVersion)) {
        const std::string stored = Storage().GetString(Constants::AppVersion);
        if (stored != currentVersion) Send(Event_App_Update(stored, currentVersion));
    }
    // Written only after the comparison, since storing it earlier would make both versions equal
    // and hide the update. From here on the next start compares against this version.
    Storage().SetString(Constants::AppVersion, currentVersion);

    auto& user = UserData();
    Logger().Info("Initializing Analytics. IsFirstSession: " + std::string(IsFirstSession ? "True" : "False") +
                      " Sessions: " + std::to_string(user.AmountSession()),
                  "Init");
    // The first session keeps the number the record already has. Later starts raise it here, so a
    // stored 4 becomes 5.
    if (IsFirstSession) {
        Send(Event_First_Open(user.FirstTouchTimestamp()));
    } else {
        IncreaseSessionNumber();
    }
    // The number is read again after the branch above, so the event carries the raised value and
    // not the one logged earlier.
    Send(Event_Session_Start(_sessionId, UserData().AmountSession()));
    Logger().Info("User ID: " + UserData().UserId(), "Init");
    // Opens the pause and resume handlers, which return early until now. The opening events are
    // therefore sent before any background report.
    _didInit = true;

    // The callback can run long after this method has returned, so it holds a handle and does
    // nothing when the component is gone.
    const auto id = Outside::AdMediation::OnSdkInitialized().Add(
        [handle = Engine::Handle<Analytics_VESTRA>(this)](const Outside::AdSdkConfiguration& config) {
            auto* self = handle.Get();
            if (!self) return;
            self->_countryCode = config.CountryCode;
            // The country code is refreshed at each ready report, but the flag lets only the first
            // one attach the revenue handlers. Attached twice, each paid impression would be
            // logged twice.
            if (std::exchange(self->_revenueSubscribed, true)) return;
            // Attaches one revenue handler per ad format and queues its removal. The remover keeps
            // a reference to the signal itself, so the signal has to outlive this component. The
            // ad type is a plain pointer, which is fine for the string literals passed below.
            auto wire = [self, handle](auto& signal, const char* adType) {
                const auto slot = signal.Add([handle, adType](const std::string& unit, const Outside::AdInfo& info) {
                    if (auto* s = handle.Get()) s->AdRevenuePaidEvent(unit, info, adType);
                });
                self->_unsubscribe.push_back([&signal, slot] { signal.Remove(slot); });
            };
            wire(Outside::AdMediation::BannerCallbacks().OnAdRevenuePaid, "banner");
            wire(Outside::AdMediation::InterstitialCallbacks().OnAdRevenuePaid, "interstitial");
            wire(Outside::AdMediation::RewardedCallbacks().OnAdRevenuePaid, "rewarded");
        });
    _unsubscribe.push_back([id] { Outside::AdMediation::OnSdkInitialized().Remove(id); });
}

// Runs every queued remover, then empties the list so that a second call would remove nothing
// twice.
void Analytics_VESTRA::OnDestroy() {
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
    _unsubscribe.clear();
}

void Analytics_VESTRA::AdRevenuePaidEvent(const std::string& adUnitId, const Outside::AdInfo& adInfo,
                                          const std::string& adType) {
    // The country code is already stored when this runs, because the handlers that lead here are
    // attached after it is set in the ready callback.
    _handlerFirebaseAnalytics->LogRevenuePurchaseEvent(adUnitId, "USD", adInfo.NetworkName, adInfo.Revenue,
                                                       _countryCode, adType);
}

// Waits before its first check, so nothing is checked during start-up. The loop has no exit of its
// own; a session split found here can come up to one interval after the limit was reached.
Engine::Routine Analytics_VESTRA::SessionRoutine() {
    co_await Engine::WaitForSeconds{kRoutineIntervalSeconds};
    while (true) {
        _sessionCounter.Check();
        _lowPerfTicker.Tick();
        co_await Engine::WaitForSeconds{kRoutineIntervalSeconds};
    }
}

// session

void Analytics_VESTRA::IncreaseSessionNumber() {
    auto& user = UserData();
    // The addition saturates, so a number at the int maximum stays there instead of overflowing.
    // Saving at once keeps the new number if the process is killed later.
    user.SetAmountSession(Engine::Numbers::SaturatingAdd(user.AmountSession(), 1));
    user.SaveUserData();
}

void Analytics_VESTRA::OnApplicationPause(bool paused) {
    Engine::Log::Info("OnApplicationPause 111");
    if (!_didInit) return;
    Engine::Log::Info("OnApplicationPause 222");
    HandleApplicationOnBackground(paused);
    // Runs after the background time was added. Say the last report was at 1000 s and the app was
    // away for 3600 s, with the unscaled clock now at 4600: foreground time is still 1000, so
    // nothing splits. Checked first, 3600 s would seem played and the session would split. On a
    // pause the report has just been sent, so this finds almost no elapsed time.
    _sessionCounter.Check();
}

void Analytics_VESTRA::HandleApplicationOnBackground(bool pause) {
    Engine::Log::Info("HandleApplicationOnBackground 111");
    if (!_didInit) return;
    Engine::Log::Info("HandleApplicationOnBackground 222");
    // Wall-clock time, so a clock changed while the app was away changes the measured period too.
    const std::int64_t now = Core::Clock_Utc::NowUnixMs();
    if (pause) {
        LastAppWentIntoBackgroundTime = now;
        _sessionCounter.OnApplicationResignOrPause();
        return;
    }
    // Zero means no pause was seen yet. Without this test a lone foreground message would count
    // the whole time since 1970 as background.
    if (LastAppWentIntoBackgroundTime < 1) return;
    _lastTimeSpentInBackground = now - LastAppWentIntoBackgroundTime;
    // Integer division drops the fraction: 2999 ms counts as 2 s, and the remaining 999 ms stay in
    // the foreground time.
    const std::int64_t seconds = _lastTimeSpentInBackground / 1000;
    Logger().Debug("Time spent in background: " + std::to_string(seconds) + " seconds",
                   "HandleApplicationOnBackground");
    _sessionCounter.SetTimeSpentInBackground(seconds);
}

// Takes the same path as a resume but runs no session check itself; the routine's next pass does
// that.
void Analytics_VESTRA::ApplicationWillEnterForeground() {
    Engine::Log::Info("ApplicationWillEnterForeground");
    HandleApplicationOnBackground(false);
}

void Analytics_VESTRA::OnApplicationResign() {
    if (!_didInit) return;
    Engine::Log::Info("OnApplicationResign");
    HandleApplicationOnBackground(true);
}

// identity

void Analytics_VESTRA::SetAdvertisingIdentifier(const std::string& id) {
    // Raises the flag on a match only; a different id leaves it as it was. LogAdStatistics later
    // puts the flag into its event.
    if (id == Core::VESTRA::ZeroAdvertisingId) IsLAT = true;
    // The id itself stays out of the log.
    Logger().Debug(
        std::string("Set IDFA to ") + (id.empty() ? "(empty)" : "(hidden)") + " IsLAT: " + (IsLAT ? "True" : "False"),
        "SetAdvertisingIdentifier");
    // The record may not exist yet, in which case the id is not kept anywhere by this method.
    if (auto* record = Core::Bridge_Game_Record::Current()) {
        record->SetAdvertisingIdentifier(id);
        record->SaveUserData();
    }
}

void Analytics_VESTRA::InitPushNotifications() {
    // The stored token serves GetFirebaseFcmToken() until a new one arrives. It is loaded even
    // when push notifications are switched off.
    _fcmToken = Storage().GetString(Constants::FCMToken, "");
    if (Data::Settings::Instance().UsePushNotifications) {
        const auto token = Outside::PushMessaging::TokenReceived().Add(
            [handle = Engine::Handle<Analytics_VESTRA>(this)](const std::string& t) {
                if (auto* self = handle.Get()) self->OnFirebaseTokenReceived(t);
            });
        const auto message = Outside::PushMessaging::MessageReceived().Add([](const Outside::PushMessage&) {});
        // Both slots are removed together in OnDestroy, so they are captured by value here.
        _unsubscribe.push_back([token, message] {
            Outside::PushMessaging::TokenReceived().Remove(token);
            Outside::PushMessaging::MessageReceived().Remove(message);
        });
    }
    // Requested whatever the push setting is. The answer may come after the component is gone,
    // hence the handle, and the id itself is kept out of the log.
    Outside::Installations::GetId([handle = Engine::Handle<Analytics_VESTRA>(this)](const std::string& id) {
        auto* self = handle.Get();
        if (!self) return;
        self->_instanceId = id;
        Logger().Debug(std::string("Firebase Instance ID: ") + (id.empty() ? "(empty)" : "(received)"),
                       "InitPushNotifications");
    });
    Outside::AppAnalytics::SetSessionTimeoutDuration(TimeoutDurationInSeconds);
}

// Replaces the token in memory and in storage, then reports it, so the next start begins with the
// latest one.
void Analytics_VESTRA::OnFirebaseTokenReceived(const std::string& token) {
    _fcmToken = token;
    Storage().SetString(Constants::FCMToken, token);
    LogParams_Generic_Event_With("fcm_token_received", Map_Extra_Params{{"token", Value_Event(token)}});
}

void Analytics_VESTRA::GameConfigFetched() {
    // The stored mark expires by session number. With a reset value of 10, session 9 still turns
    // the flag on, while session 10 deletes the mark and leaves the flag untouched.
    if (Storage().HasKey(Constants::WasStepbackSamplingUser) &&
        UserData().AmountSession() >= Config().GetIntValue("stepback_sampling_reset_in_sessions")) {
        Storage().Delete(Constants::WasStepbackSamplingUser);
    } else if (Storage().HasKey(Constants::WasStepbackSamplingUser)) {
        StepbackSamplingUser = true;
    }
    const int percentage = Config().GetIntValue("line_item_sampling_percentage");
    std::mt19937 generator{std::random_device{}()};
    // Draws 0 to 99, so a percentage of 5 selects on 0 to 4, 0 selects nobody and 100 selects
    // everybody. A failed draw does not clear a flag set by an earlier fetch.
    if (std::uniform_int_distribution<int>(0, 99)(generator) < percentage) {
        LineItemSamplingUser = true;
        Logger().Debug("CONGRATS! You have been selected as a line item sampling user", "GameConfigFetched");
    }
}

// ad bookkeeping

void Analytics_VESTRA::OnImpressionRequested(Ads::AdUnitType type) {
    auto& ads = Core::VESTRAAds::Instance();
    if (type == Ads::AdUnitType::Rewarded && !ads.IsRewardedLoaded(false)) ++SessionMissedRewardedCount;
    if (type == Ads::AdUnitType::Interstitial && !ads.IsInterstitialAvailable()) ++SessionMissedInterCount;
}

void Analytics_VESTRA::OnAdLoad(Ads::AdUnitType type) {
    if (type == Ads::AdUnitType::Rewarded) SessionMissedRewardedCount = 0;
    if (type == Ads::AdUnitType::Interstitial) SessionMissedInterCount = 0;
}

// events

void Analytics_VESTRA::LogEvent_Session_Disrupt(float time) { Send(Event_Session_Disrupt(time)); }

void Analytics_VESTRA::LogEvent_Low_Performance(const std::string& level, float fps, int threshold) {
    Send(Event_Low_Performance(level, fps, threshold));
}

void Analytics_VESTRA::LogInAppPurchase(const std::string& productName, const std::string& currency, double price,
                                        bool validated) {
    Send(Event_In_App_Purchase(productName, currency, price, validated));
}

void Analytics_VESTRA::LogRealtimeRevenue(double revenue) {
    Logger().Debug("realtime_revenue: " + Internal::Utils::InvariantText(revenue), "LogRealtimeRevenue");
}

void Analytics_VESTRA::LogMissedOpportunity(Ads::AdUnitType type) { Send(Event_Missed_Opportunity(type)); }

void Analytics_VESTRA::LogEvent_Generic(const std::string& key) { Send(Event_Generic(key)); }

void Analytics_VESTRA::LogParams_Generic_Event_With(const std::string& key, const Map_Extra_Params& extraParams) {
    Send(Params_Generic_Event_With(key, extraParams));
}

void Analytics_VESTRA::LogImpression(Ads::AdUnitType type, const std::string& networkName,
                                     const std::string& placementId, double revenue, const std::string& creativeId,
                                     const std::string& /*adUnitId*/, const std::string& /*adFormat*/,
                                     const std::string& rewardedPlace) {
    Send(Event_Impression(type, networkName, placementId, revenue, creativeId, rewardedPlace));
}

void Analytics_VESTRA::LogAdStatistics(Ads::AdUnitType type, double time, const Outside::AdInfo& adInfo) {
    // The counters are copied before OnAdLoad clears the missed count for this type. After 3
    // missed interstitials the load event carries 3 and the counter then restarts at 0; the other
    // order would report 0.
    const Counters_Ad_Load counters{SessionBannerCount, SessionInterCount, SessionRewardedCount,
                                    SessionMissedInterCount, SessionMissedRewardedCount};
    Send(Event_Ad_Load(type, time, adInfo, IsLAT, counters));
    OnAdLoad(type);
}

void Analytics_VESTRA::LogLineItemEvent(const Data::Event_Stepback_Fill& fill, bool success) {
    // Either flag is enough. Both are set in GameConfigFetched, so before the settings arrive
    // these events are normally dropped.
    if (!LineItemSamplingUser && !StepbackSamplingUser) return;
    Send(Fill_Stepback(AdUnitTypeOfLineItem(fill.AdType), fill, success));
}

void Analytics_VESTRA::LogCrossPromoImpression(const std::string& gameId, const std::string& gameName,
                                               const std::string& creative) {
    Send(Event_Cross_Promo_Impression(gameId, gameName, creative));
}

void Analytics_VESTRA::LogCrossPromoClick(const std::string& gameId, const std::string& gameName,
                                          const std::string& creative) {
    Send(Event_Cross_Promo_Click(gameId, gameName, creative));
}

void Analytics_VESTRA::LogRateUsChoice(int session, int level, bool choice) {
    Send(Event_Rate_Us_Choice(session, level, choice, Config_Rate_Us_Show::Read()));
}

}  // namespace VESTRA::Analytics
