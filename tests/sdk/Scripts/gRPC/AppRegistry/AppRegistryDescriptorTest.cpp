/*
 * Pins the schema compiled into the Orvo app and cloudbuild classes by comparing their descriptors
 * with expected values written out here. The country enum is checked value by value against an
 * ordered list of codes. The message and service files are rendered to text by the shared describe
 * helpers and compared as a whole, so a renamed, renumbered, retyped or reordered field shows up
 * as a text difference. Further checks cover what the text leaves out, such as map entry types,
 * and confirm that the generated classes point into the same descriptors.
 */
#include <gtest/gtest.h>

#include "../WireTestSupport/WireTestSupport.h"

#include "sdk/Scripts/gRPC/Orvo/App/Reflection_App.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Resources/Reflection_App.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Resources/Reflection_Cloudbuild.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Resources/Reflection_Country_Codes.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Services/Reflection_App.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Services/Reflection_Cloudbuild.h"

#include <google/protobuf/descriptor.pb.h>

#include <sstream>

namespace {

namespace res = Pkw::Io::Orvo::V1::Resources;
namespace svc = Pkw::Io::Orvo::V1::Services;
namespace api = Pkw::Io::Orvo::App::V1;

// The position in the list is the expected enum number: AF is 1, AX is 2 and ZW is 243. Zero is
// missing from the list because it belongs to COUNTRY_CODE_UNSPECIFIED. The codes are not in
// alphabetical order, and sorting them would change the expected numbers.
TEST(AppRegistryDescriptors, CountryCodesNumberedAsListed) {
    // The compiler joins these literals into one string, so the space that ends each line
    // separates its last code from the first of the next. Without it, BI and KH would be read as
    // the single code BIKH, and every later number would shift by one.
    const char* codes =
        "AF AX AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BA BW BV BR IO BN BG BF BI "
        "KH CM CA CV KY CF TD CL CN CX CC CO KM CG CD CK CR CI HR CU CY CZ DK DJ DM DO EC EG SV GQ ER EE ET FK FO FJ "
        "FI FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN GW GY HT HM VA HN HK HU IS IN ID IR IQ IE IM IL IT "
        "JM JP JE JO KZ KE KI KP KR KW KG LA LV LB LS LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ MR MU YT MX FM MD "
        "MC MN MS MA MZ MM NA NR NP NL AN NC NZ NI NE NG NU NF MP NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA RE RO "
        "RU RW SH KN LC PM VC WS SM ST SA SN CS SC SL SG SK SI SB SO ZA GS ES LK SD SR SJ SZ SE CH SY TW TJ TZ TH TL "
        "TG TK TO TT TN TR TM TC TV UG UA AE GB US UM UY UZ VU VE VN VG VI WF EH YE ZM ZW";
    const auto* file = res::Reflection_Country_Codes::Descriptor();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->name(), "quarnel/v1/enums/country_codes.proto");
    EXPECT_EQ(file->package(), "quarnel.v1.enums");
    // The file stands alone: it imports nothing and declares no messages, only the one enum.
    EXPECT_EQ(file->dependency_count(), 0);
    EXPECT_EQ(file->message_type_count(), 0);
    // Stops the test here on a mismatch, because enum_type(0) is valid only when the file has an
    // enum.
    ASSERT_EQ(file->enum_type_count(), 1);
    const auto* e = file->enum_type(0);
    EXPECT_EQ(e->full_name(), "quarnel.v1.enums.CountryCode");
    // The 243 listed codes plus the unspecified value. This has to stop the test as well, since
    // the loop below indexes values up to 243 without a bounds check of its own.
    ASSERT_EQ(e->value_count(), 244);
    EXPECT_EQ(e->value(0)->name(), "COUNTRY_CODE_UNSPECIFIED");
    std::istringstream in(codes);
    std::string code;
    // Raised before each lookup, so the first code is compared with value 1 and the unspecified
    // value at index 0 is skipped.
    int number = 0;
    while (in >> code) {
        ++number;
        // Ties the index to the number, so the enum has neither gaps nor reordering. A wrong
        // number ends the test at once, while a wrong name is reported together with its position
        // and the loop goes on.
        ASSERT_EQ(e->value(number)->number(), number);
        EXPECT_EQ(e->value(number)->name(), code) << number;
    }
    // Confirms that the list was read to its end and covers every value after zero; a shorter list
    // would otherwise leave the last values unchecked.
    EXPECT_EQ(number, 243);
    // The loop looks at the descriptor, whereas these lines check the generated C++ constants,
    // with samples from the start, middle and end of the list.
    EXPECT_EQ(res::AX, 2);
    EXPECT_EQ(res::CI, 54);
    EXPECT_EQ(res::RE, 179);
    EXPECT_EQ(res::AN, 155);
    EXPECT_EQ(res::CS, 193);
    EXPECT_EQ(res::ZW, 243);
    // The lookup returns null for a name the enum does not have. These codes must stay out,
    // although the list does hold AN and CS.
    for (const char* absent : {"BL", "BQ", "CW", "ME", "MF", "RS", "SS", "SX"}) {
        EXPECT_EQ(e->FindValueByName(absent), nullptr) << absent;
    }
}

