/*
 * Pins the byte encoding of the registry, cloud-build and app API messages, and the rules for
 * merging, equality, hashing and JSON text that go with it. A table pairs built messages with
 * space-separated hex; one parameterized test sends each row through a shared checker. The
 * remaining tests start from hex when the input has a shape the setters would not produce, such as
 * repeated records, unknown fields or missing map keys. They then look at the fields, encode
 * again, or compare through MessageRules. Tests share no mutable state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "../WireTestSupport/WireTestSupport.h"

#include "sdk/Scripts/gRPC/Orvo/App/Reflection_App.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Resources/Reflection_App.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Resources/Reflection_Cloudbuild.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Resources/Reflection_Country_Codes.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Services/Reflection_App.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Services/Reflection_Cloudbuild.h"
#include "sdk/Scripts/gRPC/Tessel/Reflection_Ad_Unit.h"
#include "sdk/Scripts/gRPC/Tessel/Reflection_Network.h"
#include "sdk/Scripts/gRPC/Wellknown/Reflection_Platform.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

namespace res = Pkw::Io::Orvo::V1::Resources;
namespace svc = Pkw::Io::Orvo::V1::Services;
namespace api = Pkw::Io::Orvo::App::V1;
using Pkw::Io::Wire::MessageRules;
using WireTest::Hex;
using WireTest::Make;
using WireTest::Parse;
using WireTest::WireCase;

using WireTest::Encode;

// Every byte vector of the country codes, the registry records, the cloud-build
// and v1 service messages and the app API.
const std::vector<WireCase>& Cases() {
    // A function-local static is built on first use, so the table does not depend on the
    // initialization order of other source files. An empty hex string means that the message must
    // encode to no bytes at all.
    static const std::vector<WireCase> cases = {
        {"Ullam country unspecified",
         Make<res::Ullam>([](res::Ullam& m) { m.set_country(res::COUNTRY_CODE_UNSPECIFIED); }), ""},
        {"Ullam AX, 0.5, 7", Make<res::Ullam>([](res::Ullam& m) {
             // A tag byte is the field number times 8 plus the wire type. So 08 is field 1 as a
             // varint, 11 is field 2 as a fixed 8-byte value, and 18 is field 3 as a varint. The
             // double 0.5 has the bits 3FE0000000000000, which go out lowest byte first.
             m.set_country(res::AX);
             m.set_percentile(0.5);
             m.set_period(7);
         }),
         "08 02 11 00 00 00 00 00 00 E0 3F 18 07"},
        {"Ullam AN and CS and ZW", Make<res::Drovik>([](res::Drovik& m) {
             // These codes exceed 127 and need two varint bytes, low seven bits first: 9B 01 is 27
             // + 128 = 155, C1 01 is 65 + 128 = 193 and F3 01 is 115 + 128 = 243. That makes each
             // record three bytes long, which is the 03 after each tag 32 (field 6).
             m.add_rules_ullam()->set_country(res::AN);
             m.add_rules_ullam()->set_country(res::CS);
             m.add_rules_ullam()->set_country(res::ZW);
         }),
         "32 03 08 9B 01 32 03 08 C1 01 32 03 08 F3 01"},
        {"Ullam unlisted country 500",
         Make<res::Ullam>([](res::Ullam& m) { m.set_country(static_cast<res::CountryCode>(500)); }), "08 F4 03"},
        {"Cloudbuild enabled, account ab", Make<res::Cloudbuild>([](res::Cloudbuild& m) {
             // A false bool is the default and leaves no bytes even when it is set explicitly. The
             // output therefore jumps from field 1 (08 01) straight to field 3 (1A 02 61 62).
             m.set_enabled(true);
             m.set_enabled_china(false);
             m.set_account_id("ab");
         }),
         "08 01 1A 02 61 62"},
        {"LTV negative zero is not written", Make<res::LTV>([](res::LTV& m) { m.set_x(-0.0); }), "",
         /*roundTrips=*/false},
        {"LTV all four doubles negative zero", Make<res::LTV>([](res::LTV& m) {
             // Negative zero counts as the default when writing, so the sign never reaches the
             // bytes. Decoding the empty result gives positive zero, which MessageRules treats as
             // a different value; hence the false that exempts this row from the way back.
             m.set_x(-0.0);
             m.set_three_div_zero(-0.0);
             m.set_organic_source(-0.0);
             m.set_organic_country(-0.0);
         }),
         "", false},
        {"Ullam percentile negative zero", Make<res::Ullam>([](res::Ullam& m) { m.set_percentile(-0.0); }), "", false},
        {"LTV NaN is written", Make<res::LTV>([](res::LTV& m) { m.set_x(std::numeric_limits<double>::quiet_NaN()); }),
         "09 00 00 00 00 00 00 F8 7F"},
        {"LTV min_installs", Make<res::LTV>([](res::LTV& m) { m.set_min_installs(3); }), "28 03"},
        {"Drovik rules keep order and duplicates", Make<res::Drovik>([](res::Drovik& m) {
             // The list is neither sorted nor made unique: periods 2, 1, 2 come out as three
             // separate records in the order they were added.
             m.add_rules_ullam()->set_period(2);
             m.add_rules_ullam()->set_period(1);
             m.add_rules_ullam()->set_period(2);
         }),
         "32 02 18 02 32 02 18 01 32 02 18 02"},
        {"new App", Make<res::App>([](res::App&) {}), ""},
        {"new Platform", Make<res::Platform>([](res::Platform&) {}), ""},
        {"new Versions_App_With", Make<res::Versions_App_With>([](res::Versions_App_With&) {}), ""},
        {"new Apps", Make<res::Apps>([](res::Apps&) {}), ""},
        {"App with empty gitlab", Make<res::App>([](res::App& m) { m.mutable_gitlab(); }), "42 00"},
        {"Platform vungle one entry",
         Make<res::Platform>([](res::Platform& m) { (*m.mutable_vungle())["k"].set_app_id("a"); }),
         "82 01 08 0A 01 6B 12 03 0A 01 61"},
        {"Platform verizon two-byte tag", Make<res::Platform>([](res::Platform& m) { (*m.mutable_verizon())["k"]; }),
         "BA 01 05 0A 01 6B 12 00"},
        {"Platform iron_source is field 12",
         Make<res::Platform>([](res::Platform& m) { (*m.mutable_iron_source())["k"]; }), "62 05 0A 01 6B 12 00"},
        {"Platform plus_id -1", Make<res::Platform>([](res::Platform& m) { m.set_plus_id(-1); }),
         "10 FF FF FF FF FF FF FF FF FF 01"},
        {"Versions_App_With empty version text",
         Make<res::Versions_App_With>([](res::Versions_App_With& m) { m.add_versions(""); }), "12 00"},
        {"App account id lists", Make<res::App>([](res::App& m) {
             // The setters run in the opposite order to the bytes. Output follows field numbers,
             // so the tiktok list (field 10, tag 52) precedes the facebook list (field 11, tag
             // 5A). An empty string inside a list is still an element and is written as 52 00,
             // unlike an empty singular string.
             m.add_facebook_account_ids("f");
             m.add_tiktok_account_ids("");
         }),
         "52 00 5A 01 66"},
        {"new Request_Get_Apple_Accounts", Make<svc::Request_Get_Apple_Accounts>([](auto&) {}), ""},
        {"new Request_Get_Unity_Versions", Make<svc::Request_Get_Unity_Versions>([](auto&) {}), ""},
        {"Account_Cloudbuild_Apple defaults",
         Make<res::Account_Cloudbuild_Apple>([](res::Account_Cloudbuild_Apple& m) { m.set_is_business(false); }), ""},
        {"Account_Cloudbuild_Apple is_business",
         Make<res::Account_Cloudbuild_Apple>([](res::Account_Cloudbuild_Apple& m) { m.set_is_business(true); }),
         "18 01"},
        {"Version_Cloudbuild_Unity empty version",
         Make<res::Version_Cloudbuild_Unity>([](res::Version_Cloudbuild_Unity& m) { m.add_versions(""); }), "12 00"},
        {"Request_Get_Cloudbuild_YAML tags", Make<svc::Request_Get_Cloudbuild_YAML>([](auto& m) {
             // game_id is field 3 although it is set first: the tags 0A, 12 and 1A carry the
             // values u, k and g. A mix-up of the three numbers would still parse, since all are
             // strings, so distinct letters are needed to expose it.
             m.set_game_id("g");
             m.set_unity_version("u");
             m.set_keystore_path("k");
         }),
         "0A 01 75 12 01 6B 1A 01 67"},
        {"v1 Request_Get_App_All", Make<svc::Request_Get_App_All>([](auto&) {}), ""},
        {"v1 Request_Get_App empty id", Make<svc::Request_Get_App>([](auto& m) { m.set_id(""); }), ""},
        {"v1 Request_Create_App empty app", Make<svc::Request_Create_App>([](auto& m) { m.mutable_app(); }), "0A 00"},
        {"app API Request_Get_App_Names", Make<api::Request_Get_App_Names>([](auto&) {}), ""},
        {"app API Request_Put_App enabled", Make<api::Request_Put_App>([](auto& m) { m.set_enabled(true); }), "28 01"},
        {"app API Request_Put_UAID id only", Make<api::Request_Put_UAID>([](auto& m) { m.set_id("i"); }), "0A 01 69"},
        {"app API Request_Put_UAID empty record", Make<api::Request_Put_UAID>([](auto& m) { m.mutable_network_id(); }),
         "12 00"},
        {"app API Request_Put_UAID iOS", Make<api::Request_Put_UAID>([](auto& m) {
             // Setting a field through mutable_network_id also makes the record present. The outer
             // 12 02 is field 2 with two bytes of content, and the inner 10 01 is the platform,
             // field 2 of the nested record, with value 1.
             m.mutable_network_id()->set_platform(Pkw::Io::Wellknown::Type::PLATFORM_IOS);
         }),
         "12 02 10 01"},
        {"app API AppStoreID Android",
         Make<api::AppStoreID>([](auto& m) { m.set_platform(Pkw::Io::Wellknown::Type::PLATFORM_ANDROID); }), "08 02"},
        {"app API AppAdUnit banner",
         Make<api::AppAdUnit>([](auto& m) { m.set_ad_unit(Pkw::Io::Tessel::Types::AD_UNIT_BANNER); }), "18 03"},
        {"app API AppAdUnit undeclared ad unit 7",
         Make<api::AppAdUnit>([](auto& m) { m.set_ad_unit(static_cast<Pkw::Io::Tessel::Types::AdUnit>(7)); }), "18 07"},
        {"app API AppAdUnit all four in number order", Make<api::AppAdUnit>([](auto& m) {
             // The calls are shuffled on purpose of the check: bytes must come out as platform
             // (08), id (12), ad unit (18) and bundle id (22), whatever order the setters ran in.
             m.set_bundle_id("b");
             m.set_ad_unit(Pkw::Io::Tessel::Types::AD_UNIT_REWARDED);
             m.set_id("i");
             m.set_platform(Pkw::Io::Wellknown::Type::PLATFORM_IOS);
         }),
         "08 01 12 01 69 18 01 22 01 62"},
        {"app API ID_App_Network undeclared network 4",
         Make<api::ID_App_Network>([](auto& m) { m.set_network(static_cast<Pkw::Io::Tessel::Types::Network>(4)); }),
         "08 04"},
        {"app API ID_App_Network ids with empty and duplicate", Make<api::ID_App_Network>([](auto& m) {
             // All three elements must survive, including the empty one as 22 00 and the second x.
             // Dropping either would shift the positions of later ids.
             m.add_ids("x");
             m.add_ids("");
             m.add_ids("x");
         }),
         "22 01 78 22 00 22 01 78"},
        {"app API empty list response", Make<api::Response_Get_App_Names>([](auto&) {}), ""},
        {"app API two names in order", Make<api::Response_Get_App_Names>([](auto& m) {
             // Each element gets its own tag and length: 0A 03 wraps the three bytes 0A 01 61 of
             // the first record, and the second follows in the same form with 62.
             m.add_apps()->set_id("a");
             m.add_apps()->set_id("b");
         }),
         "0A 03 0A 01 61 0A 03 0A 01 62"},
        {"app API Response_Put_App", Make<api::Response_Put_App>([](auto&) {}), ""},
        {"app API Response_Put_UAID", Make<api::Response_Put_UAID>([](auto&) {}), ""},
        {"app API Response_Put_Monetization_ID", Make<api::Response_Put_Monetization_ID>([](auto&) {}), ""},
        {"app API Response_Put_App_Store_ID", Make<api::Response_Put_App_Store_ID>([](auto&) {}), ""},
        {"app API Response_Put_App_Ad_Unit", Make<api::Response_Put_App_Ad_Unit>([](auto&) {}), ""},
        {"app API Response_Get_App absent", Make<api::Response_Get_App>([](auto&) {}), ""},
        {"app API Response_Get_App empty", Make<api::Response_Get_App>([](auto& m) { m.mutable_app(); }), "0A 00"},
        {"app API Response_Create_App empty id", Make<api::Response_Create_App>([](auto&) {}), ""},
    };
    return cases;
}

