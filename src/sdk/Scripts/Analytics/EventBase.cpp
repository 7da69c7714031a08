/*
 * Builds analytics events as ordered lists of text pairs and passes them to an optional observer.
 * Constructing an event first stamps its id, time and platform and snapshots the user's
 * properties; the derived constructor then appends the entries of its kind, so the event is
 * complete when construction ends. Appending goes through one routine that keeps keys unique.
 * Device and app records are left out of construction and read on first request, which includes
 * turning the event into JSON. The observer is process-wide state, shared by all sink objects.
 */
#include "sdk/Scripts/Analytics/EventBase.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/outside/DeviceFacts.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Analytics/Parameters_Static_Event.h"
#include "sdk/Scripts/Analytics/Parameters_Static_Game_Event.h"
#include "sdk/Scripts/Analytics/Parameters_Static_Network_Event.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"
#include "sdk/Scripts/Internal/Utils/Util_Device_Data.h"
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"
#include "sdk/Scripts/Internal/Utils/Utils_String.h"

namespace VESTRA::Analytics {

namespace {

using Internal::Utils::InvariantText;

// Draws 32 random hex digits and puts a dash before digits 8, 12, 16 and 20, giving the 8-4-4-4-12
// layout of 36 characters. The generator is seeded once and then shared by later calls, so ids
// continue one random sequence.
std::string NewGuidText() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        unsigned n = nibble(generator);
        if (i == 12) n = 4;            // version 4
        // Keeps the two low random bits and forces the top two to 10, so the digit is 8, 9, a or
        // b; a drawn 13 becomes 8 | 1 = 9.
        if (i == 16) n = 8 | (n & 3);  // variant 10xx
        text += kHex[n];
    }
    return text;
}

std::string AdTypeText(Ads::AdUnitType type) {
    return Internal::Utils::Utils_String::GetAdType(static_cast<int>(type));
}

// The SDK's own yes/no entries use "1" and "0"; booleans in a caller's extra data are written
// differently, see AppendTyped.
const char* Flag(bool value) { return value ? "1" : "0"; }

AdExpired ReadExpired(const std::string& json) {
    Engine::JsonReadOptions options;
    options.isNullIgnored = true;
    return Engine::Json::Deserialize<AdExpired>(json, options);
}

// Holds the one observer slot. It is returned by reference so that SetObserver replaces the same
// object Send reads, and being a local static it exists from the first call, whatever the order of
// static initialization.
std::function<void(const EventBase&)>& Observer() {
    static std::function<void(const EventBase&)> observer;
    return observer;
}

}  // namespace

Parameter_Event::Parameter_Event(std::string key, int value) : Key(std::move(key)), Value(std::to_string(value)) {}
Parameter_Event::Parameter_Event(std::string key, std::int64_t value)
    : Key(std::move(key)), Value(std::to_string(value)) {}
// Floating-point values avoid std::to_string, which would follow the C locale's decimal separator
// and always print six decimals.
Parameter_Event::Parameter_Event(std::string key, float value) : Key(std::move(key)), Value(InvariantText(value)) {}
Parameter_Event::Parameter_Event(std::string key, double value) : Key(std::move(key)), Value(InvariantText(value)) {}

// Runs before any derived constructor body, so the user properties describe the moment before the
// event's own entries are appended. They are not refreshed afterwards unless SetUserProperties is
// called again.
EventBase::EventBase() {
    Id = NewGuidText();
    Time = Core::Clock_Utc::NowUnixMs();
    Platform = Internal::Utils::Util_Device_Data::Platform();
    SetUserProperties();
}

