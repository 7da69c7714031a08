/*
 * Builds event maps and sends them to the outside analytics services, and starts those services.
 * App-analytics events go through LogEvent, which sends at once or holds a copy until the
 * dependency check has passed; event-analytics events go straight to their service after the
 * shared properties are refreshed. The ad-revenue reports refill one static map in turn, so a map
 * must be sent or copied before the next report begins. Init_ThinkingAnalytics also starts
 * attribution and ad mediation, because both take the distinct id it obtains.
 */
#include "Project/Scripts/Analytics/AnalyticsController.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <vector>

#include "Builder/BuildInfo.h"
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "Project/Scripts/Utils/Services/Settings_Game_Services.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Tasks.h"
#include "engine/outside/AppAnalytics.h"
#include "engine/outside/Attribution.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/EventAnalytics.h"
#include "engine/outside/Journal.h"
#include "engine/outside/SocialNetwork.h"
#include "engine/reactive/MainThreadDispatcher.h"

namespace Vorn::Analytics {
namespace {

using Outside::PropertyValue;

// The resume subscription of the social SDK; it lives for the process.
Engine::Subscription& ResumeSubscription() {
    // A function-local static is built on first use, so it does not depend on the start-up order
    // of other statics.
    static Engine::Subscription subscription;
    return subscription;
}

std::string MapJson(const AnalyticsController::Map* map) { return map ? map->ToJson() : "null"; }

// The text form the suite's parameters take: numbers and flags as the platform writes them.
std::string ValueText(const PropertyValue& value) {
    // Null becomes an empty text, so the parameter is still sent under its key.
    if (value.IsNull()) return "";
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    if (value.IsInteger()) return std::to_string(value.AsInteger());
    if (value.IsDouble()) return Outside::NumberText(value.AsDouble());
    return value.AsString();
}

// Division drops the part hour toward zero: 330 minutes give 5, and -210 give -3.
int WholeOffsetHours() { return Outside::DeviceFacts::Current().StandardUtcOffsetMinutes / 60; }

std::string AppVersion() { return Outside::DeviceFacts::Current().ApplicationVersion; }

void RefreshSuperProperties() {
    if (auto* manager = AppEvent::Manager_ThinkingAnalytics::instance()) manager->UpdateSuperPropertiesEventTime();
}

}  // namespace

// --- parameter maps

void AnalyticsController::ClearParameters(Map& map) {
    // Starting from a new map keeps keys of the previous report from leaking into the next one.
    map = Map{};
    map.Set("device_id", Outside::DeviceFacts::Current().UniqueIdentifier);
    map.Set("APP_VERSION", AppVersion());
    map.Set("IS_DEBUG", false);
}

void AnalyticsController::AddParameter(Map& map, const std::string& key, PropertyValue value) {
    map.Set(key, std::move(value));
}

std::optional<AnalyticsController::Map> AnalyticsController::CloneParameters(const Map* map) {
    if (!map) return std::nullopt;
    return *map;
}

// --- helpers

KQ::DateTime AnalyticsController::T8() {
    // At a standard offset of 120 minutes this adds 8 - 2 = 6 hours, or 21600 seconds; at 600
    // minutes it takes 2 hours off. Only the standard offset counts, so daylight saving does not
    // move the result.
    return KQ::DateTime::UtcNow().AddSeconds(static_cast<std::int64_t>(8 - WholeOffsetHours()) * 3600);
}

std::string AnalyticsController::DateText(const KQ::DateTime& time) { return time.Format("yyyy-MM-dd HH:mm:ss.fff"); }

std::string AnalyticsController::BuildNumberOrEmpty() {
    // The build number is only one field of larger reports, so a failed read must not stop them.
    try {
        return Builder::BuildInfo::BuildNumber();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Get BuildNumber Faild: ") + e.what());
        return "";
    }
}

double AnalyticsController::FloatValue(float value) {
    // Infinities and NaN have no decimal digits to go through, so they are widened directly.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    (void)ec;
    // to_chars writes no terminating zero, and strtod needs one, hence the string in between.
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

bool AnalyticsController::IsMobilePlatform() {
    const std::string platform = Outside::DeviceFacts::Current().PlatformName;
    return platform == "Android" || platform == "IPhonePlayer";
}

// --- start

void AnalyticsController::Init_Firebase() {
    if (!IsMobilePlatform()) return;
    // The setup runs in the callback, once the check has answered. On any status but Available the
    // flag stays down and LogEvent goes on holding its events.
    Outside::AppAnalytics::CheckAndFixDependencies([](Outside::DependencyStatus status) {
        if (status != Outside::DependencyStatus::Available) {
            Engine::Log::Error("Could not resolve all Firebase dependencies: " + Outside::ToString(status));
            return;
        }
        Outside::AppAnalytics::SetAnalyticsCollectionEnabled(true);
        (void)Outside::AppAnalytics::DefaultAppName();
        const Outside::DeviceInfo device = Outside::DeviceFacts::Current();
        Outside::AppAnalytics::SetUserProperty("LANGUAGE", device.SystemLanguage);
        Outside::AppAnalytics::SetUserProperty("APP_VERSION_CODE", device.ApplicationVersion);
        Outside::AppAnalytics::SetUserProperty("PLATFORM", device.PlatformName);
        // Sent directly, because LogEvent would hold it while the flag is still false. Raising the
        // flag afterwards also puts this event ahead of the held ones, which wait for that flag.
        LogAppEvent_Firebase("login", nullptr);
        isInitialized_Firebase = true;
    });
}

void AnalyticsController::Init_ThinkingAnalytics() {
    const Utils::Settings_Game_Services& settings = Utils::Settings_Game_Services::Current();
    // The service has to be running before its distinct id is read below. That id is then given to
    // attribution and to ad mediation ahead of their own initialization, so all three know the
    // player by the same id from the start.
    Outside::EventAnalytics::Start(settings.EventAnalyticsAppId, settings.EventAnalyticsServerUrl,
                                   Outside::EventAnalyticsMode::Normal);

    const std::string distinctId = Outside::EventAnalytics::GetDistinctId();
    Outside::Attribution::SetCustomUserId(distinctId);
    Outside::Attribution::Initialize();
    Outside::AdMediation::SetUserId(distinctId);
    Outside::AdMediation::SetSdkKey(settings.AdMediationSdkKey);
    Outside::AdMediation::InitializeSdk();

    Engine::Log::Info("[TA] DeviceId: " + Outside::EventAnalytics::GetDeviceId());

    using Outside::AutoTrackEvent;
    Outside::EventAnalytics::EnableAutoTrack(AutoTrackEvent::AppStart | AutoTrackEvent::AppEnd |
                                             AutoTrackEvent::AppInstall);
    Outside::EventAnalytics::EnableAutoTrack(AutoTrackEvent::AppCrash);

    // Calibration needs the network, so it is skipped when there is none; a failure is only
    // logged, and the start goes on with the super properties.
    if (Outside::DeviceFacts::Reachability() != Outside::NetworkReachability::NotReachable) {
        try {
            Outside::EventAnalytics::CalibrateTimeWithNtp(settings.NtpServer);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[TA] Time calibration failed: ") + e.what());
        }
    }
    SetupSuperProperties();
}

void AnalyticsController::SetupSuperProperties() {
    // Starts from the properties already set, so keys not written below survive when the whole map
    // is stored again.
    Map super = Outside::EventAnalytics::GetSuperProperties();
    const Outside::DeviceInfo device = Outside::DeviceFacts::Current();
    super.Set("user_platform", device.PlatformName);
    super.Set("event_time", DateText(KQ::DateTime::UtcNow()));
    super.Set("country", device.Region);
    super.Set("timezone", WholeOffsetHours());
    super.Set("APP_VERSION", device.ApplicationVersion);
    super.Set("BUILD_NUMBER", BuildNumberOrEmpty());
    // Megabytes to gigabytes: 6144 gives 6.
    super.Set("device_ram", device.SystemMemoryMb / 1024);
    super.Set("IS_DEBUG", false);
    Outside::EventAnalytics::SetSuperProperties(super);
}

void AnalyticsController::SetSuperPropertiesFromLogin(const std::string& /*uid*/) {
    Outside::EventAnalytics::SetSuperProperties(Outside::EventAnalytics::GetSuperProperties());
}

void AnalyticsController::Init_Facebook() {
    // Activates for this launch; the subscription below handles later resumes only.
    InitActivateApp();
    // Every resume activates the app again, once the streams run.
    []() -> Engine::Task<> {
        // The pause stream belongs to the dispatcher, so subscribing waits until that is up. The
        // lambda captures nothing, which lets the coroutine run on after the temporary lambda
        // object is gone.
        co_await Engine::Tasks::WaitUntil([] { return Engine::MainThreadDispatcher::IsInitialized(); });
        ResumeSubscription() =
            Engine::MainThreadDispatcher::OnApplicationPauseAsObservable().Subscribe([](const bool& paused) {
                // The stream reports both directions; false means the app came back.
                if (!paused) InitActivateApp();
            });
    }()
                .Forget();
}

void AnalyticsController::InitActivateApp() {
    // Called at start and on each resume, so it must cope with both cases: a ready SDK is only
    // activated, otherwise activation follows from the init callback.
    if (Outside::SocialNetwork::IsInitialized()) {
        Outside::SocialNetwork::ActivateApp();
        return;
    }
    Outside::SocialNetwork::Init([] {
        Engine::Log::Info("FB Initialized");
        // The saved permission is applied before activation. A missing key reads as 0, so tracking
        // stays off until a 1 has been stored.
        Outside::SocialNetwork::SetAdvertiserTrackingEnabled(Engine::Prefs::GetInt(KeyApplePermission, 0) == 1);
        Outside::SocialNetwork::ActivateApp();
    });
}

// --- app analytics

void AnalyticsController::LogEvent(const std::string& name, const Map* map) {
    Engine::Log::Info("[打点] " + name + ", " + MapJson(map));
    // Placed after the log line so that events can be followed on other platforms too, and before
    // the hold so that nothing waits there for a suite that Init_Firebase does not start.
    if (!IsMobilePlatform()) return;
    if (isInitialized_Firebase) {
        LogAppEvent_Firebase(name, map);
        return;
    }
    AsyncLogEvent_Firebase_Clone(name, map).Forget();
}

void AnalyticsController::LogAppEvent_Firebase(const std::string& name, const Map* map) {
    Engine::Log::Info("[打点]Firebase, " + name + ", " + MapJson(map));
    // Checked again because this method is also called without going through LogEvent.
    if (!IsMobilePlatform()) return;
    try {
        // A null map means an event without parameters and takes the overload that has none.
        if (!map) {
            Outside::AppAnalytics::LogEvent(name);
            return;
        }
        std::vector<Outside::AnalyticsParameter> list;
        // Values go out as text here, numbers included; LogAppEvent_Ta_AdValue bypasses this
        // method to keep its revenue a number.
        for (const auto& [key, value] : *map) list.emplace_back(key, ValueText(value));
        Outside::AppAnalytics::LogEvent(name, list);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e.what());
    }
}

Engine::Task<> AnalyticsController::AsyncLogEvent_Firebase_Clone(const std::string& name, const Map* map) {
    // Copied before the first wait: callers refill their shared map right after.
    const std::string held = name;
    // The name needs the same care as the map: the coroutine keeps reference parameters as
    // references, and the caller's string may be gone when it resumes.
    const std::optional<Map> copy = CloneParameters(map);
    // There is no time limit; the copy is held for as long as the flag is down.
    co_await Engine::Tasks::WaitUntil([] { return isInitialized_Firebase; });
    LogAppEvent_Firebase(held, copy ? &*copy : nullptr);
}

// --- event analytics

void AnalyticsController::LogAppEvent_Ta(const std::string& name, const Map& map) {
    // The refresh comes before Track so that the event goes out with the current event time. The
    // super properties are read back only for the log line.
    RefreshSuperProperties();
    const Map super = Outside::EventAnalytics::GetSuperProperties();
    Outside::EventAnalytics::Track(name, map);
    Engine::Log::Info("[打点TA] 事件:" + name + ", 参数:" + map.ToJson() + ", 通用参数:" + super.ToJson());
}

void AnalyticsController::LogAppEvent_Ta_Once(const std::string& name, const Map& map,
                                              const std::string& firstCheckId) {
    RefreshSuperProperties();
    const Map super = Outside::EventAnalytics::GetSuperProperties();
    // The check id travels with the event and identifies what counts as the first time, so it must
    // be the same on every call for the same thing.
    Outside::FirstEvent event{name, map, firstCheckId};
    Outside::EventAnalytics::Track(event);
    Engine::Log::Info("[TA] 首次事件:" + name + ", 参数:" + map.ToJson() + ", 通用参数:" + super.ToJson());
}

void AnalyticsController::LogAppEvent_Ta_UserSet(const Map& map, bool once) {
    if (once) Outside::EventAnalytics::UserSetOnce(map);
    else Outside::EventAnalytics::UserSet(map);
}

void AnalyticsController::LogAppEvent_Ta_UserAdd(const Map& map) { Outside::EventAnalytics::UserAdd(map); }

void AnalyticsController::LogAppEvent_Ta_Login(const std::string& uid, const Map& map, bool isFirstLogin) {
    SetSuperPropertiesFromLogin(uid);
    // The account is set before the events below, so that they are sent under it. "Unknown" stands
    // for a missing id and must not become an account.
    if (uid != "Unknown") Outside::EventAnalytics::Login(uid);
    if (isFirstLogin) {
        LogAppEvent_Ta("register", map);
        // Read once, so the register time and the first login time are identical.
        const std::string t8 = DateText(T8());
        LogAppEvent_Ta_UserSet({{"device_id", Outside::EventAnalytics::GetDeviceId()},
                                {"channel", ""},
                                {"region", Outside::DeviceFacts::Current().Region},
                                {"register_time", t8},
                                {"first_login_time", t8}},
                               true);
    }
    LogAppEvent_Ta_UserSet({{"IS_DEBUG", false}}, false);
    LogAppEvent_Ta("login", map);
    // Refills the shared Parameters. A caller may have passed that very map, so both events that
    // use it are sent before this call.
    LogDeviceActiviate();
    // Adds one to the stored total, so it must run once per login.
    LogAppEvent_Ta_UserAdd({{"total_login", 1}});
    LogAppEvent_Ta_UserSet(
        {{"app_version", AppVersion()}, {"build_number", BuildNumberOrEmpty()}, {"last_login_time", DateText(T8())}},
        false);
}

void AnalyticsController::LogAppEvent_Ta_FirstLaunch() {
    const std::string deviceId = Outside::DeviceFacts::Current().UniqueIdentifier;
    // The device id is part of the check id, which makes the event unique per device and not per
    // game.
    LogAppEvent_Ta_Once("first_launch", {{"device_id", deviceId}}, "firstLaunch_" + deviceId);
}

void AnalyticsController::LogDeviceActiviate() {
    ClearParameters(Parameters);
    const std::string checkId = "deviceActiviate_" + Outside::EventAnalytics::GetDeviceId();
    // Plain UTC, unlike the login and register times, which go through T8.
    AddParameter(Parameters, "device_activate_time", DateText(KQ::DateTime::UtcNow()));
    AddParameter(Parameters, "first_check_id", checkId);
    LogAppEvent_Ta_Once("device_activiate", Parameters, checkId);
}

// --- ad revenue

void AnalyticsController::LogEvent_AdValue(const Outside::AdInfo& impression, const std::string& adNetwork) {
    // The map may still hold the previous report, whichever of the revenue methods wrote it.
    ClearParameters(parameters);
    AddParameter(parameters, "ad_platform", "applovin");
    AddParameter(parameters, "ad_source", impression.NetworkName);
    AddParameter(parameters, "ad_format", impression.AdFormat);
    AddParameter(parameters, "ad_unit_name", impression.AdUnitIdentifier);
    AddParameter(parameters, "value", impression.Revenue);
    AddParameter(parameters, "currency", "USD");
    AddParameter(parameters, "precisionType", impression.RevenuePrecision);
    AddParameter(parameters, "adNetwork", adNetwork);
    // If the suite is not ready, LogEvent copies the map before it returns, so the next report can
    // refill it.
    LogEvent("Ad_Impression_Revenue", &parameters);
}

void AnalyticsController::LogEvent_tROAS(const Outside::AdInfo& impression) {
    // Small revenues are saved up across impressions and sessions until they reach a cent. With
    // 0.006 saved, an impression of 0.005 makes 0.011, which is sent and leaves 0; with 0.002
    // saved, an impression of 0.003 makes 0.005, which is only stored.
    float sum = static_cast<float>(impression.Revenue + Engine::Prefs::GetFloat(KeyTroasCache, 0.0f));
    if (static_cast<double>(sum) >= 0.01) {
        ClearParameters(parameters);
        // Sends the short decimal, such as 0.011, without the digits a plain widening of the float
        // would add.
        AddParameter(parameters, "value", FloatValue(sum));
        AddParameter(parameters, "currency", "USD");
        LogEvent("Total_Ads_Revenue_001", &parameters);
        sum = 0.0f;
    }
    // Stores either the zero after a send or the grown sum, so revenue already reported is not
    // counted again.
    Engine::Prefs::SetFloat(KeyTroasCache, sum);
    // A running total of its own, which the send above does not set back.
    Engine::Prefs::SetFloat(KeyAdCashEarnings,
                            static_cast<float>(impression.Revenue + Engine::Prefs::GetFloat(KeyAdCashEarnings, 0.0f)));
}

void AnalyticsController::LogAppEvent_Ta_AdValue(const Outside::AdInfo& impression, const std::string& adUnitId) {
    try {
        ClearParameters(parameters);
        // Micros, as the name says: the dollar amount times one million.
        AddParameter(parameters, "value_micros", static_cast<std::int64_t>(std::llround(impression.Revenue * 1e6)));
        AddParameter(parameters, "currency_code", "USD");
        AddParameter(parameters, "precision", impression.RevenuePrecision);
        AddParameter(parameters, "ad_unit_id", adUnitId);
        LogAppEvent_Ta("admob_ad_revenue", parameters);

        // Zero and negative amounts are kept from attribution, while the other reports still carry
        // them.
        if (impression.Revenue > 0) Outside::Attribution::AdRevenue({"Applovin", "USD", impression.Revenue});

        // Keeps the revenue as a number, and is built apart from the shared map because its keys
        // differ from the event above.
        const Map typed{{"ad_platform", "AppLovin"},
                        {"ad_source", impression.NetworkName},
                        {"ad_unit_name", impression.AdUnitIdentifier},
                        {"ad_format", impression.AdFormat},
                        {"value", impression.Revenue},
                        {"currency", "USD"}};
        Engine::Log::Info("[打点]Firebase, ad_impression, " + typed.ToJson());
        // Sent directly, without waiting for isInitialized_Firebase.
        if (IsMobilePlatform()) {
            Outside::AppAnalytics::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                              {"ad_source", impression.NetworkName},
                                                              {"ad_unit_name", impression.AdUnitIdentifier},
                                                              {"ad_format", impression.AdFormat},
                                                              {"value", impression.Revenue},
                                                              {"currency", "USD"}});
        }
    } catch (const std::exception& e) {
        // The failure may have left the map half filled, so it is emptied before it carries the
        // error text.
        ClearParameters(parameters);
        AddParameter(parameters, "result", e.what());
        LogAppEvent_Ta("track_ad_revenue_failed", parameters);
    }
}

void AnalyticsController::Reset() {
    Parameters = Map{};
    parameters = Map{};
    isInitialized_Firebase = false;
    // Ends the activation on resume. The saved revenue sums are not touched by any of this.
    ResumeSubscription().Reset();
}

}  // namespace Vorn::Analytics
