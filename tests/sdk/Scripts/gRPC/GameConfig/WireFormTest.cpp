// Wire form of the schema messages, one table of (message, field values,
// bytes). Field values are protobuf text format; bytes are hex.
#include "../WireTestSupport/WireTestSupport.h"
#include "sdk/Scripts/gRPC/Common/Parser.h"
#include "sdk/Scripts/gRPC/Common/Testing/BuildMessage.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Resources/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/PostInit/V2/Services/Reflection_Postinit.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Pkw::Io::Common::ToByteArray;
using Pkw::Io::Common::Testing::BuildMessage;
using Pkw::Io::Wire::MessageRules;
using WireTest::Bytes;
using WireTest::Hex;

// MatchesTheTable skips its encoding half for Decode and its decoding half for Encode, so a row
// marked with either proves less than a Both row.
enum class Way {
    Both,    // the fields encode to the bytes and the bytes decode to the fields
    Encode,  // only fields to bytes (-0.0: decoding gives +0.0)
    Decode,  // only bytes to fields; `unknown` and `written` describe the result
};

// Rows fill these members by position, and the defaults describe the plain case: checked both
// ways, no unknown fields, same bytes when written again. A new member therefore belongs at the
// end and needs a default, or existing rows change meaning. The pointers refer to string literals,
// so copying a row is cheap and its text outlives it.
struct WireCase {
    const char* name;
    const char* type;
    const char* fields;
    const char* wire;
    Way way = Way::Both;
    // Hex, like `wire`. Unknown fields inside a sub-message do not belong here: "v6 thresholds
    // read as v5" leaves this empty although its threshold record holds two of them, and only the
    // bytes written again show that they were kept.
    const char* unknown = "";       // top-level unknown fields after decoding
    // Null and "" differ: "" would claim that the decoded message encodes to nothing.
    const char* written = nullptr;  // encoding of the decoded message; null: `wire`
};

// The two CPMThreshold versions share field 1 but not field 2, which v2 sends as text (tag 12) and
// v1 as a double (tag 11). The rows that read one version as the other depend on this difference.
constexpr const char* kV2Threshold = "gameconfig.v2.stepback.resources.CPMThreshold";
constexpr const char* kV1Threshold = "gameconfig.v1.stepback.resources.CPMThreshold";
constexpr const char* kV2Stepback = "gameconfig.v2.stepback.resources.Config";
constexpr const char* kConsent = "gameconfig.v3.config.resources.ConsentResponse";
constexpr const char* kLocalization = "gameconfig.v3.config.resources.Localization";
constexpr const char* kV6Request = "gameconfig.v6.config.services.GetConfigRequest";
constexpr const char* kV6Config = "gameconfig.v6.config.resources.Config";
constexpr const char* kV6GameConfig = "gameconfig.v6.config.resources.GameConfig";
constexpr const char* kV5Threshold = "gameconfig.v5.config.resources.Threshold";
constexpr const char* kV5Config = "gameconfig.v5.config.resources.Config";
constexpr const char* kV4Config = "gameconfig.v4.config.resources.Config";
constexpr const char* kV3Config = "gameconfig.v3.config.resources.Config";
constexpr const char* kV2Value = "gameconfig.v2.postinit.services.ConversionValue";
constexpr const char* kV2Nothing = "gameconfig.v2.postinit.services.Nothing";
constexpr const char* kV2PostInit = "gameconfig.v2.postinit.services.PostInitRequest";
constexpr const char* kV2Query = "gameconfig.v2.postinit.services.GetConversionValueRequest";
constexpr const char* kV1Query = "gameconfig.v1.postinit.services.GetConversionValueRequest";