// The fixture holds no state; it only gives the table rows a suite to be instantiated under.
class AppRegistryWire : public testing::TestWithParam<WireCase> {};

TEST_P(AppRegistryWire, EncodesToTheGivenBytesAndBack) { WireTest::CheckWireCase(GetParam()); }

// Test names may contain only letters, digits and underscores, and the row descriptions have
// spaces and commas, so the index is used instead. Row 0 becomes case0. Inserting a row in the
// middle renumbers those after it, which matters to any test filter that names a case.
INSTANTIATE_TEST_SUITE_P(Table, AppRegistryWire, testing::ValuesIn(Cases()),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

// Returns the raw bit pattern, because == cannot tell 0.0 from -0.0. Positive zero gives 0, while
// negative zero has just the top bit set. Copying the bytes avoids the undefined behavior of
// reading a double through an integer pointer.
std::uint64_t Bits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// Separates three behaviors of -0.0: the message keeps it in memory, encoding and field-by-field
// merging skip it as a default, and whole-record copies carry it along.
TEST(AppRegistryDoubles, NegativeZeroIsKeptButNeitherWrittenNorMerged) {
    res::LTV negative;
    negative.set_x(-0.0);
    EXPECT_EQ(negative.ByteSizeLong(), 0u);
    EXPECT_FALSE(MessageRules::Equals(negative, res::LTV()));
    EXPECT_TRUE(std::signbit(negative.x()));

    // Merging -0.0 changes nothing, also not a target that holds a number.
    res::LTV target;
    // The 5 shows that a merged -0.0 does not overwrite an existing number, while x, left unset
    // here, shows that it does not replace positive zero either.
    target.set_organic_source(5);
    res::LTV other;
    other.set_organic_source(-0.0);
    other.set_x(-0.0);
    target.MergeFrom(other);
    EXPECT_EQ(target.organic_source(), 5);
    // The comparison is made on bits because target.x() == 0.0 would also hold if the sign had
    // been merged in.
    EXPECT_EQ(Bits(target.x()), 0u);
    res::Ullam rule;
    res::Ullam zero;
    zero.set_percentile(-0.0);
    rule.MergeFrom(zero);
    EXPECT_EQ(Bits(rule.percentile()), 0u);

    // Copies keep the bits: construction, assignment, and map values.
    res::LTV constructed(negative);
    res::LTV assigned;
    assigned = negative;
    EXPECT_TRUE(MessageRules::Equals(constructed, negative));
    EXPECT_TRUE(MessageRules::Equals(assigned, negative));
    res::Platform platform;
    (*platform.mutable_ltv())["k"] = negative;
    res::Platform copy(platform);
    EXPECT_TRUE(std::signbit(copy.ltv().at("k").x()));
    // Merging a map copies the value under a key as a whole instead of merging its fields one by
    // one. The -0.0 inside the record therefore survives here, although the direct merge of an LTV
    // above drops it.
    res::Platform merged;
    merged.MergeFrom(platform);
    EXPECT_TRUE(std::signbit(merged.ltv().at("k").x()));
}

// Doubles are compared by bit pattern, not by ==, under which NaN would differ even from itself.
// The hash has to agree with that, as equal messages must have equal hashes.
TEST(AppRegistryDoubles, NaNIsWrittenAndEqualsTheSameBits) {
    res::LTV a;
    a.set_x(std::numeric_limits<double>::quiet_NaN());
    res::LTV b;
    b.set_x(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(MessageRules::Equals(a, b));
    EXPECT_EQ(MessageRules::Hash(a), MessageRules::Hash(b));
    res::LTV other;
    // Negating a NaN flips its sign bit, so this is still NaN but has other bits and must not
    // compare equal.
    other.set_x(-std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(MessageRules::Equals(a, other));
    res::LTV zero;
    zero.set_x(0.0);
    res::LTV negative;
    negative.set_x(-0.0);
    // The reverse case: == calls these two values equal, yet their bits differ, and so do the
    // messages. Both encode to no bytes, so equal bytes do not imply equal messages.
    EXPECT_FALSE(MessageRules::Equals(zero, negative));
}

// Enums are open and bools are normalized: a country number without a name is kept as it came,
// while a nonzero bool is reduced to 1.
TEST(AppRegistryWireDecode, CountryCodesAndBools) {
    const auto unlisted = Parse<res::Ullam>("08 F4 03");
    EXPECT_EQ(static_cast<int>(unlisted.country()), 500);
    EXPECT_EQ(Encode(unlisted), "08 F4 03");
    // F4 03 is 116 + 3 * 128 = 500 and F5 03 is 501. Both lack a name here, so the hash must draw
    // on the number and not fall back to a common value for unlisted codes.
    EXPECT_NE(MessageRules::Hash(unlisted), MessageRules::Hash(Parse<res::Ullam>("08 F5 03")));
    // The text form uses the bare number when the code has no name, and the quoted name when it
    // has one, as 1 gives AF.
    EXPECT_EQ(MessageRules::Text(unlisted), R"({"country":500})");
    EXPECT_EQ(MessageRules::Text(Parse<res::Ullam>("08 01")), R"({"country":"AF"})");
    EXPECT_EQ(Parse<res::Ullam>("").country(), res::COUNTRY_CODE_UNSPECIFIED);
    // A negative enum is sign-extended to 64 bits on the wire, which takes ten varint bytes.
    // Reading keeps the low 32 bits, and these give -1 again.
    const auto negative = Parse<res::Ullam>("08 FF FF FF FF FF FF FF FF FF 01");
    EXPECT_EQ(static_cast<int>(negative.country()), -1);

    // The varint 2 in field 3 reads as true, and true is written as 1, so these bytes do not come
    // back unchanged. The same holds for the 5 in field 5 of Request_Put_App.
    const auto two = Parse<res::Drovik>("18 02");
    EXPECT_TRUE(two.enable_troas());
    EXPECT_EQ(Encode(two), "18 01");
    EXPECT_EQ(Encode(Parse<api::Request_Put_App>("28 05")), "28 01");
}

TEST(AppRegistryWireDecode, MapEntriesOfRecords) {
    // The same key twice keeps the last; no value gives an empty record; no key files under "".
    const auto mopub = Parse<res::MoPub>(
        "12 08 0A 01 6B 12 03 0A 01 31 12 08 0A 01 6B 12 03 12 01 32"
        "12 03 0A 01 6A 12 05 12 03 1A 01 72");
    // Four entries give three keys. The first k holds banner "1" and the second holds only
    // interstitial "2", so the banner is empty afterwards. The entry 12 03 0A 01 6A has key j and
    // no value, and the last has a value with rewarded "r" but no key.
    ASSERT_EQ(mopub.ad_units().size(), 3u);
    EXPECT_EQ(mopub.ad_units().at("k").banner_ad_unit_id(), "");
    EXPECT_EQ(mopub.ad_units().at("k").interstitial_unit_id(), "2");
    EXPECT_TRUE(MessageRules::Equals(mopub.ad_units().at("j"), res::Unit_Mo_Pub_Ad()));
    EXPECT_EQ(mopub.ad_units().at("").rewarded_unit_id(), "r");

    // The entry contains only its key p. It must still create the map element, with a Platform
    // equal to a new one.
    const auto app = Parse<res::App>("3A 03 0A 01 70");
    ASSERT_EQ(app.platforms().size(), 1u);
    EXPECT_TRUE(MessageRules::Equals(app.platforms().at("p"), res::Platform()));
}

// Fields that a message does not declare are kept, take part in equality and are written after the
// declared fields, here at several levels of nesting.
TEST(AppRegistryWireDecode, UnknownFieldsInNestedRecords) {
    // Field 6 (32 01 78) is not declared in Adjust and arrives before field 5 (2A 01 72). On
    // encoding the declared field comes first, so the order of the two is swapped.
    const auto adjust = Parse<res::Adjust>("32 01 78 2A 01 72");
    EXPECT_EQ(Encode(adjust), "2A 01 72 32 01 78");
    res::Adjust plain;
    plain.set_rewarded_impression_event("r");
    EXPECT_FALSE(MessageRules::Equals(adjust, plain));
    // Once read, both input orders lead to the same message: the position of the unknown field
    // relative to declared ones is not remembered.
    EXPECT_TRUE(MessageRules::Equals(adjust, Parse<res::Adjust>("2A 01 72 32 01 78")));

    // Unknown fields deep inside a map value survive a round trip of the outer record.
    const auto platform = Parse<res::Platform>("32 07 0A 01 6B 12 02 30 09");
    // The inner 30 09 is an undeclared field 6 of the Adjust record stored under k. Encoding the
    // outer Platform must descend into the map value and write those two bytes too, or the count
    // after the second parse would be 0.
    const std::string bytes = platform.SerializeAsString();
    const auto back = Parse<res::Platform>(Hex(bytes));
    EXPECT_EQ(back.adjust().at("k").GetReflection()->GetUnknownFields(back.adjust().at("k")).field_count(), 1);
    EXPECT_TRUE(MessageRules::Equals(back, platform));

    // One input is a varint and the other is length-delimited, so both ways of storing a leftover
    // field are exercised. Passing the expected text through Bytes and Hex gives it the same
    // formatting as Encode.
    for (const char* hex : {"08 01", "12 01 78"}) {
        EXPECT_EQ(Encode(Parse<svc::Request_Get_Apple_Accounts>(hex)), Hex(WireTest::Bytes(hex)));
        EXPECT_EQ(Encode(Parse<svc::Request_Get_Unity_Versions>(hex)), Hex(WireTest::Bytes(hex)));
    }
    EXPECT_EQ(Encode(Parse<api::AppName>("30 01 0A 01 69")), "0A 01 69 30 01");
    // Field 1 is a string, but the tag 08 announces a varint. Such a mismatch is no parse error:
    // id stays empty, and the two bytes are kept as an unknown field and written back.
    const auto varint = Parse<api::Request_Get_App>("08 01");
    EXPECT_EQ(varint.id(), "");
    EXPECT_EQ(Encode(varint), "08 01");
    // The types are looked up by name so that one loop body serves them all. Field 1 is a list of
    // records, a record and a string in the first three, so a varint under that number does not
    // fit and has to be kept as unknown.
    for (const char* type : {"Response_Get_App_Names", "Response_Get_App", "Response_Create_App", "Response_Put_App"}) {
        const auto* d = api::Reflection_App::Descriptor()->FindMessageTypeByName(type);
        // The factory owns the prototype, whereas New returns a fresh message that belongs to the
        // caller, hence the unique_ptr.
        std::unique_ptr<google::protobuf::Message> m(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->New());
        ASSERT_TRUE(m->ParseFromString(WireTest::Bytes("08 01")));
        EXPECT_EQ(m->GetReflection()->GetUnknownFields(*m).field_count(), 1) << type;
        EXPECT_EQ(Encode(*m), "08 01");
    }
    // The declared platform is 1 in both; only the undeclared field 6 differs, 1 against 2. That
    // alone makes the messages unequal.
    api::AppAdUnit a = Parse<api::AppAdUnit>("08 01 30 01");
    api::AppAdUnit b = Parse<api::AppAdUnit>("08 01 30 02");
    EXPECT_FALSE(MessageRules::Equals(a, b));
}

TEST(AppRegistryWireDecode, RepeatedRecordOccurrencesMerge) {
    // Two App records in one Versions_App_With read into one App.
    const auto versions = Parse<res::Versions_App_With>(
        "0A 13 0A 01 31 12 01 61 52 01 78 3A 08 0A 01 6B 12 03 0A 01 64"
        "0A 15 0A 01 32 52 01 79 3A 08 0A 01 6B 12 03 1A 01 73 3A 03 0A 01 6E");
    // The first record has id "1", version "a", list item x and platform k with a display name;
    // the second has id "2", item y, platform k with a bundle id, and platform n. Scalars take the
    // last value given, so version stays "a". Lists are joined to x, y, and the map ends with the
    // keys k and n.
    const auto& app = versions.app();
    EXPECT_EQ(app.id(), "2");
    EXPECT_EQ(app.version(), "a");
    ASSERT_EQ(app.tiktok_account_ids_size(), 2);
    EXPECT_EQ(app.tiktok_account_ids(1), "y");
    ASSERT_EQ(app.platforms().size(), 2u);
    EXPECT_EQ(app.platforms().at("k").display_name(), "");  // the later entry replaces the earlier one
    EXPECT_EQ(app.platforms().at("k").bundle_id(), "s");

    const auto mutate = Parse<svc::Response_Mutate_App>("0A 03 0A 01 61 0A 03 12 01 76");
    EXPECT_EQ(mutate.app().id(), "a");
    EXPECT_EQ(mutate.app().version(), "v");

    // The two records carry networks 1 and 2 and ids a and b. Merging them replaces the network by
    // the later number but appends to the ids.
    const auto uaid = Parse<api::Request_Put_UAID>("12 05 08 01 22 01 61 12 05 08 02 22 01 62");
    EXPECT_EQ(static_cast<int>(uaid.network_id().network()), 2);
    ASSERT_EQ(uaid.network_id().ids_size(), 2);
    EXPECT_EQ(uaid.network_id().ids(0), "a");

    // Elements of a list need not be adjacent. Field 4 occurs three times with fields 1 and 3 in
    // between, and yields a, b and the empty string. The 62 under tag 1A belongs to another field
    // and adds no id.
    const auto ids = Parse<api::ID_App_Network>("22 01 61 08 05 22 01 62 1A 01 62 22 00");
    ASSERT_EQ(ids.ids_size(), 3);
    EXPECT_EQ(ids.ids(1), "b");
    EXPECT_EQ(ids.ids(2), "");

    const auto app1 = Parse<api::Response_Get_App>("0A 03 0A 01 61 0A 03 12 01 6E");
    EXPECT_EQ(app1.app().id(), "a");
    EXPECT_EQ(app1.app().name(), "n");
    // A singular string that occurs twice keeps the last value, whereas in the next check each
    // occurrence of a repeated record counts, even the empty one written as 0A 00.
    EXPECT_EQ(Parse<api::Response_Create_App>("0A 01 61 0A 01 62").id(), "b");
    EXPECT_EQ(Parse<api::Response_Get_App_Names>("0A 00 0A 03 0A 01 62").apps_size(), 2);
}

// MergeFrom treats each kind of field differently: map entries replace those with the same key,
// lists are appended, present records are merged, and default scalars are ignored.
TEST(AppRegistryMerge, MapsOfRecordsListsAndRecords) {
    res::Platform target;
    (*target.mutable_adjust())["both"].set_app_token("old");
    (*target.mutable_adjust())["both"].set_interstitial_click_event("kept?");
    (*target.mutable_adjust())["mine"].set_app_token("m");
    res::Platform other;
    (*other.mutable_adjust())["both"].set_app_token("new");
    (*other.mutable_adjust())["theirs"].set_app_token("t");
    // The union of both, mine and both, theirs has three keys. Under "both" the result is exactly
    // the other side's record, so the click event "kept?" is lost although the other side never
    // set it.
    target.MergeFrom(other);
    ASSERT_EQ(target.adjust().size(), 3u);
    // The merged-in record replaces the one under the same key, it is not merged into it.
    EXPECT_TRUE(MessageRules::Equals(target.adjust().at("both"), other.adjust().at("both")));
    EXPECT_EQ(target.adjust().at("mine").app_token(), "m");
    EXPECT_EQ(target.adjust().at("theirs").app_token(), "t");

    res::App a;
    (*a.mutable_platforms())["ios"].set_bundle_id("a");
    res::App b;
    (*b.mutable_platforms())["ios"].set_store_id("s");
    (*b.mutable_platforms())["android"];
    b.mutable_gitlab()->set_project_id("p");
    b.add_facebook_account_ids("f");
    // The ios entry now holds only store id "s", and its bundle id "a" is gone. By contrast
    // gitlab, absent in a, is created from b, and the facebook list gains one element.
    a.MergeFrom(b);
    EXPECT_EQ(a.platforms().size(), 2u);
    EXPECT_EQ(a.platforms().at("ios").bundle_id(), "");
    EXPECT_EQ(a.gitlab().project_id(), "p");
    EXPECT_EQ(a.facebook_account_ids_size(), 1);

    res::MoPub m1;
    (*m1.mutable_ad_units())["k"].set_banner_ad_unit_id("old");
    (*m1.mutable_ad_units())["x"];
    res::MoPub m2;
    (*m2.mutable_ad_units())["k"].set_rewarded_unit_id("new");
    // Key k is replaced whole, so the old banner disappears, while x, which m2 lacks, stays.
    m1.MergeFrom(m2);
    EXPECT_EQ(m1.ad_units().at("k").banner_ad_unit_id(), "");
    EXPECT_EQ(m1.ad_units().at("k").rewarded_unit_id(), "new");
    EXPECT_EQ(m1.ad_units().size(), 2u);

    res::Version_Cloudbuild_Unity v1;
    v1.set_id("keep");
    v1.add_versions("1");
    res::Version_Cloudbuild_Unity v2;
    // The empty string counts as a list element and is appended, but the unset id of v2 is a
    // default and cannot erase "keep".
    v2.add_versions("");
    v1.MergeFrom(v2);
    EXPECT_EQ(v1.id(), "keep");
    EXPECT_EQ(v1.versions_size(), 2);

    res::Accounts_Cloudbuild_Apple accounts;
    accounts.add_accounts()->set_id("a");
    // A message must not be merged into itself, so a copy serves as the source. The equal record
    // is appended regardless: lists are not checked for duplicates.
    res::Accounts_Cloudbuild_Apple same = accounts;
    accounts.MergeFrom(same);
    EXPECT_EQ(accounts.accounts_size(), 2);

    svc::Request_Mutate_App withApp;
    withApp.mutable_app()->set_id("i");
    const svc::Request_Mutate_App before = withApp;
    // An absent record in the source leaves the target's record present and untouched.
    withApp.MergeFrom(svc::Request_Mutate_App());
    EXPECT_TRUE(MessageRules::Equals(withApp, before));

    api::AppName name;
    name.set_enabled(true);
    name.set_bundle_id("b");
    api::AppName plain;
    plain.set_name("n");
    // plain has enabled false, which looks the same as not set, so true remains. It follows that a
    // merge can turn such a flag on but never off.
    name.MergeFrom(plain);
    EXPECT_TRUE(name.enabled());
    EXPECT_EQ(name.bundle_id(), "b");

    api::Response_Create_App created;
    created.set_id("x");
    created.MergeFrom(api::Response_Create_App());
    EXPECT_EQ(created.id(), "x");
}

// Equality distinguishes an absent record from a present empty one, and it respects list order.
TEST(AppRegistryEquality, PresenceOrderAndSharedBytes) {
    EXPECT_FALSE(MessageRules::Equals(Parse<res::App>("42 00"), res::App()));
    EXPECT_FALSE(MessageRules::Equals(Parse<svc::Request_Create_App>("0A 00"), svc::Request_Create_App()));
    EXPECT_FALSE(MessageRules::Equals(Parse<api::Response_Get_App>("0A 00"), api::Response_Get_App()));
    EXPECT_FALSE(MessageRules::Equals(Parse<api::Request_Put_UAID>("12 00"), api::Request_Put_UAID()));
    EXPECT_FALSE(MessageRules::Equals(Parse<api::Response_Get_App_Names>("0A 03 0A 01 61 0A 03 0A 01 62"),
                                      Parse<api::Response_Get_App_Names>("0A 03 0A 01 62 0A 03 0A 01 61")));

    // Same values, same bytes: Request_Put_App and AppName, and the two network-id puts.
    api::Request_Put_App put;
    put.set_id("i");
    put.set_name("n");
    put.set_icon_url("u");
    put.set_bundle_id("b");
    put.set_enabled(true);
    // Parse expects hex text, so the raw bytes are converted first. The round trip through another
    // type works only while both types give the same numbers and wire types to their fields.
    const auto name = Parse<api::AppName>(Hex(put.SerializeAsString()));
    EXPECT_EQ(name.icon_url(), "u");
    EXPECT_TRUE(name.enabled());
    EXPECT_EQ(name.SerializeAsString(), put.SerializeAsString());
    api::Request_Put_UAID ua;
    ua.set_id("i");
    ua.mutable_network_id()->add_ids("x");
    EXPECT_EQ(Parse<api::Request_Put_Monetization_ID>(Hex(ua.SerializeAsString())).SerializeAsString(),
              ua.SerializeAsString());
}

// Unset fields are left out of the text, enums appear by name, and field names turn into camel
// case: each underscore goes and the letter after it is capitalized, so firebase_s2s_api_secret
// gives firebaseS2sApiSecret.
TEST(AppRegistryText, JsonNames) {
    api::AppAdUnit unit;
    unit.set_ad_unit(Pkw::Io::Tessel::Types::AD_UNIT_BANNER);
    unit.set_bundle_id("b");
    EXPECT_EQ(MessageRules::Text(unit), R"({"adUnit":"AD_UNIT_BANNER","bundleId":"b"})");
    res::Drovik d;
    d.set_firebase_s2s_api_secret("s");
    EXPECT_EQ(MessageRules::Text(d), R"({"firebaseS2sApiSecret":"s"})");
}

}  // namespace