// Takes the user's identity and properties from the current save record. Without a record it
// returns early: a new event then has an empty UserId, a FirstEventTimestamp of 0 and no user
// properties at all, not even the device ones.
void EventBase::SetUserProperties() {
    auto* record = Core::Bridge_Game_Record::Current();
    if (!record) return;
    auto& user = *record;
    FirstEventTimestamp = user.FirstTouchTimestamp();
    UserId = user.UserId();
    // The entries below are added without a duplicate check and UserProperty returns the first
    // match, so on a repeated call old values would hide the new ones if the list were not
    // emptied.
    UserProperties.clear();

    // May be null, so events can be built before the analytics component exists; session_id is
    // then "0" and both Firebase entries are empty.
    auto* analytics = Analytics_VESTRA::ExistingInstance();
    const std::string advertisingId = user.AdvertisingIdentifier().value_or("");
    const auto facts = Outside::DeviceFacts::Current();
    auto add = [this](const char* key, std::string value) { UserProperties.emplace_back(key, std::move(value)); };
    add("session_id", std::to_string(analytics ? analytics->GetSessionId() : 0));
    add("session_number", std::to_string(user.AmountSession()));
    add("advertising_id", advertisingId);
    // The flag is derived by comparing the identifier with the SDK's constant, not read from a
    // separate setting.
    add("is_lat", Flag(advertisingId == Core::VESTRA::ZeroAdvertisingId));
    // Converts minutes to seconds, widening to 64 bits before multiplying. An offset of 330
    // minutes is written as "19800", and -300 as "-18000".
    add("timezone_offset", std::to_string(static_cast<std::int64_t>(facts.StandardUtcOffsetMinutes) * 60));
    add("free_diskspace", InvariantText(Internal::Utils::Utils_Device::GetFreeDiskspace()));
    add("total_diskspace", InvariantText(Internal::Utils::Utils_Device::GetTotalDiskspace()));
    add("push_notifications_status", Flag(Internal::Utils::Utils_Device::HasUserAllowedPushNotifications()));
    // This entry, wifi_state and avg_fps copy static values as they stand now; later changes to
    // those statics do not reach this event.
    add("connection_state", Flag(Parameters_Static_Network_Event::IsConnectedToInternet));
    add("wifi_state", Flag(Parameters_Static_Network_Event::IsConnectedViaWifi));
    add("processor_frequency", std::to_string(Parameters_Static_Event::ProcessorFrequency()));
    add("processor_count", std::to_string(Parameters_Static_Event::ProcessorCount()));
    add("processor_type", Parameters_Static_Event::ProcessorType());
    add("avg_fps", InvariantText(Parameters_Static_Game_Event::AvgFps));
    // Written as the enum's number, so renumbering the enum would change the reported values.
    add("att_status",
        std::to_string(static_cast<int>(Internal::Utils::Utils_Device::GetAuthorizationTrackingStatus())));
    add("fcm_token", analytics ? analytics->GetFirebaseFcmToken() : "");
    add("firebase_instance_id", analytics ? analytics->GetFirebaseInstanceID() : "");
}

// Gathers the device fields from three sources. A carrier or locale that is not available becomes
// empty text, so every field of the record is plain text.
DeviceData DeviceData::Read() {
    using Internal::Utils::Util_Device_Data;
    using Internal::Utils::Utils_Device;
    const auto facts = Outside::DeviceFacts::Current();
    DeviceData device;
    device.DeviceModel = facts.Model;
    device.OperatingSystem = Util_Device_Data::OperatingSystem();
    device.OperatingSystemVersion = Util_Device_Data::OsVersion();
    device.DeviceLanguage = facts.SystemLanguage;
    device.DeviceId = Util_Device_Data::DeviceId();
    device.Carrier = Utils_Device::GetCarrier().value_or("");
    device.Locale = Utils_Device::GetLocale().value_or("");
    device.IsTablet = Flag(Utils_Device::IsTablet());
    return device;
}

AppInfo AppInfo::Read() {
    using Internal::Utils::Util_Device_Data;
    AppInfo app;
    app.Id = Util_Device_Data::BundleId();
    app.AppVersion = Util_Device_Data::AppVersion();
    app.UnityVersion = Util_Device_Data::UnityVersion();
    app.SdkVersion = Util_Device_Data::SDKVersion();
    app.PKWGameId = Data::Settings::Instance().PKWGameId;
    return app;
}

// The match is exact and case-sensitive, so "rewarded_video" in lower case gives Banner.
Ads::AdUnitType AdUnitTypeOfLineItem(const std::string& adType) {
    if (adType == "INTERSTITIAL") return Ads::AdUnitType::Interstitial;
    if (adType == "REWARDED_VIDEO") return Ads::AdUnitType::Rewarded;
    return Ads::AdUnitType::Banner;
}

// Caches the record inside this event, so later calls return the same values even if the device's
// locale or carrier has changed since. The reference is valid only while the event lives. If the
// read throws, nothing is cached and the next call tries again.
const DeviceData& EventBase::Device() const {
    if (!_device) _device = DeviceData::Read();
    return *_device;
}

// Caches per event in the same way as Device().
const AppInfo& EventBase::App() const {
    if (!_app) _app = AppInfo::Read();
    return *_app;
}

