/*
 * Checks the JSON form of the SDK's data records: which key fills which field, what an absent key
 * leaves behind, and in what order keys are written. Records are read from literal texts or built
 * by default, then compared field by field, as a key list or as a whole serialized string. Because
 * the order of keys is compared too, moving a field in a record can fail these tests although its
 * values are right. The last two tests cover a record's diagnostic text and the address lookup,
 * which gives an empty string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "sdk/Scripts/Data/Config_Stepback.h"
#include "sdk/Scripts/Data/Event_Stepback_Fill.h"
#include "sdk/Scripts/Data/HttpPaths.h"
#include "sdk/Scripts/Data/Request_Config.h"
#include "sdk/Scripts/Data/Request_Get_Game_Config.h"
#include "sdk/Scripts/Data/Response_Get_Cross_Promotion.h"

namespace {

using namespace VESTRA::Data;
using Engine::Json;

// Gives the keys in the order the object yields them, without sorting. The expected lists are not
// alphabetical, so comparing with them also pins the order in which a record writes its fields.
std::vector<std::string> KeysOf(const Engine::JsonValue& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(SdkDataRecords, LineItemTextsFillTheirRecords) {
    // One text feeds both record types. It carries "duration" and "total_duration" with different
    // values, 1250 and 9000, so a record that read the wrong one would show it.
    const std::string text =
        R"({"ad_type":"REWARDED_VIDEO","stepback":3,"fill_index":2,"previous_fill_index":1,"is_lat":true,)"
        R"("network":"Vungle","line":"abc","current_floor":"2.5","previous_floor":"4","duration":1250,)"
        R"("total_duration":9000})";
    const auto fill = Json::Deserialize<Event_Stepback_Fill>(text);
    EXPECT_EQ(fill.LineItemName, "abc");
    EXPECT_EQ(fill.Duration, 1250);
    EXPECT_EQ(fill.AdType, "REWARDED_VIDEO");
    EXPECT_EQ(fill.Stepback, 3);
    EXPECT_EQ(fill.FillIndex, 2);
    EXPECT_EQ(fill.PreviousFillIndex, 1);
    EXPECT_TRUE(fill.IsLat);
    EXPECT_EQ(fill.CurrentFloor, "2.5");
    EXPECT_EQ(fill.PreviousFloor, "4");

    const auto load = Json::Deserialize<Load_Stepback_Ad>(text);
    EXPECT_EQ(load.LineItemName, "abc");
    EXPECT_EQ(load.Duration, 9000) << "a load reads \"total_duration\"";
    // With only "duration" present a load keeps its default of 0; it does not fall back to the
    // other key. Writing uses the same name as reading, as the last key shows.
    EXPECT_EQ(Json::Deserialize<Load_Stepback_Ad>(R"({"duration":5})").Duration, 0);
    EXPECT_EQ(KeysOf(Json::ToValue(load)).back(), "total_duration");
}

TEST(SdkDataRecords, NewStepbackConfigHasNoThresholdLists) {
    // The two kinds of list start differently. The network lists exist and are empty, while the
    // threshold lists are absent, which the serialized text shows as [] against null. Code that
    // reads thresholds has to test for a value first.
    const Config_Stepback config;
    EXPECT_TRUE(config.BannerLatRestrictedNetworks.empty());
    EXPECT_TRUE(config.InterstitialLatRestrictedNetworks.empty());
    EXPECT_TRUE(config.RewardedLatRestrictedNetworks.empty());
    EXPECT_TRUE(config.ExcludeNetworks.empty());
    EXPECT_EQ(config.AdTimeout, 30);
    EXPECT_FALSE(config.BannerThreshold_CPMs.has_value());
    EXPECT_FALSE(config.InterstitialThreshold_CPMs.has_value());
    EXPECT_FALSE(config.RewardedThreshold_CPMs.has_value());
    EXPECT_EQ(Json::Serialize(config),
              R"({"banner_lat_restricted_networks":[],"interstitial_lat_restricted_networks":[],)"
              R"("rewarded_lat_restricted_networks":[],"exclude_networks":[],"ad_timeout":30,)"
              R"("banner_cpm_thresholds":null,"interstitial_cpm_thresholds":null,"rewarded_cpm_thresholds":null,)"
              R"("enable_logging":false,"is_user_lat":false})");

    // Only three keys are given. What the text leaves out keeps its default, so the rewarded
    // thresholds are still absent while the interstitial ones now hold a single entry.
    const auto read = Json::Deserialize<Config_Stepback>(
        R"({"exclude_networks":["a"],"interstitial_cpm_thresholds":[{"cpm":1.5,"stepback":2}],"ad_timeout":12})");
    EXPECT_EQ(read.ExcludeNetworks, std::vector<std::string>{"a"});
    EXPECT_EQ(read.AdTimeout, 12);
    ASSERT_TRUE(read.InterstitialThreshold_CPMs.has_value());
    // An assertion and not an expectation, since the lines after it read element 0.
    ASSERT_EQ(read.InterstitialThreshold_CPMs->size(), 1u);
    EXPECT_DOUBLE_EQ(read.InterstitialThreshold_CPMs->at(0).Cpm, 1.5);
    EXPECT_EQ(read.InterstitialThreshold_CPMs->at(0).Stepback, 2);
    EXPECT_FALSE(read.RewardedThreshold_CPMs.has_value());
}

TEST(SdkDataRecords, RequestsWriteTheirKeys) {
    Request_Get_Cross_Promotion crossPromotion;
    crossPromotion.UserAdvertisingId = "ad";
    crossPromotion.PKWId = "g";
    const auto written = Json::ToValue(crossPromotion);
    // The cross-promotion request and the game config request must write the same keys in the same
    // order. Adding a field to one of them alone fails here.
    EXPECT_EQ(KeysOf(written), KeysOf(Json::ToValue(Request_Get_Game_Config{})));
    EXPECT_EQ(KeysOf(written), (std::vector<std::string>{"idfa", "bundle_id", "locale", "os", "app_version",
                                                         "sdk_version", "device_id", "version", "pkw_id"}));
    EXPECT_EQ(written["idfa"], "ad");
    EXPECT_EQ(written["pkw_id"], "g");
    // This request names similar facts differently: "advertising_id" and "app_bundle_id" here,
    // "idfa" and "bundle_id" above. The names cannot be swapped between the two kinds of request.
    EXPECT_EQ(KeysOf(Json::ToValue(Request_Config{})),
              (std::vector<std::string>{"advertising_id", "app_bundle_id", "os", "build_number", "app_bundle_version",
                                        "sdk_version", "device_id", "game_id", "user_id"}));
    EXPECT_EQ(Json::Deserialize<Response_Config>(R"({"data":{"k":"v"}})").Data.at("k"), "v");
}

TEST(SdkDataRecords, CrossPromotionDiagnosticText) {
    // Every value is distinct, so a swapped field would show in the text. The result repeats Text
    // after the game id and leaves out the store id "1", and the comparison holds it to exactly
    // that form.
    const auto offer = Json::Deserialize<Response_Get_Cross_Promotion>(
        R"({"android_bundle_id":"com.x","app_store_id":"1","button_text":"Play","format":2,"text":"Fun",)"
        R"("url":"u","impression_url":"iu","click_url":"cu","game_id":"g7","game_name":"Other","creative":"c.mp4"})");
    EXPECT_EQ(offer.ToString(),
              "GameName: Other Url: u Text: Fun Format: 2 ImpUrl: iu ClickUrl: cu Game: g7 Text: Fun ButtonText: Play "
              "Android Bundle: com.x Creative: c.mp4");
}

TEST(SdkDataRecords, HttpPathsAreAlwaysEmpty) {
    // All four combinations of the two flags are tried, with a value-initialised request type, and
    // each gives the empty string.
    for (bool debug : {false, true})
        for (bool development : {false, true}) EXPECT_EQ(HttpPaths::GetURL(RequestType{}, debug, development), "");
}

}  // namespace
