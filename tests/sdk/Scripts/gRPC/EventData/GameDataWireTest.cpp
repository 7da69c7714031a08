/*
 * Pins the wire format of the document, currency and time messages with hand-written hex. A table
 * pairs built messages with their expected bytes and feeds one parameterised test. Separate tests
 * then start from bytes or from messages and cover what the table does not: default status,
 * unrecognised fields, presence of an empty submessage, merging, and JSON-style text. Expected
 * bytes list fields in ascending field number, whatever order the setters ran in. The tests share
 * no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "../WireTestSupport/WireTestSupport.h"

#include "sdk/Scripts/gRPC/DataStore/V1/Enums/Reflection_Status.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Resources/Reflection_Store.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Reflection_Currency.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Reflection_Time.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

namespace {

using namespace Pkw::Io::Oru::Proto::Game::V1::Enums;
using namespace Pkw::Io::Oru::Proto::Game::V1::Resources;
using namespace Pkw::Io::Oru::Proto::Game::V1::Services;
using Pkw::Io::Wire::MessageRules;
using WireTest::Hex;
using WireTest::Make;
using WireTest::Parse;
using WireTest::WireCase;

using WireTest::Encode;

// Every byte vector of the documents, status codes, currency transactions and server time.
const std::vector<WireCase>& Cases() {
    // A row holds a label, a built message and its hex. Tag bytes are field number times 8 plus
    // wire type, so 08 is field 1 as a varint and 12 is field 2 as length-delimited. A field left
    // at its zero value writes nothing, which is why the OK rows expect an empty string.
    static const std::vector<WireCase> cases = {
        {"Response_Set_Document OK", Make<Response_Set_Document>([](Response_Set_Document&) {}), ""},
        {"Response_Set_Document FAILED",
         Make<Response_Set_Document>([](Response_Set_Document& m) { m.set_status(FAILED); }), "08 01"},
        {"Response_Set_Document NO_CURRENCY",
         Make<Response_Set_Document>([](Response_Set_Document& m) { m.set_status(NO_CURRENCY); }), "08 06"},
        {"Response_Set_Document undeclared status 9",
         Make<Response_Set_Document>([](Response_Set_Document& m) { m.set_status(static_cast<Status>(9)); }), "08 09"},
        {"Response_Get_All_I_Ds Apple, USER_ID_NOT_FOUND", Make<Response_Get_All_I_Ds>([](Response_Get_All_I_Ds& m) {
             // Tag 18 is field 3 and tag 20 is field 4, so the bytes 18 02 20 04 fix Apple at 2
             // and USER_ID_NOT_FOUND at 4.
             m.set_data_type(Apple);
             m.set_status(USER_ID_NOT_FOUND);
         }),
         "18 02 20 04"},
        {"Response_Get_All_I_Ds User, OK", Make<Response_Get_All_I_Ds>([](Response_Get_All_I_Ds& m) {
             // Both values are the zero members of their enums, so setting them explicitly still
             // produces no bytes.
             m.set_data_type(User);
             m.set_status(OK);
         }),
         ""},
        {"Document one entry", Make<Document>([](Document& m) { (*m.mutable_data())["k"] = "v"; }),
         "0A 06 0A 01 6B 12 01 76"},
        {"Request_Delete_All_I_Ds has no field 2", Make<Request_Delete_All_I_Ds>([](Request_Delete_All_I_Ds& m) {
             // The tags 0A, 1A and 22 are fields 1, 3 and 4. Closing the gap at 2 would change the
             // last two tags and break this row.
             m.set_user_id("u");
             m.set_apple_id("a");
             m.set_facebook_id("f");
         }),
         "0A 01 75 1A 01 61 22 01 66"},
        {"Request_Set_Document empty data",
         Make<Request_Set_Document>([](Request_Set_Document& m) { m.mutable_data(); }), "1A 00"},
        {"Request_Set_Document timestamp -1",
         Make<Request_Set_Document>([](Request_Set_Document& m) { m.set_timestamp(-1); }),
         "10 FF FF FF FF FF FF FF FF FF 01"},
        {"Request_Get_All_I_Ds numbering", Make<Request_Get_All_I_Ds>([](Request_Get_All_I_Ds& m) {
             // The setters run in a different order from the output: apple_id is field 2,
             // facebook_id field 3 and bundle_id field 4, so "a" comes first on the wire.
             m.set_bundle_id("b");
             m.set_facebook_id("f");
             m.set_apple_id("a");
         }),
         "12 01 61 1A 01 66 22 01 62"},
        {"Request_Set_All_I_Ds numbering", Make<Request_Set_All_I_Ds>([](Request_Set_All_I_Ds& m) {
             // Here bundle_id is field 2 and facebook_id field 4, the reverse of
             // Request_Get_All_I_Ds. The two requests cannot share a numbering, and mixing them up
             // would swap strings without any parse error.
             m.set_facebook_id("f");
             m.set_apple_id("a");
             m.set_bundle_id("b");
             m.set_timestamp(1);
         }),
         "12 01 62 1A 01 61 22 01 66 28 01"},
        {"Response_Get_By_Apple_ID status is field 5",
         Make<Response_Get_By_Apple_ID>([](Response_Get_By_Apple_ID& m) { m.set_status(FAILED); }), "28 01"},
        {"Response_Get_Document status is field 3",
         Make<Response_Get_Document>([](Response_Get_Document& m) { m.set_status(FAILED); }), "18 01"},
        {"Response_Delete_Document", Make<Response_Delete_Document>([](Response_Delete_Document&) {}), ""},
        {"Request_Submit_Transaction empty", Make<Request_Submit_Transaction>([](Request_Submit_Transaction&) {}), ""},
        {"Request_Submit_Transaction user and item",
         Make<Request_Submit_Transaction>([](Request_Submit_Transaction& m) {
             // 0A 01 75 is user_id "u". 12 06 opens one map entry of six bytes, itself a small
             // message with the key in field 1 (0A 01 61) and the value in field 2 (12 01 62).
             // Only one entry is used because protobuf leaves map order open by default.
             m.set_user_id("u");
             (*m.mutable_items())["a"] = "b";
         }),
         "0A 01 75 12 06 0A 01 61 12 01 62"},
        {"Transaction_Pending item",
         Make<Transaction_Pending>([](Transaction_Pending& m) { (*m.mutable_items())["a"] = "b"; }),
         "0A 06 0A 01 61 12 01 62"},
        {"Response_Pending_Transactions OK",
         Make<Response_Pending_Transactions>([](Response_Pending_Transactions& m) { m.set_status(OK); }), ""},
        {"Response_Pending_Transactions NO_CURRENCY",
         Make<Response_Pending_Transactions>([](Response_Pending_Transactions& m) { m.set_status(NO_CURRENCY); }),
         "10 06"},
        {"Response_Pending_Transactions one transaction",
         Make<Response_Pending_Transactions>(
             [](Response_Pending_Transactions& m) { m.add_transactions()->set_submit_timestamp(3); }),
         "0A 02 10 03"},
        {"Response_Submit_Transactions FAILED",
         Make<Response_Submit_Transactions>([](Response_Submit_Transactions& m) { m.set_status(FAILED); }), "08 01"},
        {"Response_Submit_Transactions OK", Make<Response_Submit_Transactions>([](Response_Submit_Transactions&) {}),
         ""},
        {"Response_Acknowledge_Transaction FAILED",
         Make<Response_Acknowledge_Transaction>([](Response_Acknowledge_Transaction& m) { m.set_status(FAILED); }),
         "08 01"},
        {"Response_Acknowledge_Transaction OK",
         Make<Response_Acknowledge_Transaction>([](Response_Acknowledge_Transaction&) {}), ""},
        {"Time 0", Make<Time>([](Time&) {}), ""},
        {"Time negative", Make<Time>([](Time& m) { m.set_timestamp(-2); }), "08 FE FF FF FF FF FF FF FF FF 01"},
        {"Nothing", Make<Nothing>([](Nothing&) {}), ""},
    };
    // The table is a function-local static, built on the first call, so the returned reference
    // stays valid for the rest of the run.
    return cases;
}

// Adds no state of its own and only gives the parameterised test its WireCase parameter.
class GameDataWire : public testing::TestWithParam<WireCase> {};

TEST_P(GameDataWire, EncodesToTheGivenBytesAndBack) { WireTest::CheckWireCase(GetParam()); }

// Names are built from the row index because gtest accepts only letters, digits and underscores
// there, while the labels contain spaces and commas. Inserting a row therefore renumbers the cases
// after it.
INSTANTIATE_TEST_SUITE_P(Table, GameDataWire, testing::ValuesIn(Cases()),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(GameDataWireDecode, ZeroBytesGiveNewMessagesWithStatusOk) {
    WireTest::CheckNewMessagesEncodeToNothing(
        {Reflection_Store::Descriptor(), Reflection_Currency::Descriptor(), Reflection_Time::Descriptor()});
    // Walks the message types by reflection, so a new message with a status field is covered
    // without editing this test. Messages lacking one are skipped, and the time file is left out
    // of this loop.
    for (const auto* file : {Reflection_Store::Descriptor(), Reflection_Currency::Descriptor()}) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* type = file->message_type(i);
            if (const auto* status = type->FindFieldByName("status")) {
                // The prototype is the type's default instance, so reading its status gives the
                // value a receiver sees when the field is absent from the wire.
                const auto* m = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
                EXPECT_EQ(m->GetReflection()->GetEnum(*m, status)->name(), "OK") << type->full_name();
            }
        }
    }
    EXPECT_EQ(UNKNOWN, 2);
}

TEST(GameDataWireDecode, UnrecognisedAndMistypedFields) {
    // The trailing 12 01 62 is field 2, which this message does not declare. It must not disturb
    // the three known fields, and it must survive re-encoding, where unknown fields follow the
    // known ones.
    const auto deleteAll = Parse<Request_Delete_All_I_Ds>("0A 01 75 1A 01 61 22 01 66 12 01 62");
    EXPECT_EQ(deleteAll.user_id(), "u");
    EXPECT_EQ(deleteAll.apple_id(), "a");
    EXPECT_EQ(deleteAll.facebook_id(), "f");
    EXPECT_EQ(Encode(deleteAll), "0A 01 75 1A 01 61 22 01 66 12 01 62");
    EXPECT_EQ(Request_Delete_All_I_Ds::kUserIdFieldNumber, 1);
    EXPECT_EQ(Request_Delete_All_I_Ds::kAppleIdFieldNumber, 3);
    EXPECT_EQ(Request_Delete_All_I_Ds::kFacebookIdFieldNumber, 4);

    // Tag 08 is field 1 as a varint, but user_id is a string and expects tag 0A. The parser keeps
    // the mismatched record as an unknown field, so user_id stays empty, yet the message no longer
    // equals a new one.
    const auto varintUser = Parse<Request_Get_Document>("08 01");
    EXPECT_EQ(varintUser.user_id(), "");
    EXPECT_EQ(Encode(varintUser), "08 01");
    EXPECT_FALSE(MessageRules::Equals(varintUser, Request_Get_Document()));

    const auto nothing = Parse<Nothing>("08 05 12 01 78");
    EXPECT_EQ(Encode(nothing), "08 05 12 01 78");

    // An undeclared enum number stays in the field as it is. Comparing 9 with 8 shows that two
    // undeclared values are not treated as the same.
    const auto nine = Parse<Response_Set_Document>("08 09");
    EXPECT_EQ(static_cast<int>(nine.status()), 9);
    EXPECT_FALSE(MessageRules::Equals(nine, Parse<Response_Set_Document>("08 08")));
    EXPECT_EQ(MessageRules::Hash(nine), MessageRules::Hash(Parse<Response_Set_Document>("08 09")));
}

TEST(GameDataWireDecode, PresentEmptyDocumentDiffersFromAbsent) {
    // Tag 1A with length 0 is field 3 present but empty. Submessages track presence, so this is
    // not the same as leaving the field out.
    const auto present = Parse<Request_Set_Document>("1A 00");
    EXPECT_TRUE(present.has_data());
    EXPECT_TRUE(present.data().data().empty());
    EXPECT_FALSE(MessageRules::Equals(present, Request_Set_Document()));
}

TEST(GameDataWireDecode, DocumentsMergeAndLaterEntriesWin) {
    const auto twice = Parse<Document>("0A 06 0A 01 6B 12 01 31 0A 06 0A 01 6B 12 01 32");
    ASSERT_EQ(twice.data().size(), 1u);
    EXPECT_EQ(twice.data().at("k"), "2");

    // Two data records: one document with the entries of both, the later value on a common key.
    const auto merged = Parse<Response_Get_Document>(
        "12 10 0A 06 0A 01 6B 12 01 31 0A 06 0A 01 61 12 01 61"
        "12 10 0A 06 0A 01 6B 12 01 32 0A 06 0A 01 62 12 01 62");
    ASSERT_EQ(merged.data().data().size(), 3u);
    EXPECT_EQ(merged.data().data().at("k"), "2");
    EXPECT_EQ(merged.data().data().at("a"), "a");
    EXPECT_EQ(merged.data().data().at("b"), "b");

    // The first entry has only a key and the second only a value. The missing half takes its
    // default, giving "k" with an empty value and an empty key with "v".
    const auto partial = Parse<Document>("0A 03 0A 01 6B 0A 03 12 01 76");
    EXPECT_EQ(partial.data().at("k"), "");
    EXPECT_EQ(partial.data().at(""), "v");
}

TEST(GameDataMerge, MapsAndDefaults) {
    Document target;
    (*target.mutable_data())["k"] = "old";
    (*target.mutable_data())["t"] = "stay";
    Document other;
    (*other.mutable_data())["k"] = "new";
    // Maps merge by key: a key in both takes the incoming value, and one found only in the target
    // stays.
    target.MergeFrom(other);
    EXPECT_EQ(target.data().at("k"), "new");
    EXPECT_EQ(target.data().at("t"), "stay");

    Request_Set_All_I_Ds filled;
    filled.set_user_id("u");
    filled.set_bundle_id("b");
    filled.set_apple_id("a");
    filled.set_facebook_id("f");
    filled.set_timestamp(5);
    (*filled.mutable_data()->mutable_data())["x"] = "y";
    // The copy has to be taken before the merge, since MergeFrom changes filled in place. Default
    // scalars and an absent submessage in the source must overwrite nothing.
    const Request_Set_All_I_Ds before = filled;
    filled.MergeFrom(Request_Set_All_I_Ds());
    EXPECT_TRUE(MessageRules::Equals(filled, before));

    Response_Get_All_I_Ds absent;
    Response_Get_All_I_Ds withData;
    (*withData.mutable_data()->mutable_data())["x"] = "y";
    // Merging into a message without data creates the submessage first, then fills it.
    absent.MergeFrom(withData);
    ASSERT_TRUE(absent.has_data());
    EXPECT_EQ(absent.data().data().at("x"), "y");

    Transaction_Pending a;
    a.set_submit_timestamp(1);
    Response_Pending_Transactions list;
    *list.add_transactions() = a;
    Response_Pending_Transactions more;
    *more.add_transactions() = a;
    more.set_status(FAILED);
    // Repeated fields append without removing duplicates, so the same transaction on both sides
    // gives two. The status is replaced because the incoming one is not zero.
    list.MergeFrom(more);
    EXPECT_EQ(list.transactions_size(), 2);
    EXPECT_EQ(list.status(), FAILED);
}

TEST(GameDataText, EnumerationsShowTheirValueNames) {
    Response_Get_All_I_Ds r;
    r.set_data_type(Apple);
    r.set_status(USER_ID_NOT_FOUND);
    EXPECT_EQ(MessageRules::Text(r), R"({"dataType":"Apple","status":"USER_ID_NOT_FOUND"})");
    Response_Set_Document nine;
    // No declared name exists for 9, so the text falls back to the bare number, without quotes.
    nine.set_status(static_cast<Status>(9));
    EXPECT_EQ(MessageRules::Text(nine), R"({"status":9})");
    Request_Set_Document t;
    // The 64-bit timestamp appears as a quoted string, as in protobuf's JSON mapping, while unset
    // fields are omitted.
    t.set_timestamp(-1);
    t.set_bundle_id("b");
    EXPECT_EQ(MessageRules::Text(t), R"({"timestamp":"-1","bundleId":"b"})");
}

}  // namespace