// Writes the fixed fields, then both lists as JSON objects keyed by entry name. Entry values stay
// text even when they hold numbers, so a level of 12 goes out as "12". Calling this fills the
// device and app caches, although the method is const.
Engine::JsonValue EventBase::ToJson() const {
    auto entries = [](const std::vector<std::pair<std::string, std::string>>& list) {
        Engine::JsonValue object = Engine::JsonValue::object();
        for (const auto& [key, value] : list) object[key] = value;
        return object;
    };
    Engine::JsonValue out = Engine::JsonValue::object();
    out["event_id"] = Id;
    out["event_timestamp"] = Time;
    out["event_type"] = EventType();
    out["user_id"] = UserId;
    out["first_event_timestamp"] = FirstEventTimestamp;
    out["device"] = Engine::Json::ToValue(Device());
    out["app_info"] = Engine::Json::ToValue(App());
    out["platform"] = Platform;
    out["event_data"] = entries(EventData);
    out["user_properties"] = entries(UserProperties);
    return out;
}

// Searches the list linearly and replaces in place on a match: with a=1, b=2, appending a=3 gives
// a=3, b=2. Derived constructors rely on this when extra data repeats one of their own keys. The
// warning can name the event type even during construction, because a virtual call from a
// constructor body resolves to that constructor's class.
void EventBase::AppendData(const Parameter_Event& data) {
    for (auto& [key, value] : EventData) {
        if (key != data.Key) continue;
        Core::Log::Instance().Warn("An item with the same key has already been added; the later value is kept. Key: " +
                                       data.Key + " Event: " + EventType(),
                                   "AppendData");
        value = data.Value;
        return;
    }
    EventData.emplace_back(data.Key, data.Value);
}

// Tells a missing key from one stored with empty text, which Data() returns alike.
bool EventBase::HasData(const std::string& key) const {
    return std::any_of(EventData.begin(), EventData.end(), [&](const auto& e) { return e.first == key; });
}

std::string EventBase::Data(const std::string& key) const {
    for (const auto& [k, v] : EventData)
        if (k == key) return v;
    return "";
}

std::string EventBase::UserProperty(const std::string& key) const {
    for (const auto& [k, v] : UserProperties)
        if (k == key) return v;
    return "";
}

// Appends a caller's extra entries in order, choosing the Parameter_Event constructor by the type
// each variant holds. A key repeated within the map, or already in the event, ends with the later
// value.
void EventBase::AppendTyped(const Map_Extra_Params& extraParams) {
    for (const auto& [key, value] : extraParams) {
        // The key is captured under a new name because C++17 lambdas cannot capture a structured
        // binding directly.
        std::visit(
            [&, &k = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Without this branch a bool would be promoted to int and written as "1" or "0"
                // instead of "True" or "False".
                if constexpr (std::is_same_v<V, bool>) AppendData({k, std::string(v ? "True" : "False")});
                else AppendData({k, v});
            },
            value);
    }
}

// These entries go into the event data and come from the caller; the user properties hold entries
// with the same two keys, taken from the analytics component and the save record.
Event_Session_Start::Event_Session_Start(std::int64_t sessionId, int sessionNumber) {
    AppendData({"session_id", sessionId});
    AppendData({"session_number", sessionNumber});
}

Event_First_Open::Event_First_Open(std::int64_t firstOpenTime) { AppendData({"first_open_time", firstOpenTime}); }

Event_App_Update::Event_App_Update(const std::string& from, const std::string& to) {
    AppendData({"from", from});
    AppendData({"to", to});
}

Event_Session_Disrupt::Event_Session_Disrupt(float timeSpent) { AppendData({"time_spent", timeSpent}); }

Event_Low_Performance::Event_Low_Performance(const std::string& level, float fps, int threshold) {
    AppendData({"level", level});
    AppendData({"fps", fps});
    AppendData({"threshold", threshold});
}

Event_In_App_Purchase::Event_In_App_Purchase(const std::string& product, const std::string& currency, double price,
                                             bool valid) {
    AppendData({"product", product});
    AppendData({"currency", currency});
    AppendData({"price", price});
    AppendData({"valid", Flag(valid)});
}

