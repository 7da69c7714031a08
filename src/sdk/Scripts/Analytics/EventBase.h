#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/outside/AdMediation.h"
#include "sdk/Scripts/Core/VESTRA.h"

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

    /// Throws std::invalid_argument when the key is present already.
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
