/*
 * Checks the content of analytics events: their type names, the order and text form of their
 * entries, the user properties attached to them and their JSON form. An event takes its data and
 * user properties when it is constructed, so tests first write to the save record, the remote
 * config or the outside services and then build the event. Most tests construct events directly;
 * others go through the analytics component and read back what the fixture recorded. Entries are
 * compared as ordered lists, so a changed order fails just as a changed value does.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/json/Json.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/Installations.h"
#include "engine/outside/PushMessaging.h"
#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Analytics/Parameters_Static_Event.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Data/Request_Push_Batch.h"
#include "sdk/Scripts/Data/Settings.h"
#include "tests/game/ads/AdStackFixture.h"

namespace {

using namespace VESTRA::Analytics;
using VESTRA::Ads::AdUnitType;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Keeps the order and any repeated key, so comparing the result also checks the sequence of the
// entries and not just their presence.
std::vector<std::string> Keys(const Entries& entries) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) keys.push_back(key);
    return keys;
}

class EventModel : public AdStackFixture {
protected:
    // Hands out a reference to the live save record: a value written through it shows up in events
    // built afterwards, not in those already built.
    Vorn::Data::UserData& User() { return Vorn::Data::Manager_Save::Instance()->UserData(); }
    Analytics_VESTRA& Analytics() { return *Analytics_VESTRA::Instance(); }
    /// Every line written so far, of any level.
    std::string AllLog() const {
        std::string all;
        for (const auto& line : capture.Lines()) all += line.message + "\n";
        return all;
    }
    // Being a fixture member, it is constructed before SetUp runs and lives until the test is
    // over, so log checks need no capture of their own.
    Engine::LogCapture capture;
};

TEST_F(EventModel, UserPropertiesAreTheSeventeenInTheirOrder) {
    Analytics();
    // Must come before the event is built, since session_number is copied from the save record at
    // construction; the 4 written here is the "4" expected below.
    User().AmountSession = 4;
    const Event_Generic event("probe");
    EXPECT_EQ(
        Keys(event.UserProperties),
        (std::vector<std::string>{"session_id", "session_number", "advertising_id", "is_lat", "timezone_offset",
                                  "free_diskspace", "total_diskspace", "push_notifications_status", "connection_state",
                                  "wifi_state", "processor_frequency", "processor_count", "processor_type", "avg_fps",
                                  "att_status", "fcm_token", "firebase_instance_id"}));
    EXPECT_EQ(event.UserProperty("session_id"), std::to_string(Analytics().GetSessionId()));
    EXPECT_EQ(event.UserProperty("session_number"), "4");
    EXPECT_EQ(event.UserProperty("free_diskspace"), "-1");
    EXPECT_EQ(event.UserProperty("processor_count"), std::to_string(Parameters_Static_Event::ProcessorCount()));
    EXPECT_EQ(event.UserProperty("att_status"), "0");
    EXPECT_EQ(event.UserId, User().UserId);
    EXPECT_EQ(event.FirstEventTimestamp, User().FirstTouchTimestamp);
    EXPECT_EQ(event.Platform, "android");
    EXPECT_EQ(event.EventType(), "probe");
}

TEST_F(EventModel, WithoutASaveRecordAnEventHasNoUserAndNoProperties) {
    Analytics();
    // The record is unbound just for the construction and the bridges are installed again right
    // after it. The checks then run with a record present, yet the event stays without a user,
    // which shows that it does not look the record up later.
    VESTRA::Core::Bridge_Game_Record::Bind(nullptr);
    const Event_Session_Start event(42, 3);
    Vorn::Installers::Installer_VESTRA_Bridges::Install();
    EXPECT_EQ(event.UserId, "");
    EXPECT_EQ(event.FirstEventTimestamp, 0);
    EXPECT_TRUE(event.UserProperties.empty());
    // These two entries come from the constructor arguments 42 and 3, not from the save record, so
    // they survive its absence.
    EXPECT_EQ(event.EventData, (Entries{{"session_id", "42"}, {"session_number", "3"}})) << "its data is whole";
    EXPECT_EQ(event.Platform, "android");
    EXPECT_FALSE(event.Id.empty());
}

TEST_F(EventModel, IsLatFollowsTheStoredIdNotTheComponentFlag) {
    // The flag stays false for all three cases, so the "1" expected in the first one can come only
    // from the stored identifier.
    Analytics().IsLAT = false;
    const struct {
        std::string stored;
        const char* isLat;
    } cases[] = {
        {"00000000-0000-0000-0000-000000000000", "1"}, {"38400000-8cf0-11bd-b23e-10b96e40000d", "0"}, {"", "0"}};
    for (const auto& c : cases) {
        User().AdvertisingIdentifier = c.stored;
        const Event_Generic event("probe");
        EXPECT_EQ(event.UserProperty("is_lat"), c.isLat) << c.stored;
        EXPECT_EQ(event.UserProperty("advertising_id"), c.stored);
    }
}

TEST_F(EventModel, PushTokenAndInstallationIdAreEmptyUntilTheyArrive) {
    const Event_Generic before("probe");
    EXPECT_EQ(before.UserProperty("fcm_token"), "");
    EXPECT_EQ(before.UserProperty("firebase_instance_id"), "");

    // The id is set before push notifications are initialised, and the half second afterwards lets
    // both answers arrive. The event named before was built too early to hold either of them.
    Outside::Installations::Test::SetId("inst-7f3a");
    Analytics().InitPushNotifications();
    Outside::PushMessaging::Test::DeliverToken("tok-91c2");
    Advance(0.5);
    const Event_Generic after("probe");
    EXPECT_EQ(after.UserProperty("fcm_token"), "tok-91c2");
    EXPECT_EQ(after.UserProperty("firebase_instance_id"), "inst-7f3a");
}

TEST_F(EventModel, IdentifiersNeverReachTheLog) {
    const std::string advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    const std::string deviceId = Outside::DeviceFacts::Current().UniqueIdentifier;
    Outside::Installations::Test::SetId("inst-7f3a");
    Analytics().InitPushNotifications();
    Analytics().SetAdvertisingIdentifier(advertisingId);
    Outside::PushMessaging::Test::DeliverToken("tok-91c2");
    Advance(0.5);
    const Event_Generic event("probe");
    // Shows that the real identifiers do travel inside the events. Without this, the search of the
    // log could succeed merely because the values were never in use.
    EXPECT_EQ(event.Device().DeviceId, deviceId);
    EXPECT_EQ(Events("fcm_token_received").at(0).Data("token"), "tok-91c2");

    const std::string all = AllLog();
    // These two lines prove that the logging code ran and wrote a placeholder in place of the
    // value. An empty log would also contain no identifier, so the absence checks below need them.
    EXPECT_NE(all.find("Set IDFA to (hidden) IsLAT: False"), std::string::npos);
    EXPECT_NE(all.find("Firebase Instance ID: (received)"), std::string::npos);
    for (const std::string& id : {advertisingId, std::string("inst-7f3a"), std::string("tok-91c2"), deviceId})
        EXPECT_EQ(all.find(id), std::string::npos) << id;
}

TEST_F(EventModel, ImpressionsCarryTheRewardedPlaceOnlyForRewarded) {
    const struct {
        AdUnitType type;
        std::string network;
        std::string eventType;
        std::vector<std::string> keys;
    } cases[] = {
        {AdUnitType::Rewarded,
         "AppLovin",
         "rewarded_impression",
         {"creative_id", "network", "placement_id", "revenue", "rewarded_place"}},
        {AdUnitType::Interstitial,
         "AppLovin",
         "interstitial_impression",
         {"creative_id", "network", "placement_id", "revenue"}},
        {AdUnitType::Rewarded,
         "",
         "rewarded_impression",
         {"creative_id", "network", "placement_id", "revenue", "rewarded_place"}},
        {AdUnitType::AppOpen, "AppLovin", "_impression", {"creative_id", "network", "placement_id", "revenue"}},
    };
    for (const auto& c : cases) {
        // The place "gift" is passed for each type, but just the rewarded events turn it into an
        // entry. An empty network name still keeps its key, and an app-open ad has no type name,
        // which leaves "_impression" with nothing before the underscore.
        const Event_Impression event(c.type, c.network, "pl-1", 0.0125, "cr-9", "gift");
        EXPECT_EQ(event.EventType(), c.eventType);
        EXPECT_EQ(Keys(event.EventData), c.keys) << c.eventType;
        EXPECT_EQ(event.Data("network"), c.network);
        EXPECT_EQ(event.Data("revenue"), "0.0125");
        // Five keys mark the rewarded cases; the others have four and no rewarded_place to look
        // up.
        if (c.keys.size() == 5) {
            EXPECT_EQ(event.Data("rewarded_place"), "gift");
        }
    }
}

TEST_F(EventModel, AdLoadCountersFollowTheFormat) {
    Outside::AdInfo info;
    info.NetworkName = "AppLovin";
    info.NetworkPlacement = "np";
    info.Placement = "LevelWin";
    info.CreativeIdentifier = "cr";
    info.AdUnitIdentifier = "unit";
    // Five different values make a mixed-up counter visible: a banner reports 1, an interstitial 2
    // impressions and 4 missed, a rewarded ad 3 and 5, and an app-open ad none of them.
    const Counters_Ad_Load counters{1, 2, 3, 4, 5};
    const std::vector<std::string> common = {"type",      "load_time",   "network", "network_placement",
                                             "placement", "creative_id", "ad_unit", "is_lat"};
    const struct {
        AdUnitType type;
        Entries more;
    } cases[] = {
        {AdUnitType::AppOpen, {}},
        {AdUnitType::Banner, {{"impression_count", "1"}}},
        {AdUnitType::Interstitial, {{"impression_count", "2"}, {"missed_count", "4"}}},
        {AdUnitType::Rewarded, {{"impression_count", "3"}, {"missed_count", "5"}}},
    };
    for (const auto& c : cases) {
        const Event_Ad_Load event(c.type, 1.5, info, true, counters);
        EXPECT_EQ(event.EventType(), "ad_load");
        // An assertion that stops the test, because the iterators at begin() + 8 below are valid
        // only if the eight common entries exist. The expected sizes are 8, 9, 10 and 10.
        ASSERT_EQ(event.EventData.size(), common.size() + c.more.size()) << static_cast<int>(c.type);
        const auto keys = Keys(event.EventData);
        EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 8), common);
        EXPECT_EQ(Entries(event.EventData.begin() + 8, event.EventData.end()), c.more);
        EXPECT_EQ(event.Data("load_time"), "1.5");
        EXPECT_EQ(event.Data("is_lat"), "1");
    }
    // An app-open ad has an empty type text here too, while the type entry itself stays in its
    // place.
    EXPECT_EQ(Event_Ad_Load(AdUnitType::AppOpen, 1.5, info, false, counters).Data("type"), "");
}

TEST_F(EventModel, AdExpiredMapsTheNativeAdType) {
    const struct {
        const char* adType;
        const char* type;
    } cases[] = {{"BANNER", "banner"},
                 {"INTERSTITIAL", "interstitial"},
                 {"REWARDED_VIDEO", "rewarded"},
                 {"APP_OPEN", "banner"},
                 {"", "banner"}};
    // Only the interstitial and rewarded names are told apart; "APP_OPEN" and an empty name both
    // end up as "banner". The JSON number 2 and the boolean true become the texts "2" and "1".
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"line":"li-3","network":"Mintegral","stepback":2,"is_lat":true,)") +
                                 R"("ad_type":")" + c.adType + R"("})";
        const Event_Ad_Expired event(json);
        EXPECT_EQ(event.EventType(), "ad_expired");
        EXPECT_EQ(event.EventData, (Entries{{"type", c.type},
                                            {"line_item_name", "li-3"},
                                            {"network", "Mintegral"},
                                            {"stepback", "2"},
                                            {"is_lat", "1"}}))
            << c.adType;
    }
    // A null is read as absent, a text that is no expiry record builds nothing.
    EXPECT_EQ(Event_Ad_Expired(R"({"line":null,"ad_type":"REWARDED_VIDEO"})").Data("line_item_name"), "");
    // Each text fails at a different point: the first is not JSON, the second is valid JSON but a
    // string where an object is needed, and the third is an object whose stepback has the wrong
    // type.
    for (const char* bad : {"not json", R"("just text")", R"({"stepback":"two"})"})
        EXPECT_THROW(Event_Ad_Expired{std::string(bad)}, Engine::JsonError) << bad;
}

TEST_F(EventModel, TypedEntriesTakeTheirTextForms) {
    // The values are picked for their edge cases. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, so a detour through double would end in 992. 0.1f has to print as "0.1" and not
    // as the longer decimal that widening it to double reveals. The entries must also come out in
    // the order given here, which is not alphabetical.
    const Map_Extra_Params extra = {
        {"int", Value_Event(std::int32_t{-7})},
        {"float", Value_Event(0.1f)},
        {"double", Value_Event(2.5)},
        {"int64", Value_Event(std::int64_t{9'007'199'254'740'993})},
        {"true", Value_Event(true)},
        {"false", Value_Event(false)},
        {"text", Value_Event(std::string("a b"))},
    };
    const Params_Generic_Event_With event("optin_click", extra);
    EXPECT_EQ(event.EventType(), "optin_click");
    EXPECT_EQ(event.EventData, (Entries{{"int", "-7"},
                                        {"float", "0.1"},
                                        {"double", "2.5"},
                                        {"int64", "9007199254740993"},
                                        {"true", "True"},
                                        {"false", "False"},
                                        {"text", "a b"}}));
}

TEST_F(EventModel, RepeatedKeyWarnsAndTheLaterValueWins) {
    // Set before the event is built, because the expected warning is logged during construction.
    VESTRA::Core::Log::Instance().SetLogLevel(1);
    User().PlayCount = 12;
    // The level event first writes progress 40 from its own argument, then the extra entries bring
    // progress 55. The later value takes over the existing second position instead of being
    // appended, while mode, a new key, goes to the end. Continue is written as its number, 4.
    const LevelEvent event(3, 40, 12.5f, LevelStatus::Continue,
                           {{"mode", Value_Event(std::string("Normal"))}, {"progress", Value_Event(std::int32_t{55})}});
    EXPECT_EQ(event.EventData, (Entries{{"level", "3"},
                                        {"progress", "55"},
                                        {"duration", "12.5"},
                                        {"status", "4"},
                                        {"play_count", "12"},
                                        {"mode", "Normal"}}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning,
                                 "[WARN]VESTRA/AppendData: An item with the same key has already been added; the later "
                                 "value is kept. Key: progress Event: level_event"));
    // One repeated key gives one warning; the new key mode adds none.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(EventModel, CatalogueEntriesInOrder) {
    // Each field gets its own value, so that swapped entries, such as fill_index 2 and
    // previous_fill_index 1, would show in the comparison.
    VESTRA::Data::Event_Stepback_Fill fill;
    fill.AdType = "REWARDED_VIDEO";
    fill.IsLat = true;
    fill.Network = "Vungle";
    fill.LineItemName = "li-1";
    fill.Duration = 1200;
    fill.FillIndex = 2;
    fill.PreviousFillIndex = 1;
    fill.CurrentFloor = "3.5";
    fill.PreviousFloor = "4";
    // The event is stored by value as its base, which cuts off the derived part but keeps the
    // entries filled in by the derived constructor. That is why type serves only as a label in
    // failure messages here. The table also covers both id forms of the market event, a number and
    // a text, and the rate-us defaults of -1, -1 and 1 that apply without overrides.
    const struct {
        EventBase event;
        const char* type;
        Entries data;
    } cases[] = {
        {Fill_Stepback(AdUnitType::Rewarded, fill, false),
         "line_item_request",
         {{"ad_type", "rewarded"},
          {"is_lat", "1"},
          {"network", "Vungle"},
          {"line_item_name", "li-1"},
          {"duration", "1200"},
          {"status", "0"},
          {"fill_index", "2"},
          {"previous_fill_index", "1"},
          {"current_floor", "3.5"},
          {"previous_floor", "4"}}},
        {Event_Cross_Promo_Impression("g1", "Other Game", "v.mp4"),
         "cross_promo_impression",
         {{"game_id", "g1"}, {"game_name", "Other Game"}, {"creative", "v.mp4"}}},
        {Event_Cross_Promo_Click("g1", "Other Game", "v.mp4"),
         "cross_promo_click",
         {{"game_id", "g1"}, {"game_name", "Other Game"}, {"creative", "v.mp4"}}},
        {Event_GDPR_Gave_Consent(false), "gdpr_gave_consent", {{"consent", "0"}}},
        {Event_Rate_Us_Choice(3, 12, true, {5, 2, 1}),
         "rate_us_choice",
         {{"showed_session", "3"},
          {"showed_level", "12"},
          {"choice", "1"},
          {"config_show_level", "5"},
          {"config_show_session", "2"},
          {"config_show_type", "1"}}},
        {Event_Rate_Us_Impression(),
         "rate_us_impression",
         {{"config_show_level", "-1"}, {"config_show_session", "-1"}, {"config_show_type", "1"}}},
        {Event_Market("gold", 40, 0.99), "market_purchase", {{"type", "gold"}, {"id", "40"}, {"cost", "0.99"}}},
        {Event_Market("skin", "Balloon_3", 120),
         "market_purchase",
         {{"type", "skin"}, {"id", "Balloon_3"}, {"cost", "120"}}},
        {Event_Ad_Request(AdUnitType::Interstitial), "ad_request", {{"type", "interstitial"}}},
        {Engagement_User(1500.5, "menu"), "engagement", {{"engagement_time_msec", "1500.5"}, {"origin", "menu"}}},
        {Event_Missed_Opportunity(AdUnitType::Banner), "missed_opportunity", {{"type", "banner"}}},
        {Event_Session_Disrupt(99.5f), "session_disrupt", {{"time_spent", "99.5"}}},
        {Event_In_App_Purchase("pack", "USD", 1.99, true),
         "iap",
         {{"product", "pack"}, {"currency", "USD"}, {"price", "1.99"}, {"valid", "1"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.event.EventData, c.data) << c.type;
        EXPECT_EQ(c.event.UserProperties.size(), 17u) << c.type;
    }
}

TEST_F(EventModel, CataloguedTypeNames) {
    // Sliced copies keep their data but not their type, so the names are read from the classes.
    EXPECT_EQ(Fill_Stepback(AdUnitType::Banner, {}, true).EventType(), "line_item_request");
    EXPECT_EQ(Event_Rate_Us_Impression().EventType(), "rate_us_impression");
    EXPECT_EQ(Event_Market("a", 1, 1).EventType(), "market_purchase");
    EXPECT_EQ(Engagement_User(1, "").EventType(), "engagement");
    // The level may also be given as a text, which is then written unchanged.
    EXPECT_EQ(LevelEvent("L3", 0, 0, LevelStatus::Start).EventType(), "level_event");
    EXPECT_EQ(LevelEvent("L3", 0, 0, LevelStatus::Start).Data("level"), "L3");
}

TEST_F(EventModel, RateUsSettingsFollowTheirOverrides) {
    // Overrides are set before the choice is logged, since the configuration entries are filled in
    // from them. The session setting gets none and so keeps its default of -1, next to the
    // overridden 6 and 2.
    Outside::RemoteConfig::Test::SetValue("rate_us_show_level", "6");
    Outside::RemoteConfig::Test::SetValue("rate_us_type", "2");
    Analytics().LogRateUsChoice(2, 9, false);
    // Stops the test if nothing was recorded, because the next check reads element 0.
    ASSERT_EQ(Events("rate_us_choice").size(), 1u);
    EXPECT_EQ(Events("rate_us_choice")[0].data, (Entries{{"showed_session", "2"},
                                                         {"showed_level", "9"},
                                                         {"choice", "0"},
                                                         {"config_show_level", "6"},
                                                         {"config_show_session", "-1"},
                                                         {"config_show_type", "2"}}));
}

TEST_F(EventModel, LineItemEventsOnlyForSampledUsers) {
    VESTRA::Data::Event_Stepback_Fill fill;
    fill.AdType = "INTERSTITIAL";
    // Neither sampling flag has been set yet, so this call must record nothing.
    Analytics().LogLineItemEvent(fill, true);
    EXPECT_TRUE(Events("line_item_request").empty());
    // Each flag is tried alone to show that either one is enough. Both are assigned in each pass,
    // so the first pass's flag is cleared before the second.
    const struct { bool lineItem, stepback; } sampled[] = {{true, false}, {false, true}};
    for (const auto& s : sampled) {
        Analytics().LineItemSamplingUser = s.lineItem;
        Analytics().StepbackSamplingUser = s.stepback;
        Analytics().LogLineItemEvent(fill, true);
    }
    // Three calls were made, but only the two from the loop count. The status "1" below comes from
    // the true passed as second argument.
    ASSERT_EQ(Events("line_item_request").size(), 2u);
    EXPECT_EQ(Events("line_item_request")[0].Data("ad_type"), "interstitial");
    EXPECT_EQ(Events("line_item_request")[0].Data("status"), "1");
}

TEST_F(EventModel, JsonFormCarriesTheRecordsUnderTheirKeys) {
    const Event_Generic event("gdpr_consent_screen_show");
    const auto json = event.ToJson();
    std::vector<std::string> keys;
    // Walks the object in its own order, so the comparison below also fixes the order in which the
    // fields are written.
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"event_id", "event_timestamp", "event_type", "user_id", "first_event_timestamp",
                                        "device", "app_info", "platform", "event_data", "user_properties"}));
    EXPECT_EQ(json["event_type"], "gdpr_consent_screen_show");
    // No simulated time passes between construction and this check, so the timestamp must equal
    // the fixture's current clock value exactly.
    EXPECT_EQ(json["event_timestamp"], wallMs);
    EXPECT_EQ(json["user_properties"].size(), 17u);
    EXPECT_EQ(json["user_properties"].begin().key(), "session_id");
    // The expected object is parsed from text, with the game id inserted from the settings so that
    // the test does not depend on the configured value.
    EXPECT_EQ(json["app_info"], Engine::Json::Parse(R"({"id":"com.vorn.game","app_version":"1.0.0",)"
                                                    R"("unity_version":"vorn-1.0","sdk_version":"6.0.0",)"
                                                    R"("game_id":")" +
                                                    VESTRA::Data::Settings::Instance().PKWGameId + R"("})"));
    const auto& device = json["device"];
    EXPECT_EQ(device["model"], "StandIn Phone");
    EXPECT_EQ(device["operating_system_version"], "Android (standin)");
    EXPECT_EQ(device["language"], "English");
    EXPECT_EQ(device["is_tablet"], "0");
    EXPECT_EQ(device.size(), 8u);
    // Each event gets its own random version-4 id.
    const std::string id = json["event_id"];
    // A UUID text has 32 hex digits and 4 hyphens, 36 characters in total. Index 14 follows 8
    // digits, a hyphen, 4 digits and another hyphen, which is where the version digit stands.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(Event_Generic("x").Id, event.Id);

    VESTRA::Data::Request_Push_Batch batch;
    // The batch holds shared pointers, so the events keep their derived class and write their own
    // event_type, which copies stored as the base could not do.
    batch.Data = {std::make_shared<Event_Generic>("a"), std::make_shared<Event_GDPR_Gave_Consent>(true)};
    const auto written = Engine::Json::ToValue(batch);
    // Guards the access to element 1 below; the second event's true must arrive as the text "1" in
    // its nested event_data.
    ASSERT_EQ(written["data"].size(), 2u);
    EXPECT_EQ(written["data"][1]["event_type"], "gdpr_gave_consent");
    EXPECT_EQ(written["data"][1]["event_data"]["consent"], "1");
}

}  // namespace