// The ad type becomes part of the event type itself, as its text followed by "_impression", so
// each format reports under its own name.
Event_Impression::Event_Impression(Ads::AdUnitType type, const std::string& networkName, const std::string& placementId,
                                   double revenue, const std::string& creativeId, const std::string& rewardedPlace)
    : Event_Named(AdTypeText(type) + "_impression") {
    AppendData({"creative_id", creativeId});
    AppendData({"network", networkName});
    AppendData({"placement_id", placementId});
    AppendData({"revenue", revenue});
    // Added only for a rewarded ad with a named place; otherwise the key is absent, not empty.
    if (type == Ads::AdUnitType::Rewarded && !rewardedPlace.empty()) AppendData({"rewarded_place", rewardedPlace});
}

Event_Missed_Opportunity::Event_Missed_Opportunity(Ads::AdUnitType type) { AppendData({"type", AdTypeText(type)}); }

// Describes the loaded ad, then adds the counters that belong to its format. A rewarded load with
// RewardedCount 3 and MissedRewardedCount 1 gets impression_count "3" and missed_count "1".
Event_Ad_Load::Event_Ad_Load(Ads::AdUnitType type, double loadTime, const Outside::AdInfo& adInfo, bool isLat,
                             const Counters_Ad_Load& counters) {
    AppendData({"type", AdTypeText(type)});
    AppendData({"load_time", loadTime});
    AppendData({"network", adInfo.NetworkName});
    AppendData({"network_placement", adInfo.NetworkPlacement});
    AppendData({"placement", adInfo.Placement});
    AppendData({"creative_id", adInfo.CreativeIdentifier});
    AppendData({"ad_unit", adInfo.AdUnitIdentifier});
    AppendData({"is_lat", Flag(isLat)});
    switch (type) {
        // Banners have no missed counter, so their events carry no missed_count key.
        case Ads::AdUnitType::Banner: AppendData({"impression_count", counters.BannerCount}); break;
        case Ads::AdUnitType::Interstitial:
            AppendData({"impression_count", counters.InterCount});
            AppendData({"missed_count", counters.MissedInterCount});
            break;
        case Ads::AdUnitType::Rewarded:
            AppendData({"impression_count", counters.RewardedCount});
            AppendData({"missed_count", counters.MissedRewardedCount});
            break;
        default: break;
    }
}

Params_Generic_Event_With::Params_Generic_Event_With(const std::string& type, const Map_Extra_Params& extraParams)
    : Event_Named(type) {
    AppendTyped(extraParams);
}

// The ad format goes under "ad_type" here, while the other ad events in this file that store it
// use "type". The outcome comes from the success argument; the remaining entries are copied from
// the fill record.
Fill_Stepback::Fill_Stepback(Ads::AdUnitType type, const Data::Event_Stepback_Fill& fill, bool success) {
    AppendData({"ad_type", AdTypeText(type)});
    AppendData({"is_lat", Flag(fill.IsLat)});
    AppendData({"network", fill.Network});
    AppendData({"line_item_name", fill.LineItemName});
    AppendData({"duration", fill.Duration});
    AppendData({"status", Flag(success)});
    AppendData({"fill_index", fill.FillIndex});
    AppendData({"previous_fill_index", fill.PreviousFillIndex});
    AppendData({"current_floor", fill.CurrentFloor});
    AppendData({"previous_floor", fill.PreviousFloor});
}

// The text is parsed before the delegated constructor starts, so a parse error leaves before an id
// is drawn or any user property is read.
Event_Ad_Expired::Event_Ad_Expired(const std::string& json) : Event_Ad_Expired(ReadExpired(json)) {}

Event_Ad_Expired::Event_Ad_Expired(const AdExpired& expired) {
    // The native text is mapped to the enum and back to text, so the entry uses the same spelling
    // as other ad events; an unrecognized format is reported as a banner.
    AppendData({"type", AdTypeText(AdUnitTypeOfLineItem(expired.AdType))});
    AppendData({"line_item_name", expired.Line});
    AppendData({"network", expired.Network});
    AppendData({"stepback", expired.Stepback});
    AppendData({"is_lat", Flag(expired.IsLat)});
}

Event_Cross_Promo_Impression::Event_Cross_Promo_Impression(const std::string& gameId, const std::string& gameName,
                                                           const std::string& creative) {
    AppendData({"game_id", gameId});
    AppendData({"game_name", gameName});
    AppendData({"creative", creative});
}

// Uses the same keys as the impression event, so the two differ only in their event type.
Event_Cross_Promo_Click::Event_Cross_Promo_Click(const std::string& gameId, const std::string& gameName,
                                                 const std::string& creative) {
    AppendData({"game_id", gameId});
    AppendData({"game_name", gameName});
    AppendData({"creative", creative});
}

