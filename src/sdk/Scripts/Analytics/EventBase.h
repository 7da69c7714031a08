#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "engine/json/Json.h"
#include "engine/outside/AdMediation.h"
#include "sdk/Scripts/Analytics/AdExpired.h"
#include "sdk/Scripts/Analytics/LevelStatus.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/Data/Event_Stepback_Fill.h"

namespace VESTRA::Analytics {

/// One data entry of an event; numbers are written in the invariant culture.
struct Parameter_Event {
    std::string Key;
    std::string Value;

    Parameter_Event(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    Parameter_Event(std::string key, const char* value) : Key(std::move(key)), Value(value ? value : "") {}
    Parameter_Event(std::string key, int value);
    Parameter_Event(std::string key, std::int64_t value);
    Parameter_Event(std::string key, float value);
    Parameter_Event(std::string key, double value);
};

/// A typed value of a caller's extra-data map.
using Value_Event = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;
/// Entries keep the caller's order.
using Map_Extra_Params = std::vector<std::pair<std::string, Value_Event>>;

/// The device an event was built on, read from the device facts on first use.
struct DeviceData {
    std::string DeviceModel;
    std::string OperatingSystem;
    std::string OperatingSystemVersion;
    std::string DeviceLanguage;
    std::string DeviceId;
    std::string Carrier;
    std::string Locale;
    /// "1" or "0".
    std::string IsTablet;

    static DeviceData Read();

    static constexpr auto JsonFields() {
        using D = DeviceData;
        return std::tuple{
            Engine::JsonKey("model", &D::DeviceModel),
            Engine::JsonKey("operating_system", &D::OperatingSystem),
            Engine::JsonKey("operating_system_version", &D::OperatingSystemVersion),
            Engine::JsonKey("language", &D::DeviceLanguage),
            Engine::JsonKey("device_id", &D::DeviceId),
            Engine::JsonKey("carrier", &D::Carrier),
            Engine::JsonKey("locale", &D::Locale),
            Engine::JsonKey("is_tablet", &D::IsTablet),
        };
    }
};

/// The app an event was built in.
struct AppInfo {
    std::string Id;
    std::string AppVersion;
    std::string UnityVersion;
    std::string SdkVersion;
    std::string PKWGameId;

    static AppInfo Read();

    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::JsonKey("id", &AppInfo::Id),
            Engine::JsonKey("app_version", &AppInfo::AppVersion),
            Engine::JsonKey("unity_version", &AppInfo::UnityVersion),
            Engine::JsonKey("sdk_version", &AppInfo::SdkVersion),
            Engine::JsonKey("game_id", &AppInfo::PKWGameId),
        };
    }
};

/// The ad format a native line-item text names: "INTERSTITIAL", "REWARDED_VIDEO", and Banner
/// for "BANNER" or anything else.
Ads::AdUnitType AdUnitTypeOfLineItem(const std::string& adType);

/// One fact the SDK reports about itself: an id, a time, the user, the data entries of its kind and
/// the 17 user properties read from the save record, the analytics component and the device facts.
/// Entries and properties keep their insertion order.
class EventBase {
public:
    virtual ~EventBase() = default;

    std::string Id;
    std::int64_t Time = 0;
    std::string UserId;
    std::int64_t FirstEventTimestamp = 0;
    std::string Platform;
    std::vector<std::pair<std::string, std::string>> EventData;
    std::vector<std::pair<std::string, std::string>> UserProperties;

    virtual std::string EventType() const { return "event_base"; }

    /// Built on first read.
    const DeviceData& Device() const;
    /// Built on first read.
    const AppInfo& App() const;
    /// The event as the collector's JSON would carry it (reads the device and app records).
    Engine::JsonValue ToJson() const;

    /// A key that is present already keeps its place and takes the new value, with a warning
    /// that names the key (never the values: some are identifiers).
    void AppendData(const Parameter_Event& data);
    /// The data value under `key`, or the empty text.
    std::string Data(const std::string& key) const;
    bool HasData(const std::string& key) const;
    /// The user property under `key`, or the empty text.
    std::string UserProperty(const std::string& key) const;

protected:
    EventBase();
    void SetUserProperties();
    void AppendTyped(const Map_Extra_Params& extraParams);

private:
    mutable std::optional<DeviceData> _device;
    mutable std::optional<AppInfo> _app;
};

/// An event whose type name is given or built by its caller.
class Event_Named : public EventBase {
public:
    std::string EventType() const override { return _type; }

protected:
    explicit Event_Named(std::string type) : _type(std::move(type)) {}

private:
    std::string _type;
};

class Event_Session_Start : public EventBase {
public:
    Event_Session_Start(std::int64_t sessionId, int sessionNumber);
    std::string EventType() const override { return "session_start"; }
};

class Event_First_Open : public EventBase {
public:
    explicit Event_First_Open(std::int64_t firstOpenTime);
    std::string EventType() const override { return "first_open"; }
};

class Event_App_Update : public EventBase {
public:
    Event_App_Update(const std::string& from, const std::string& to);
    std::string EventType() const override { return "app_update"; }
};

class Event_Session_Disrupt : public EventBase {
public:
    explicit Event_Session_Disrupt(float timeSpent);
    std::string EventType() const override { return "session_disrupt"; }
};