// To work out a row by hand, take field number * 8 + wire type as the tag and write it as a
// varint, low seven bits first. Field 21 as text gives 21 * 8 + 2 = 170, which no longer fits
// seven bits and becomes AA 01; the length and the characters follow. Fixed-width numbers are
// little-endian, so the double 1.5 ends in F8 3F. A negative int32 is sign-extended to 64 bits,
// hence nine FF bytes and a final 01 for -1.
const std::vector<WireCase> kCases = {
    // Defaults and messages without fields write nothing.
    {"default request", kV6Request, "", ""},
    {"postinit Nothing", kV2Nothing, "", ""},
    {"gdpr Nothing", "gameconfig.v1.gdpr.services.Nothing", "", ""},
    {"FindMe request", "gameconfig.v1.country.services.FindMeRequest", "", ""},
    {"create stepback reply", "gameconfig.v2.stepback.services.CreateStepbackConfigResponse", "", ""},
    {"request defaults never written", kV6Request,
     "stepback_config_id: 0 eligible_for_stepback_sampling: false is_tablet: false att_status: 0", ""},
    {"empty FindMe reply", "gameconfig.v1.country.services.FindMeResponse", "", ""},
    {"empty consent", kConsent, "", ""},

    // A present sub-message is written even when it encodes to nothing.
    {"present empty localization", kConsent, "localization {}", "0A 00"},
    {"present empty stepback config", "gameconfig.v2.stepback.services.GetStepbackConfigResponse", "config {}",
     "0A 00"},
    {"present empty game table", kV6Config, "game {}", "0A 00"},
    {"default threshold still a list element", kV2Stepback, "interstitial_cpm_thresholds {}", "12 00"},
    {"empty v6 threshold record", kV6Config, "thresholds {}", "2A 00"},

    // Scalars.
    {"v2 threshold", kV2Threshold, "stepback: 2 cpm: \"0.5\"", "08 02 12 03 30 2E 35"},
    {"v1 threshold", kV1Threshold, "stepback: 1 cpm: 1.5", "08 01 11 00 00 00 00 00 00 F8 3F"},
    {"v2 stepback config", kV2Stepback, "banner_cpm_thresholds { stepback: 2 cpm: \"0.5\" } sampled: true",
     "0A 07 08 02 12 03 30 2E 35 20 01"},
    {"stepback request config_id", "gameconfig.v2.stepback.services.GetStepbackConfigRequest", "config_id: 7", "50 07"},
    {"conversion value 5", kV2Value, "value: 5", "08 05"},
    {"conversion value -1 ten-byte varint", kV2Value, "value: -1", "08 FF FF FF FF FF FF FF FF FF 01"},
    {"conversion value 0", kV2Value, "value: 0", ""},
    {"conversion query os and currency", kV2Query, "os: \"android\" iap_currency: \"USD\"",
     "1A 07 61 6E 64 72 6F 69 64 82 02 03 55 53 44"},
    {"sum_iap_revenue float", kV2Query, "sum_iap_revenue: 1.25", "FD 01 00 00 A0 3F"},
    {"is_tablet", kV2PostInit, "is_tablet: true", "58 01"},
    {"two-byte tags 16 to 18", kV2PostInit, "timezone_offset: \"1\" free_diskpace: \"2\" total_diskspace: \"3\"",
     "82 01 01 31 8A 01 01 32 92 01 01 33"},
    {"v6 free_diskpace two-byte tag", kV6Request, "free_diskpace: \"12\"", "92 01 02 31 32"},
    {"v6 advertising_id is 21", kV6Request, "advertising_id: \"a\"", "AA 01 01 61"},
    {"negative att_status", kV6Request, "att_status: -1", "A0 01 FF FF FF FF FF FF FF FF FF 01"},
    {"consent report without ads_consent", "gameconfig.v1.gdpr.services.GiveConsentRequest",
     "advertising_id: \"a\" ads_consent: false app_bundle_id: \"b\"", "0A 01 61 1A 01 62"},
    {"revenue travels as text", "gameconfig.v1.exchange.services.ConvertRequest", "currency: \"EUR\" revenue: \"1.5\"",
     "0A 03 45 55 52 12 03 31 2E 35"},
    {"converted revenue as text", "gameconfig.v1.exchange.services.ConvertResponse", "converted_revenue: \"2\"",
     "0A 01 32"},
    {"v5 threshold doubles", kV5Threshold, "percentile: 90 value: 0.5",
     "09 00 00 00 00 00 80 56 40 11 00 00 00 00 00 00 E0 3F"},
    {"localization tag 38", kLocalization, "privacy_desc_button: \"x\"", "B2 02 01 78"},
    {"localization tag 40", kLocalization, "privacy_desc_off: \"x\"", "C2 02 01 78"},
    {"localization tag 51", kLocalization, "warning_title: \"x\"", "9A 03 01 78"},
    {"thresholds keep wire order", kV6Config,
     "thresholds { percentile: \"1\" } thresholds { percentile: \"2\" } thresholds { percentile: \"3\" }",
     "2A 03 0A 01 31 2A 03 0A 01 32 2A 03 0A 01 33"},
    {"collector event with only Type", "analyticspb.Event", "Type: \"x\"", "12 01 78"},
    {"collector batch of two", "analyticspb.Events", "Events { Type: \"a\" } Events { Type: \"b\" }",
     "0A 03 12 01 61 0A 03 12 01 62"},

    // -0.0 is not written; NaN is.
    {"double -0.0 not written", kV5Threshold, "percentile: -0", "", Way::Encode},
    {"double NaN written", kV5Threshold, "percentile: nan", "09 00 00 00 00 00 00 F8 7F"},
    {"float -0.0 not written", kV2Query, "sum_revenue: -0", "", Way::Encode},
    {"float NaN written", kV2Query, "sum_revenue: nan", "B5 01 00 00 C0 7F"},
    {"v1 cpm -0.0 not written", kV1Threshold, "stepback: 1 cpm: -0", "08 01", Way::Encode},

    // Unknown fields are kept and written after the declared ones.
    {"unknown 99 kept", kV2Value, "value: 5", "08 05 98 06 01", Way::Decode, "98 06 01"},
    {"unknown written last", kV2Value, "value: 5", "98 06 01 08 05", Way::Decode, "98 06 01", "08 05 98 06 01"},
    {"localization field 39 after 51", kLocalization, "id: \"a\" warning_title: \"z\"",
     "0A 01 61 BA 02 01 78 9A 03 01 7A", Way::Decode, "BA 02 01 78", "0A 01 61 9A 03 01 7A BA 02 01 78"},
    {"PostInit reply with fields", kV2Nothing, "", "08 05 12 01 61", Way::Decode, "08 05 12 01 61"},
    {"v6 field 6 from a newer backend", kV6Config, "thresholds {}", "32 01 78 2A 00", Way::Decode, "32 01 78",
     "2A 00 32 01 78"},
    {"v4 keeps a field 5 record", kV4Config, "", "2A 00", Way::Decode, "2A 00"},
    {"v3 keeps a field 5 record", kV3Config, "", "2A 03 0A 01 31", Way::Decode, "2A 03 0A 01 31"},

    // A declared number with another wire type is an unknown field.
    {"stepback as length-delimited", kV2Threshold, "", "0A 01 41", Way::Decode, "0A 01 41"},
    {"v2 threshold read as v1", kV1Threshold, "stepback: 2", "08 02 12 03 30 2E 35", Way::Decode, "12 03 30 2E 35"},
    {"v1 threshold read as v2", kV2Threshold, "stepback: 1", "08 01 11 00 00 00 00 00 00 F8 3F", Way::Decode,
     "11 00 00 00 00 00 00 F8 3F"},
    {"v2 stepback inside v3 config", kV3Config, "stepback { banner_cpm_thresholds { stepback: 2 } }",
     "12 07 0A 05 08 02 12 01 35", Way::Decode},
    {"v6 thresholds read as v5", kV5Config, "thresholds {}", "2A 07 0A 02 39 30 12 01 31", Way::Decode},

    // Versions read each other's bytes.
    {"v2 query read as v1", kV1Query, "os: \"android\"",
     "1A 07 61 6E 64 72 6F 69 64 FD 01 00 00 A0 3F 82 02 03 55 53 44", Way::Decode,
     "FD 01 00 00 A0 3F 82 02 03 55 53 44"},
    {"query read as post-init report", kV2PostInit, "os: \"android\"", "1A 07 61 6E 64 72 6F 69 64 B5 01 00 00 80 3F",
     Way::Decode, "B5 01 00 00 80 3F"},

    // Maps: one entry record per pair; of two entries with one key the later wins.
    {"map entry", kV6GameConfig, "values { key: \"a\" value: \"1\" }", "0A 06 0A 01 61 12 01 31"},
    {"repeated map key, later wins", kV6GameConfig, "values { key: \"a\" value: \"2\" }",
     "0A 06 0A 01 61 12 01 31 0A 06 0A 01 61 12 01 32", Way::Decode, "", "0A 06 0A 01 61 12 01 32"},
};