// The type table of the registry's record file: 27 records in file order with
// every field, and the map entry slots (one in MoPub, eighteen in Platform, one in App).
TEST(AppRegistryDescriptors, RecordFileTypeTable) {
    const auto* file = res::Reflection_App::Descriptor();
    // The descriptor is dereferenced from here on, so a null one has to end the test.
    ASSERT_NE(file, nullptr);
    // A raw string in which each space and line break counts, so reindenting the table breaks the
    // comparison. The number in parentheses after a message is its index in the file, and each
    // field line gives number, name and type. Message and enum types appear by full name with a
    // leading dot. Map fields are shown as map<key, value>, and the entry messages behind them get
    // no lines of their own, which is why the loop below counts them.
    EXPECT_EQ(WireTest::Describe(file), R"(file orvo/v1/resources/app.proto package pkw.io.orvo.proto.v1.resources
import quarnel/v1/enums/country_codes.proto
message Adjust (0)
  1 app_token string
  2 banner_impression_event string
  3 interstitial_impression_event string
  4 interstitial_click_event string
  5 rewarded_impression_event string
message Adwords (1)
  1 test string
message IronSource (2)
  1 app_key string
message Facebook (3)
  1 app_id string
message MoPub (4)
  1 app_key string
  2 ad_units map<string, .pkw.io.orvo.proto.v1.resources.Unit_Mo_Pub_Ad>
message Unit_Mo_Pub_Ad (5)
  1 banner_ad_unit_id string
  2 interstitial_unit_id string
  3 rewarded_unit_id string
message Bigquery (6)
  1 analytics_id string
  2 project_id string
  3 credentials_s3_key string
  4 firebase_app_id string
message Drovik (7)
  1 firebase_s2s_api_secret string
  2 link_id string
  3 enable_troas bool
  4 enable_ullam bool
  5 enable_keprin bool
  6 rules_ullam repeated .pkw.io.orvo.proto.v1.resources.Ullam
message Ullam (8)
  1 country .quarnel.v1.enums.CountryCode
  2 percentile double
  3 period int64
message AdMob (9)
  1 app_id string
  2 bundle_id string
message Fyber (10)
  1 app_id string
message Ogury (11)
  1 app_key string
  2 app_id string
  3 banner_ad_unit_id string
  4 interstitial_ad_unit_id string
  5 rewarded_ad_unit_id string
message TikTok (12)
  1 app_id string
message Unity (13)
  1 game_id string
  2 campaign_set_id string
message Vungle (14)
  1 app_id string
message Applovin (15)
  1 bundle_id string
message SearchAds (16)
  1 org_id string
message Tapjoy (17)
  1 sdk_key string
message Mintegral (18)
  1 app_id string
message Verizon (19)
  1 site_id string
message LTV (20)
  1 x double
  2 three_div_zero double
  3 organic_source double
  4 organic_country double
  5 min_installs int64
message Gitlab (21)
  1 project_id string
  2 trigger_token string
message Cloudbuild (22)
  1 enabled bool
  2 enabled_china bool
  3 account_id string
  4 provision_profile_name string
message Platform (23)
  1 display_name string
  2 plus_id int64
  3 bundle_id string
  4 store_id string
  5 google_sheets_id string
  6 adjust map<string, .pkw.io.orvo.proto.v1.resources.Adjust>
  7 facebook map<string, .pkw.io.orvo.proto.v1.resources.Facebook>
  8 mopub map<string, .pkw.io.orvo.proto.v1.resources.MoPub>
  9 bigquery map<string, .pkw.io.orvo.proto.v1.resources.Bigquery>
  10 admob map<string, .pkw.io.orvo.proto.v1.resources.AdMob>
  11 fyber map<string, .pkw.io.orvo.proto.v1.resources.Fyber>
  12 iron_source map<string, .pkw.io.orvo.proto.v1.resources.IronSource>
  13 ogury map<string, .pkw.io.orvo.proto.v1.resources.Ogury>
  14 tiktok map<string, .pkw.io.orvo.proto.v1.resources.TikTok>
  15 unity map<string, .pkw.io.orvo.proto.v1.resources.Unity>
  16 vungle map<string, .pkw.io.orvo.proto.v1.resources.Vungle>
  17 applovin map<string, .pkw.io.orvo.proto.v1.resources.Applovin>
  18 searchads map<string, .pkw.io.orvo.proto.v1.resources.SearchAds>
  19 drovik map<string, .pkw.io.orvo.proto.v1.resources.Drovik>
  20 ltv map<string, .pkw.io.orvo.proto.v1.resources.LTV>
  21 tapjoy map<string, .pkw.io.orvo.proto.v1.resources.Tapjoy>
  22 mintegral map<string, .pkw.io.orvo.proto.v1.resources.Mintegral>
  23 verizon map<string, .pkw.io.orvo.proto.v1.resources.Verizon>
message App (24)
  1 id string
  2 version string
  3 display_name string
  4 icon_url string
  5 bundle_id string
  6 enabled bool
  7 platforms map<string, .pkw.io.orvo.proto.v1.resources.Platform>
  8 gitlab .pkw.io.orvo.proto.v1.resources.Gitlab
  9 cloudbuild .pkw.io.orvo.proto.v1.resources.Cloudbuild
  10 tiktok_account_ids repeated string
  11 facebook_account_ids repeated string
message Versions_App_With (25)
  1 app .pkw.io.orvo.proto.v1.resources.App
  2 versions repeated string
message Apps (26)
  1 apps repeated .pkw.io.orvo.proto.v1.resources.Versions_App_With
)");
    // Goes over each top-level message to check the nested declarations that the text table does
    // not list.
    for (int i = 0; i < file->message_type_count(); ++i) {
        const auto* m = file->message_type(i);
        // Protobuf creates one nested entry message for each map field. Platform has maps in
        // fields 6 to 23, which makes 18; MoPub has ad_units and App has platforms, one each; the
        // others have none. Adding a map field means changing both this count and the table.
        const int expected = m->name() == "Platform" ? 18 : (m->name() == "MoPub" || m->name() == "App") ? 1 : 0;
        EXPECT_EQ(m->nested_type_count(), expected) << m->name();
        EXPECT_EQ(m->enum_type_count(), 0);
        EXPECT_EQ(m->oneof_decl_count(), 0);
        for (int j = 0; j < m->nested_type_count(); ++j) {
            // The map_entry option marks a nested type as the one generated for a map, so a nested
            // message declared by hand would fail here even if the count matched.
            EXPECT_TRUE(m->nested_type(j)->options().map_entry());
        }
    }
    // Entry types take their name from the field, in camel case with Entry added: iron_source
    // gives IronSourceEntry and platforms gives PlatformsEntry.
    EXPECT_EQ(res::Platform::descriptor()->FindFieldByName("iron_source")->message_type()->name(), "IronSourceEntry");
    EXPECT_EQ(res::App::descriptor()->FindFieldByName("platforms")->message_type()->name(), "PlatformsEntry");
    // These compare pointers, not contents: each generated class must return the very descriptor
    // object that the file holds at that index. The indices are the numbers in parentheses in the
    // table, so inserting a message before one of them shifts them.
    EXPECT_EQ(res::Platform::descriptor(), file->message_type(23));
    EXPECT_EQ(res::Apps::descriptor(), file->message_type(26));
    EXPECT_EQ(res::Adjust::descriptor(), file->message_type(0));
    // The country enum used by Ullam comes from the imported file, so this file declares no enum,
    // and it has no service either.
    EXPECT_EQ(file->enum_type_count(), 0);
    EXPECT_EQ(file->service_count(), 0);
}