Event_GDPR_Gave_Consent::Event_GDPR_Gave_Consent(bool consent) { AppendData({"consent", Flag(consent)}); }

Config_Rate_Us_Show Config_Rate_Us_Show::Read() {
    using Keys = Internal::Keys_Global_Config;
    using Overrides = Internal::FirebaseRemoteConfigKeys_Global_Config;
    auto& config = Internal::Config_VESTRA_Game::Instance();
    Config_Rate_Us_Show read;
    read.ShowLevel = config.GetIntValueWithOverride(Keys::RateUsShowLevel, Overrides::RateUsShowLevel);
    read.ShowSession = config.GetIntValueWithOverride(Keys::RateUsShowSession, Overrides::RateUsShowSession);
    read.ShowType = config.GetIntValueWithOverride(Keys::RateUsType, Overrides::RateUsType);
    return read;
}

// Takes the settings from the caller instead of reading them again, so the choice can be reported
// with the values that applied when the panel was shown. The session comes before the level, and
// both are ints, so swapped arguments would still compile.
Event_Rate_Us_Choice::Event_Rate_Us_Choice(int showedSession, int showedLevel, bool choice,
                                           const Config_Rate_Us_Show& config) {
    AppendData({"showed_session", showedSession});
    AppendData({"showed_level", showedLevel});
    AppendData({"choice", Flag(choice)});
    AppendData({"config_show_level", config.ShowLevel});
    AppendData({"config_show_session", config.ShowSession});
    AppendData({"config_show_type", config.ShowType});
}

Event_Rate_Us_Impression::Event_Rate_Us_Impression() {
    // The base part is already built here; if this read throws, construction is abandoned and no
    // event results.
    const auto config = Config_Rate_Us_Show::Read();
    AppendData({"config_show_level", config.ShowLevel});
    AppendData({"config_show_session", config.ShowSession});
    AppendData({"config_show_type", config.ShowType});
}

Event_Market::Event_Market(const std::string& type, int id, double cost) {
    AppendData({"type", type});
    AppendData({"id", id});
    AppendData({"cost", cost});
}

// Serves items with text ids. Both overloads store the id as text, so the number 42 and the text
// "42" give the same entry.
Event_Market::Event_Market(const std::string& type, const std::string& id, double cost) {
    AppendData({"type", type});
    AppendData({"id", id});
    AppendData({"cost", cost});
}

Event_Ad_Request::Event_Ad_Request(Ads::AdUnitType type) { AppendData({"type", AdTypeText(type)}); }

Engagement_User::Engagement_User(double engagementTimeMsec, const std::string& origin) {
    AppendData({"engagement_time_msec", engagementTimeMsec});
    AppendData({"origin", origin});
}

LevelEvent::LevelEvent(int level, int progress, float duration, LevelStatus status,
                       const Map_Extra_Params& extraParams) {
    AppendData({"level", level});
    AppendProgress(progress, duration, status, extraParams);
}

LevelEvent::LevelEvent(const std::string& level, int progress, float duration, LevelStatus status,
                       const Map_Extra_Params& extraParams) {
    AppendData({"level", level});
    AppendProgress(progress, duration, status, extraParams);
}

// Shared by both constructors, which differ only in whether the level is a number or text; each
// adds "level" first so that it leads the list.
void LevelEvent::AppendProgress(int progress, float duration, LevelStatus status, const Map_Extra_Params& extraParams) {
    AppendData({"progress", progress});
    AppendData({"duration", duration});
    // Sent as a number, so Success is "1"; the enum's values must stay stable for reports to
    // remain comparable.
    AppendData({"status", static_cast<int>(status)});
    auto* record = Core::Bridge_Game_Record::Current();
    AppendData({"play_count", record ? record->PlayCount() : 0});
    // Extra data goes last, so it can override the entries above: an extra "progress" of 80
    // replaces the built-in value, keeps its position and logs a warning.
    AppendTyped(extraParams);
}

// Calls the observer synchronously on the caller's thread and passes the event by reference, so an
// observer that wants to keep it must copy it.
void GRPC_Analytics::Send(const EventBase& item) {
    if (Observer()) Observer()(item);
}

// Replaces any earlier observer; an empty function makes Send do nothing.
void GRPC_Analytics::Test::SetObserver(std::function<void(const EventBase&)> observer) {
    Observer() = std::move(observer);
}

}  // namespace VESTRA::Analytics