// gtest finds this overload through the argument's namespace and uses it to show the parameter of
// a failing test; without it the struct would be printed as raw bytes.
void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }

// The fixture has no state of its own. Its table tests run under the suite name Schemas/WireForm,
// while the plain TESTs further down are in WireForm, so a filter on one name does not select the
// other.
class WireForm : public ::testing::TestWithParam<WireCase> {};

// Builds the expected message from text, then compares it with the bytes in each direction the row
// allows. The decoding half starts from the table's bytes and not from the encoder's output, so an
// error made the same way in both directions still shows.
TEST_P(WireForm, MatchesTheTable) {
    const WireCase& c = GetParam();
    const auto fields = BuildMessage(c.type, c.fields);
    const std::string wire = Bytes(c.wire);

    if (c.way != Way::Decode) {
        // Both sides go through Hex so that a failure prints readable bytes.
        EXPECT_EQ(Hex(ToByteArray(*fields)), Hex(wire));
        // The size is computed apart from the writing, and an enclosing message uses it as the
        // length prefix. For `value: -1` it must be 11: one tag byte and ten varint bytes.
        EXPECT_EQ(fields->ByteSizeLong(), wire.size());
    }
    if (c.way != Way::Encode) {
        // New() gives an empty message of the same runtime type, so nothing from `fields` can leak
        // into the decoded result.
        std::unique_ptr<google::protobuf::Message> decoded(fields->New());
        // Stops the row here on failure, since a half-read message would only add misleading
        // mismatches below.
        ASSERT_TRUE(decoded->ParseFromString(wire));
        std::string unknown;
        // Reflection returns the unknown fields of this one message level, in the order they were
        // read.
        decoded->GetReflection()->GetUnknownFields(*decoded).SerializeToString(&unknown);
        EXPECT_EQ(Hex(unknown), Hex(Bytes(c.unknown)));
        // This has to come before the unknown fields are discarded, because it checks that they
        // are written back. For "unknown written last" the input 98 06 01 08 05 must come out as
        // 08 05 98 06 01: the declared field first, then the unknown one.
        EXPECT_EQ(Hex(ToByteArray(*decoded)), Hex(Bytes(c.written ? c.written : c.wire)));
        // Drops unknown fields at every level, sub-messages included. `fields` was built from text
        // and has none, so what remains to compare is the declared fields.
        decoded->DiscardUnknownFields();
        // The NaN rows are decoded too, so Equals has to treat a NaN as equal to the same NaN,
        // which the == operator does not.
        EXPECT_TRUE(MessageRules::Equals(*decoded, *fields)) << decoded->ShortDebugString();
    }
}