// Covers the cloudbuild records, the two service files that build on the Orvo records, and the
// separate app.v1 file.
TEST(AppRegistryDescriptors, OtherFilesAsListed) {
    // Each row pairs a file descriptor with its complete expected text, in the same format as the
    // record table. Service lines add the call path, made of the service's full name and the
    // method name, followed by the request and response types. Two methods may share the same
    // types: Get and GetForGame both take Request_Get_App and return App, so only the path tells
    // them apart.
    WireTest::CheckDescribed({
        {res::Reflection_Cloudbuild::Descriptor(),
         R"(file orvo/v1/resources/cloudbuild.proto package pkw.io.orvo.proto.v1.resources
message Account_Cloudbuild_Apple (0)
  1 id string
  2 display_name string
  3 is_business bool
  4 provider_id string
  5 provider_name string
  6 team_id string
message Accounts_Cloudbuild_Apple (1)
  1 accounts repeated .pkw.io.orvo.proto.v1.resources.Account_Cloudbuild_Apple
message Version_Cloudbuild_Unity (2)
  1 id string
  2 versions repeated string
)"},
        {svc::Reflection_Cloudbuild::Descriptor(),
         R"(file orvo/v1/services/cloudbuild.proto package pkw.io.orvo.proto.v1.services
import orvo/v1/resources/cloudbuild.proto
message Request_Get_Apple_Accounts (0)
message Request_Get_Unity_Versions (1)
message Request_Get_Cloudbuild_YAML (2)
  1 unity_version string
  2 keystore_path string
  3 game_id string
message Response_Cloudbuild_YAML (3)
  1 yaml string
  2 provision_profile_name string
service pkw.io.orvo.proto.v1.services.Service_Cloudbuild
  /pkw.io.orvo.proto.v1.services.Service_Cloudbuild/GetAppleAccounts .pkw.io.orvo.proto.v1.services.Request_Get_Apple_Accounts -> .pkw.io.orvo.proto.v1.resources.Accounts_Cloudbuild_Apple
  /pkw.io.orvo.proto.v1.services.Service_Cloudbuild/GetUnityVersions .pkw.io.orvo.proto.v1.services.Request_Get_Unity_Versions -> .pkw.io.orvo.proto.v1.resources.Version_Cloudbuild_Unity
  /pkw.io.orvo.proto.v1.services.Service_Cloudbuild/GetCloudbuildYAML .pkw.io.orvo.proto.v1.services.Request_Get_Cloudbuild_YAML -> .pkw.io.orvo.proto.v1.services.Response_Cloudbuild_YAML
)"},
        {svc::Reflection_App::Descriptor(), R"(file orvo/v1/services/app.proto package pkw.io.orvo.proto.v1.services
import orvo/v1/resources/app.proto
message Request_Get_App (0)
  1 id string
message Request_Get_App_All (1)
message Request_Create_App (2)
  1 app .pkw.io.orvo.proto.v1.resources.App
message Request_Mutate_App (3)
  1 app .pkw.io.orvo.proto.v1.resources.App
message Response_Mutate_App (4)
  1 app .pkw.io.orvo.proto.v1.resources.App
message Response_Create_App (5)
  1 app .pkw.io.orvo.proto.v1.resources.App
service pkw.io.orvo.proto.v1.services.AppService
  /pkw.io.orvo.proto.v1.services.AppService/Get .pkw.io.orvo.proto.v1.services.Request_Get_App -> .pkw.io.orvo.proto.v1.resources.App
  /pkw.io.orvo.proto.v1.services.AppService/GetForGame .pkw.io.orvo.proto.v1.services.Request_Get_App -> .pkw.io.orvo.proto.v1.resources.App
  /pkw.io.orvo.proto.v1.services.AppService/GetAll .pkw.io.orvo.proto.v1.services.Request_Get_App_All -> .pkw.io.orvo.proto.v1.resources.Apps
  /pkw.io.orvo.proto.v1.services.AppService/Mutate .pkw.io.orvo.proto.v1.services.Request_Mutate_App -> .pkw.io.orvo.proto.v1.services.Response_Mutate_App
  /pkw.io.orvo.proto.v1.services.AppService/Create .pkw.io.orvo.proto.v1.services.Request_Create_App -> .pkw.io.orvo.proto.v1.services.Response_Create_App
)"},
        {api::Reflection_App::Descriptor(), R"(file app/v1/app.proto package app.v1
import types/network.proto
import types/ad_unit.proto
import type/platform.proto
message Request_Get_App_Names (0)
message Request_Get_App_Store_I_Ds (1)
  1 id string
message Request_Get_App_UA_Network_I_Ds (2)
  1 id string
message Request_Get_App_Monetization_Network_I_Ds (3)
  1 id string
message Request_Get_App_Ad_Units (4)
  1 id string
message Request_Get_App (5)
  1 id string
message Request_Create_App (6)
  1 name string
message Request_Put_App (7)
  1 id string
  2 name string
  3 icon_url string
  4 bundle_id string
  5 enabled bool
message Request_Put_UAID (8)
  1 id string
  2 network_id .app.v1.ID_App_Network
message Request_Put_Monetization_ID (9)
  1 id string
  2 network_id .app.v1.ID_App_Network
message Request_Put_App_Store_ID (10)
  1 id string
  2 store_id .app.v1.AppStoreID
message Request_Put_App_Ad_Unit (11)
  1 id string
  2 ad_unit .app.v1.AppAdUnit
message AppName (12)
  1 id string
  2 name string
  3 icon_url string
  4 bundle_id string
  5 enabled bool
message ID_App_Network (13)
  1 network .types.Network
  2 platform .type.Platform
  3 bundle_id string
  4 ids repeated string
message AppStoreID (14)
  1 platform .type.Platform
  2 id string
  3 bundle_id string
message AppAdUnit (15)
  1 platform .type.Platform
  2 id string
  3 ad_unit .types.AdUnit
  4 bundle_id string
message Response_Get_App_Names (16)
  1 apps repeated .app.v1.AppName
message Response_Get_App (17)
  1 app .app.v1.AppName
message Response_Get_App_UA_Network_I_Ds (18)
  1 ids repeated .app.v1.ID_App_Network
message Response_Get_App_Monetization_Network_I_Ds (19)
  1 ids repeated .app.v1.ID_App_Network
message Response_Get_App_Store_I_Ds (20)
  1 ids repeated .app.v1.AppStoreID
message Response_Get_App_Ad_Units (21)
  1 ad_units repeated .app.v1.AppAdUnit
message Response_Create_App (22)
  1 id string
message Response_Put_App (23)
message Response_Put_UAID (24)
message Response_Put_Monetization_ID (25)
message Response_Put_App_Store_ID (26)
message Response_Put_App_Ad_Unit (27)
service app.v1.AppService
  /app.v1.AppService/GetAppNames .app.v1.Request_Get_App_Names -> .app.v1.Response_Get_App_Names
  /app.v1.AppService/GetApp .app.v1.Request_Get_App -> .app.v1.Response_Get_App
  /app.v1.AppService/GetAppUANetworkIDs .app.v1.Request_Get_App_UA_Network_I_Ds -> .app.v1.Response_Get_App_UA_Network_I_Ds
  /app.v1.AppService/GetAppMonetizationNetworkIDs .app.v1.Request_Get_App_Monetization_Network_I_Ds -> .app.v1.Response_Get_App_Monetization_Network_I_Ds
  /app.v1.AppService/GetAppStoreIDs .app.v1.Request_Get_App_Store_I_Ds -> .app.v1.Response_Get_App_Store_I_Ds
  /app.v1.AppService/GetAppAdUnits .app.v1.Request_Get_App_Ad_Units -> .app.v1.Response_Get_App_Ad_Units
  /app.v1.AppService/CreateApp .app.v1.Request_Create_App -> .app.v1.Response_Create_App
  /app.v1.AppService/PutApp .app.v1.Request_Put_App -> .app.v1.Response_Put_App
  /app.v1.AppService/PutUAID .app.v1.Request_Put_UAID -> .app.v1.Response_Put_UAID
  /app.v1.AppService/PutMonetizationID .app.v1.Request_Put_Monetization_ID -> .app.v1.Response_Put_Monetization_ID
  /app.v1.AppService/PutAppStoreID .app.v1.Request_Put_App_Store_ID -> .app.v1.Response_Put_App_Store_ID
  /app.v1.AppService/PutAppAdUnit .app.v1.Request_Put_App_Ad_Unit -> .app.v1.Response_Put_App_Ad_Unit
)"},
    });
    // Like-named holders and types of other packages stay apart.
    EXPECT_NE(res::Reflection_Cloudbuild::Descriptor(), svc::Reflection_Cloudbuild::Descriptor());
    // Both holders have the same class name and differ only in namespace, so a mistaken include or
    // alias could make them refer to one file.
    EXPECT_NE(svc::Reflection_App::Descriptor(), api::Reflection_App::Descriptor());
    // The two requests share a name but not a shape: field 1 is a whole App record in the service
    // package and a plain name string in app.v1. Mixing them up would put the wrong wire content
    // under the same field number.
    EXPECT_NE(svc::Request_Create_App::descriptor(), api::Request_Create_App::descriptor());
    // Index 27 is the last message of the app.v1 table, so this also fails if a message is
    // inserted anywhere before it.
    EXPECT_EQ(api::Response_Put_App_Ad_Unit::descriptor(), api::Reflection_App::Descriptor()->message_type(27));
}

}  // namespace
