/*
 * Pins the protobuf wire bytes, merging, equality, hashing and JSON text of the event-rule
 * messages from the Bryl Core and Client Event namespaces. Cases() supplies rows of a built
 * message and its expected hex to the parameterised suite, which hands each row to the shared
 * CheckWireCase. The plain tests cover input that such rows cannot express: unknown fields,
 * repeated map keys, competing oneof members and split submessages. They read bytes with Parse,
 * write them with Encode and compare through MessageRules. The tests share only the constant case
 * table, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "../gRPC/WireTestSupport/WireTestSupport.h"

#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Reflection_Client.h"
#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Reflection_Schedule.h"
#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Reflection_View.h"
#include "sdk/Scripts/Bryl/gRPCOut/Core/Event/Reflection_Domain.h"
#include "sdk/Scripts/Bryl/gRPCOut/Core/Event/Reflection_Event.h"
#include "sdk/Scripts/Bryl/gRPCOut/Core/Event/Reflection_Info.h"
#include "sdk/Scripts/Bryl/gRPCOut/Core/Event/Reflection_Interceptor.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

#include <cmath>
#include <limits>

namespace {

using namespace Pkw::Io::Bryl::Core::Event;
using namespace Pkw::Io::Bryl::Client::Event;
using Pkw::Io::Wire::MessageRules;
using WireTest::Hex;
using WireTest::Make;
using WireTest::Parse;
using WireTest::WireCase;

using WireTest::Encode;

// Every byte vector that the event-rule records, requests and responses must
// encode to, each parsed back to an equal message.
const std::vector<WireCase>& Cases() {
    // Built once on the first call and returned by reference afterwards. The expected hex follows
    // the protobuf tag rule, field number times 8 plus wire type: 38 01 is 7 * 8 + 0, so field 7
    // as a varint holding 1, and 32 00 is 6 * 8 + 2, a length-delimited field 6 of length zero.
    static const std::vector<WireCase> cases = {
        {"new Segment", Make<Segment>([](Segment&) {}), ""},
        {"Segment enabled only", Make<Segment>([](Segment& m) { m.set_enabled(true); }), "38 01"},
        {"Segment with empty event_config_set", Make<Segment>([](Segment& m) { m.mutable_event_config_set(); }),
         "32 00"},
        {"Segment platform Android", Make<Segment>([](Segment& m) { m.set_platform(PLATFORM_ANDROID); }), "18 01"},
        {"Value_Parameter int_value 0", Make<Value_Parameter>([](Value_Parameter& m) { m.set_int_value(0); }), "18 00"},
        {"Value_Parameter string_value empty",
         Make<Value_Parameter>([](Value_Parameter& m) { m.set_string_value(""); }), "0A 00"},
        {"Value_Parameter double_value as text",
         Make<Value_Parameter>([](Value_Parameter& m) { m.set_double_value("1.5"); }), "12 03 31 2E 35"},
        {"Info_Level_Event negative int32 takes ten bytes",
         Make<Info_Level_Event>([](Info_Level_Event& m) { m.set_level(-1); }), "10 FF FF FF FF FF FF FF FF FF 01"},
        {"Model fields in number order across the gap", Make<Model>([](Model& m) {
             // The setters run in the order 12, 4, 1 while the bytes come out as 1, 4, 12 (tags
             // 0A, 20, 62), which shows that the field number and not the call order decides the
             // layout.
             m.set_ip_address("i");
             m.set_created_at(1);
             m.set_event_id("e");
         }),
         "0A 01 65 20 01 62 01 69"},
        {"Model one data entry", Make<Model>([](Model& m) { (*m.mutable_data())["k"] = "v"; }),
         "32 06 0A 01 6B 12 01 76"},
        {"new Request_Get_Segments", Make<Request_Get_Segments>([](Request_Get_Segments&) {}), ""},
        {"Request_Get_Segments undeclared platform 7", Make<Request_Get_Segments>([](Request_Get_Segments& m) {
             // The cast is needed because 7 has no enumerator. Proto3 enums are open, so the
             // number must be written as it stands instead of being dropped or turned into zero.
             m.set_platform(static_cast<Pkw::Io::Bryl::Core::Event::Platform>(7));
         }),
         "10 07"},
        {"Response_Dispatch_Event", Make<Response_Dispatch_Event>([](Response_Dispatch_Event&) {}), ""},
        {"Response_Trigger", Make<Response_Trigger>([](Response_Trigger&) {}), ""},
        {"Response_Schedule", Make<Response_Schedule>([](Response_Schedule&) {}), ""},
        {"Response_Create_Segment", Make<Response_Create_Segment>([](Response_Create_Segment&) {}), ""},
        {"Response_Update_Segment", Make<Response_Update_Segment>([](Response_Update_Segment&) {}), ""},
        {"Operation_Disable_Segment", Make<Operation_Disable_Segment>([](Operation_Disable_Segment&) {}), ""},
        {"Operation_Enable_Segment", Make<Operation_Enable_Segment>([](Operation_Enable_Segment&) {}), ""},
        {"Request_List_Segments", Make<Request_List_Segments>([](Request_List_Segments&) {}), ""},
        {"Request_Update_Segment empty disable_segment",
         Make<Request_Update_Segment>([](Request_Update_Segment& m) { m.mutable_disable_segment(); }), "22 00"},
        {"Request_Update_Segment empty enable_segment",
         Make<Request_Update_Segment>([](Request_Update_Segment& m) { m.mutable_enable_segment(); }), "2A 00"},
        {"Request_Update_Segment enable after disable writes field 5 only",
         Make<Request_Update_Segment>([](Request_Update_Segment& m) {
             // Both members belong to the oneof operation. The second call discards the first
             // member, so tag 22 (field 4) must not appear and only 2A 00 (field 5, empty) is
             // left.
             m.mutable_disable_segment();
             m.mutable_enable_segment();
         }),
         "2A 00"},
        {"Operation_Delete_Receiver_Network under field 4",
         Make<Operation_Delete_Receiver_Network>(
             [](Operation_Delete_Receiver_Network& m) { m.mutable_receiver_network()->set_prefix("p"); }),
         "22 03 12 01 70"},
        {"Operation_Add_Receiver_Network under field 1",
         Make<Operation_Add_Receiver_Network>(
             [](Operation_Add_Receiver_Network& m) { m.mutable_receiver_network()->set_prefix("p"); }),
         "0A 03 12 01 70"},
        {"Response_Get_Segments two segments", Make<Response_Get_Segments>([](Response_Get_Segments& m) {
             // The first element holds an id and takes three bytes, 0A 01 61, hence the length 03.
             // The second is empty but still costs 0A 00; leaving it out would change the element
             // count for the reader.
             m.add_segments()->set_id("a");
             m.add_segments();
         }),
         "0A 03 0A 01 61 0A 00"},
        {"Request_Dispatch_Event events under 0x0A",
         Make<Request_Dispatch_Event>([](Request_Dispatch_Event& m) { m.add_events()->set_event_config_id("c"); }),
         "0A 03 0A 01 63"},
        {"Request_Trigger events under 0x22",
         Make<Request_Trigger>([](Request_Trigger& m) { m.add_events()->set_event_config_id("c"); }), "22 03 0A 01 63"},
        {"Request_Trigger CustomerData and event_metadata", Make<Request_Trigger>([](Request_Trigger& m) {
             // Set before the customer data but written after it: event_metadata is field 6 (tag
             // 32) and CustomerData is field 5 (tag 2A).
             m.mutable_event_metadata()->set_created_at(2);
             m.mutable_customerdata()->set_user_mail("m");
         }),
         "2A 03 12 01 6D 32 02 08 02"},
        {"Request_Schedule date", Make<Request_Schedule>([](Request_Schedule& m) { m.set_date("d"); }), "12 01 64"},
    };
    return cases;
}

// Adds no state of its own; it exists to bind the suite name to the WireCase parameter type.
class EventRuleWire : public testing::TestWithParam<WireCase> {};

// Runs once per row of Cases(), so a new row in that table needs no further test code.
TEST_P(EventRuleWire, EncodesToTheGivenBytesAndBack) { WireTest::CheckWireCase(GetParam()); }

// Tests are named by row index because the row names contain spaces, and GoogleTest accepts only
// letters, digits and underscores here. Inserting a row in the middle therefore renumbers the
// tests after it.
INSTANTIATE_TEST_SUITE_P(Table, EventRuleWire, testing::ValuesIn(Cases()),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

// Works from file descriptors instead of a list of message classes, so the helper is given whole
// files and a message added to one of them needs no edit here.
TEST(EventRuleWireDecode, ZeroBytesGiveANewMessageOfEveryType) {
    WireTest::CheckNewMessagesEncodeToNothing({Reflection_Event::Descriptor(), Reflection_Domain::Descriptor(),
                                               Reflection_Info::Descriptor(), Reflection_Interceptor::Descriptor(),
                                               Reflection_Client::Descriptor(), Reflection_Schedule::Descriptor(),
                                               Reflection_View::Descriptor()});
}

// Checks which oneof member is active after parsing, setting and clearing, including members whose
// value equals the default.
TEST(EventRuleWireDecode, OneofMembersKeepTheirCase) {
    // Inside a oneof, a default value still counts as present: 18 00 selects the int member with
    // value 0, and 0A 00 selects the string member with no characters.
    EXPECT_EQ(Parse<Value_Parameter>("18 00").value_case(), Value_Parameter::kIntValue);
    EXPECT_EQ(Parse<Value_Parameter>("0A 00").value_case(), Value_Parameter::kStringValue);

    // Field 2 as an eight-byte double is not the text member: it stays unrecognised.
    const auto wrongType = Parse<Value_Parameter>("11 00 00 00 00 00 00 F8 3F");
    // Tag 11 is 2 * 8 + 1, field 2 with the fixed 64-bit wire type, while the declared member is
    // text and needs wire type 2. The parser files the bytes under unknown fields, so no case is
    // set, yet they are written back and make the message differ from a new one.
    EXPECT_EQ(wrongType.value_case(), Value_Parameter::VALUE_NOT_SET);
    EXPECT_EQ(Encode(wrongType), "11 00 00 00 00 00 00 F8 3F");
    EXPECT_FALSE(MessageRules::Equals(wrongType, Value_Parameter()));

    // Setting one member clears the previous one, and the getter of an inactive member returns its
    // default instead of failing.
    Value_Parameter v;
    v.set_string_value("s");
    v.set_double_value("2");
    EXPECT_EQ(v.value_case(), Value_Parameter::kDoubleValue);
    EXPECT_EQ(v.string_value(), "");
    // After clearing, the case is unset and the getters fall back to an empty string and 0.
    v.clear_value();
    EXPECT_EQ(v.value_case(), Value_Parameter::VALUE_NOT_SET);
    EXPECT_EQ(v.double_value(), "");
    EXPECT_EQ(v.int_value(), 0);

    // Two different operations: the one read last holds; the same one twice merges.
    const auto last = Parse<Request_Update_Segment>("22 00 2A 00");
    EXPECT_EQ(last.operation_case(), Request_Update_Segment::kEnableSegment);
    EXPECT_EQ(Encode(last), "2A 00");
    // Tag 32 is field 6, sent twice. The first copy holds a receiver network with an empty prefix
    // (12 00), the second one with network type 1 (08 01). Both land in the same submessage, and
    // as an empty proto3 string is not written, the output keeps only 08 01.
    const auto merged = Parse<Request_Update_Segment>("32 04 0A 02 12 00 32 04 0A 02 08 01");
    ASSERT_EQ(merged.operation_case(), Request_Update_Segment::kAddReceiverNetwork);
    EXPECT_EQ(merged.add_receiver_network().receiver_network().network_type(), RECEIVER_NETWORK_TYPE_FACEBOOK);
    EXPECT_EQ(Encode(merged), "32 04 0A 02 08 01");

    // Clearing the oneof through its group drops whichever member is set, without naming it.
    Request_Update_Segment clearing;
    clearing.mutable_remove_receiver_network();
    clearing.clear_operation();
    EXPECT_EQ(clearing.operation_case(), Request_Update_Segment::OPERATION_NOT_SET);
    EXPECT_FALSE(clearing.has_disable_segment());
}

// Fields that a message does not declare, or that arrive with the wrong wire type, must survive a
// parse and a write. They come out after the known fields, even where their number is lower.
TEST(EventRuleWireDecode, UnrecognisedFieldsAreKeptAndWrittenLast) {
    struct Row {
        const char* name;
        // Hides the message type, so that rows for different messages fit in one array.
        std::function<std::string(const std::string&)> roundTrip;
        const char* input;
        const char* output;
    };
    // Turns an empty message into a bytes-to-bytes function for its type. The inner lambda keeps
    // its own copy, so the returned function stays valid after via returns.
    auto via = [](auto prototype) {
        return [prototype](const std::string& bytes) {
            // The captured prototype is const inside the lambda, so each call parses into a fresh
            // copy.
            auto m = prototype;
            EXPECT_TRUE(m.ParseFromString(bytes));
            // Every row carries at least one field, known or not, so equality with an empty
            // message would mean that unknown fields were ignored.
            EXPECT_FALSE(MessageRules::Equals(m, decltype(prototype)()));
            return m.SerializeAsString();
        };
    };
    // In the first row, 28 01 is field 5, which Model lacks, and 62 01 78 is field 12 holding x;
    // the known field moves to the front. The add and delete operations store their network under
    // fields 1 and 4, so each sees the other's bytes as unknown.
    const Row rows[] = {
        {"Model field 5 after field 12", via(Model()), "28 01 62 01 78", "62 01 78 28 01"},
        {"Context_Interceptor_Bounded field 4 after field 7", via(Context_Interceptor_Bounded()), "20 05 3A 00",
         "3A 00 20 05"},
        {"Request_Update_Segment field 8", via(Request_Update_Segment()), "40 01 0A 01 73", "0A 01 73 40 01"},
        {"Request_List_Segments any field", via(Request_List_Segments()), "08 01", "08 01"},
        {"add operation read as delete", via(Operation_Delete_Receiver_Network()), "0A 03 12 01 70", "0A 03 12 01 70"},
        {"delete operation read as add", via(Operation_Add_Receiver_Network()), "22 03 12 01 70", "22 03 12 01 70"},
        {"segment id sent as varint", via(Segment()), "08 01", "08 01"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Hex(r.roundTrip(WireTest::Bytes(r.input))), Hex(WireTest::Bytes(r.output)));
    }
    // Keeping unknown bytes must not fill a declared field: the network stays absent, and the id
    // stays empty when field 1 arrives as a varint.
    EXPECT_FALSE(Parse<Operation_Delete_Receiver_Network>("0A 03 12 01 70").has_receiver_network());
    EXPECT_EQ(Parse<Segment>("08 01").id(), "");
}

// Map entries travel as small messages with the key in field 1 and the value in field 2, so a key
// may repeat and either part may be missing.
TEST(EventRuleWireDecode, MapKeysRepeatedAndEntriesMissingParts) {
    // Both entries have key k (6B), with values 1 and 2. The later entry replaces the earlier one,
    // leaving a single element.
    const auto twice = Parse<Model>("32 06 0A 01 6B 12 01 31 32 06 0A 01 6B 12 01 32");
    ASSERT_EQ(twice.data().size(), 1u);
    EXPECT_EQ(twice.data().at("k"), "2");
    // The first entry has only a key and gets an empty value, the second has only a value and is
    // stored under the empty key, and the third is complete apart from an extra field 3 between
    // its parts.
    const auto partial = Parse<Model>("32 03 0A 01 6B 32 03 12 01 76 32 08 0A 01 6A 18 05 12 01 77");
    ASSERT_EQ(partial.data().size(), 3u);
    EXPECT_EQ(partial.data().at("k"), "");
    EXPECT_EQ(partial.data().at(""), "v");
    EXPECT_EQ(partial.data().at("j"), "w");  // field 3 inside an entry is skipped
}

TEST(EventRuleWireDecode, UndeclaredPlatformNumberStays) {
    const auto a = Parse<Request_Get_Segments>("10 07");
    EXPECT_EQ(static_cast<int>(a.platform()), 7);
    EXPECT_EQ(Encode(a), "10 07");
    // Neither 7 nor 8 is a declared platform, yet they must stay distinct in equality and hash,
    // while two parses of the same bytes must hash alike.
    const auto b = Parse<Request_Get_Segments>("10 08");
    EXPECT_FALSE(MessageRules::Equals(a, b));
    EXPECT_NE(MessageRules::Hash(a), MessageRules::Hash(b));
    EXPECT_EQ(MessageRules::Hash(a), MessageRules::Hash(Parse<Request_Get_Segments>("10 07")));
}

// Each occurrence of tag 0A adds one element; unlike a singular submessage, repeated ones are not
// merged together.
TEST(EventRuleWireDecode, RepeatedElementsAppendInWireOrder) {
    const auto r = Parse<Response_List_Segments>("0A 03 0A 01 61 0A 03 0A 01 62");
    ASSERT_EQ(r.segments_size(), 2);
    EXPECT_EQ(r.segments(0).id(), "a");
    EXPECT_EQ(r.segments(1).id(), "b");
}

TEST(EventRuleMerge, ScalarsListsAndOneofs) {
    Set_Event_Config target;
    target.set_operator_(CHAIN_OPERATOR_OR);
    target.add_events()->set_id("t");
    // Its operator is left at the default, so the merge must keep OR in the target, while its two
    // events are appended after t, giving t, a, b.
    Set_Event_Config other;
    other.add_events()->set_id("a");
    other.add_events()->set_id("b");
    target.MergeFrom(other);
    ASSERT_EQ(target.events_size(), 3);
    EXPECT_EQ(target.events(0).id(), "t");
    EXPECT_EQ(target.events(2).id(), "b");
    EXPECT_EQ(target.operator_(), CHAIN_OPERATOR_OR);

    // Merging a message whose oneof holds another member switches the case, so the level
    // information gives way to the revenue information.
    EventInfo info;
    info.mutable_level_event_info()->set_level(3);
    EventInfo revenue;
    revenue.mutable_revenue_event_info()->set_revenue("9.5");
    info.MergeFrom(revenue);
    EXPECT_EQ(info.info_case(), EventInfo::kRevenueEventInfo);
    EXPECT_EQ(info.revenue_event_info().revenue(), "9.5");
    revenue.mutable_revenue_event_info()->set_revenue("changed");
    EXPECT_EQ(info.revenue_event_info().revenue(), "9.5");  // a copy, not shared

    // A merged-in message at its defaults changes nothing.
    Segment filled;
    filled.set_id("s");
    filled.set_platform(PLATFORM_IOS);
    filled.set_enabled(true);
    filled.add_receivers()->set_prefix("p");
    Segment before = filled;
    filled.MergeFrom(Segment());
    EXPECT_TRUE(MessageRules::Equals(filled, before));

    // A oneof string member replaces a message member; a message member merges into the same one.
    Value_Parameter v;
    // The source string is empty, but its case is set, and that alone makes the merge switch from
    // the int member to the string member.
    v.set_int_value(4);
    Value_Parameter s;
    s.set_string_value("");
    v.MergeFrom(s);
    EXPECT_EQ(v.value_case(), Value_Parameter::kStringValue);
}

// Changes a submessage two levels down in the copy; a copy that shared its receivers or their
// metadata would alter the source as well.
TEST(EventRuleMerge, CopiesAreDeep) {
    Segment source;
    source.add_receivers()->mutable_metadata()->set_app_id("a");
    Segment copy(source);
    copy.mutable_receivers(0)->mutable_metadata()->set_app_id("b");
    EXPECT_EQ(source.receivers(0).metadata().app_id(), "a");
    EXPECT_FALSE(MessageRules::Equals(source, copy));
}

TEST(EventRuleEquality, FieldsListsMapsAndUnknownFields) {
    // The two maps hold the same pairs inserted in opposite order, so neither equality nor the
    // hash may depend on insertion or iteration order.
    Model a;
    (*a.mutable_data())["x"] = "1";
    (*a.mutable_data())["y"] = "2";
    Model b;
    (*b.mutable_data())["y"] = "2";
    (*b.mutable_data())["x"] = "1";
    EXPECT_TRUE(MessageRules::Equals(a, b));
    EXPECT_EQ(MessageRules::Hash(a), MessageRules::Hash(b));
    EXPECT_TRUE(MessageRules::Equals(a, a));
    // Messages of different types compare unequal instead of failing.
    EXPECT_FALSE(MessageRules::Equals(a, Request_Get_Segments()));

    // An empty submessage that is present differs from an absent one, matching the 32 00 it puts
    // on the wire.
    Segment present;
    present.mutable_event_config_set();
    EXPECT_FALSE(MessageRules::Equals(present, Segment()));

    // Unlike maps, repeated fields compare by position, so the same ids in another order are not
    // equal.
    Response_Get_Segments ab;
    ab.add_segments()->set_id("a");
    ab.add_segments()->set_id("b");
    Response_Get_Segments ba;
    ba.add_segments()->set_id("b");
    ba.add_segments()->set_id("a");
    EXPECT_FALSE(MessageRules::Equals(ab, ba));
}

// The text uses JSON names such as appBundleId, while CustomerData keeps its capitals. The 64-bit
// created_at appears as a quoted "3", as the protobuf JSON mapping prescribes. Searching for
// fragments leaves the order of the top-level fields open.
TEST(EventRuleText, JsonNamesAndPlatformNumbering) {
    Request_Trigger t;
    t.set_app_bundle_id("b");
    t.mutable_customerdata()->set_user_mail("m");
    t.mutable_event_metadata()->set_created_at(3);
    const std::string text = MessageRules::Text(t);
    EXPECT_NE(text.find("\"appBundleId\":\"b\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"CustomerData\":{\"userMail\":\"m\"}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"eventMetadata\":{\"createdAt\":\"3\"}"), std::string::npos) << text;
    EXPECT_EQ(MessageRules::Text(Request_Trigger()), "{}");

    // Segment.platform 1 is Android in this package.
    EXPECT_EQ(Parse<Segment>("18 01").platform(), PLATFORM_ANDROID);
    EXPECT_EQ(PLATFORM_IOS, 2);
}

}  // namespace