INSTANTIATE_TEST_SUITE_P(Schemas, WireForm, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WireCase>& test) {
                             // gtest accepts only letters, digits and underscores in a parameter
                             // name and requires each name to be unique. "conversion value -1
                             // ten-byte varint" becomes conversion_value__1_ten_byte_varint, so
                             // two rows must differ in more than their punctuation.
                             std::string name = test.param.name;
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // char other than EOF.
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// 0A 00 is field 1, length-delimited, with length 0: the record carries no content, yet its
// arrival alone marks the sub-message as present. Empty input parses as well and leaves every
// sub-message absent.
TEST(WireForm, AbsentSubMessageIsNotAnEmptyOne) {
    using Pkw::Io::GameConfig::Proto::Config::V6::Resources::Config;
    const auto absent = Pkw::Io::Common::Parser<Config>::ParseFrom("");
    const auto present = Pkw::Io::Common::Parser<Config>::ParseFrom(Bytes("0A 00"));
    // Both results are dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(absent && present);
    EXPECT_FALSE(absent->has_game());
    EXPECT_FALSE(absent->has_stepback() || absent->has_optin() || absent->has_gdpr());
    EXPECT_TRUE(present->has_game());
    // The map is empty in the present table, so only has_game() tells the two messages apart.
    EXPECT_TRUE(present->game().values().empty());
}

// Bytes that are not protobuf encoding fail the parse; merging leaves what
// was read before the fault.
TEST(WireForm, InvalidBytesFailTheParse) {
    using Pkw::Io::GameConfig::Proto::PostInit::V2::Services::Value_Conversion;
    // Each input breaks the encoding itself, not the schema. Field number 0 is not allowed; FF
    // announces another varint byte that never comes; 05 promises five bytes where one follows; 0F
    // is field 1 with wire type 7, which does not exist; 09 needs eight bytes and gets two. A wire
    // type that merely differs from the declared one would be kept as an unknown field, but even
    // an unknown field must be complete.
    const std::vector<std::pair<const char*, const char*>> invalid = {
        {"tag 0", "00"},
        {"truncated varint", "08 FF"},
        {"length past the end", "0A 05 61"},
        {"impossible wire type", "0F 00"},
        {"truncated fixed64", "09 00 00"},
    };
    for (const auto& [name, hex] : invalid) {
        EXPECT_FALSE(Pkw::Io::Common::Parser<Value_Conversion>::ParseFrom(Bytes(hex))) << name;
    }
    Value_Conversion partly;
    // 08 05 is read in full before the record 0A 05 61 runs past the end, so `value` is already 5
    // when the merge returns false. A false result does not mean the message is unchanged.
    EXPECT_FALSE(partly.MergeFromString(Bytes("08 05 0A 05 61")));
    EXPECT_EQ(partly.value(), 5);
}

}  // namespace