class Event_Low_Performance : public EventBase {
public:
    Event_Low_Performance(const std::string& level, float fps, int threshold);
    std::string EventType() const override { return "low_performance"; }
};

class Event_In_App_Purchase : public EventBase {
public:
    Event_In_App_Purchase(const std::string& product, const std::string& currency, double price, bool valid);
    std::string EventType() const override { return "iap"; }
};

class Event_Impression : public Event_Named {
public:
    Event_Impression(Ads::AdUnitType type, const std::string& networkName, const std::string& placementId,
                     double revenue, const std::string& creativeId, const std::string& rewardedPlace);
};

class Event_Missed_Opportunity : public EventBase {
public:
    explicit Event_Missed_Opportunity(Ads::AdUnitType type);
    std::string EventType() const override { return "missed_opportunity"; }
};

/// The session counters the ad-load event reads.
struct Counters_Ad_Load {
    int BannerCount = 0;
    int InterCount = 0;
    int RewardedCount = 0;
    int MissedInterCount = 0;
    int MissedRewardedCount = 0;
};

class Event_Ad_Load : public EventBase {
public:
    Event_Ad_Load(Ads::AdUnitType type, double loadTime, const Outside::AdInfo& adInfo, bool isLat,
                  const Counters_Ad_Load& counters);
    std::string EventType() const override { return "ad_load"; }
};

class Event_Generic : public Event_Named {
public:
    explicit Event_Generic(const std::string& type) : Event_Named(type) {}
};

class Params_Generic_Event_With : public Event_Named {
public:
    Params_Generic_Event_With(const std::string& type, const Map_Extra_Params& extraParams);
};

/// A line-item fill or failure of a sampled user.
class Fill_Stepback : public EventBase {
public:
    Fill_Stepback(Ads::AdUnitType type, const Data::Event_Stepback_Fill& fill, bool success);
    std::string EventType() const override { return "line_item_request"; }
};

/// A line item that expired, from the native layer's JSON text.
class Event_Ad_Expired : public EventBase {
public:
    /// Throws Engine::JsonError when the text is not the AdExpired JSON; no event is built then.
    explicit Event_Ad_Expired(const std::string& json);
    explicit Event_Ad_Expired(const AdExpired& expired);
    std::string EventType() const override { return "ad_expired"; }
};

class Event_Cross_Promo_Impression : public EventBase {
public:
    Event_Cross_Promo_Impression(const std::string& gameId, const std::string& gameName, const std::string& creative);
    std::string EventType() const override { return "cross_promo_impression"; }
};

class Event_Cross_Promo_Click : public EventBase {
public:
    Event_Cross_Promo_Click(const std::string& gameId, const std::string& gameName, const std::string& creative);
    std::string EventType() const override { return "cross_promo_click"; }
};

class Event_GDPR_Gave_Consent : public EventBase {
public:
    explicit Event_GDPR_Gave_Consent(bool consent);
    std::string EventType() const override { return "gdpr_gave_consent"; }
};

/// How the rate-us settings stood when the panel showed.
struct Config_Rate_Us_Show {
    int ShowLevel = 0;
    int ShowSession = 0;
    int ShowType = 0;

    /// The SDK settings "rate_us_show_level", "rate_us_show_session" and "rate_us_type", each
    /// read as an integer with its remote override. A non-integer override throws
    /// std::invalid_argument, as every such read does.
    static Config_Rate_Us_Show Read();
};

class Event_Rate_Us_Choice : public EventBase {
public:
    Event_Rate_Us_Choice(int showedSession, int showedLevel, bool choice, const Config_Rate_Us_Show& config);
    std::string EventType() const override { return "rate_us_choice"; }
};

class Event_Rate_Us_Impression : public EventBase {
public:
    /// Reads the settings as Config_Rate_Us_Show::Read does.
    Event_Rate_Us_Impression();
    std::string EventType() const override { return "rate_us_impression"; }
};

class Event_Market : public EventBase {
public:
    Event_Market(const std::string& type, int id, double cost);
    Event_Market(const std::string& type, const std::string& id, double cost);
    std::string EventType() const override { return "market_purchase"; }
};

class Event_Ad_Request : public EventBase {
public:
    explicit Event_Ad_Request(Ads::AdUnitType type);
    std::string EventType() const override { return "ad_request"; }
};

class Engagement_User : public EventBase {
public:
    Engagement_User(double engagementTimeMsec, const std::string& origin);
    std::string EventType() const override { return "engagement"; }
};

/// A level's progress; "play_count" is the save record's games played (0 without a record).
class LevelEvent : public EventBase {
public:
    LevelEvent(int level, int progress, float duration, LevelStatus status, const Map_Extra_Params& extraParams = {});
    LevelEvent(const std::string& level, int progress, float duration, LevelStatus status,
               const Map_Extra_Params& extraParams = {});
    std::string EventType() const override { return "level_event"; }

private:
    void AppendProgress(int progress, float duration, LevelStatus status, const Map_Extra_Params& extraParams);
};

/// The SDK's event sink. This build has no transport for SDK events: every event is dropped.
class GRPC_Analytics {
public:
    void Send(const EventBase& item);

    /// Lets a test see the events that reach the sink; null stops it.
    struct Test {
        static void SetObserver(std::function<void(const EventBase&)> observer);
    };
};

}  // namespace VESTRA::Analytics
