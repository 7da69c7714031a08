/*
 * Checks the client stubs of the document store and currency services: their names, their method
 * paths, and calls made over a loopback connection. Each service has one list of calls, which
 * feeds both the descriptor check and the loopback check, so the two cannot drift apart. The time
 * service is looked up in the descriptor pool instead. The last test bypasses the stubs and runs
 * gRPC's serialization directly on a small and a large message, in both directions.
 */
#include <gtest/gtest.h>

#include "../WireTestSupport/StubCalls.h"

#include "sdk/Scripts/gRPC/DataStore/V1/Services/Reflection_Time.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Service_Currency.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Service_Document_Store.h"

#include <grpcpp/impl/codegen/proto_utils.h>

namespace {

using namespace Pkw::Io::Oru::Proto::Game::V1::Services;

// Each row ties a stub method to its full path, a slash, the service name, another slash and the
// method name. The paths are spelled out so that a changed package or method name shows up as a
// mismatch.
std::vector<WireTest::StubCall<Service_Document_Store>> StoreCalls() {
    using S = Service_Document_Store;
    return {
        WIRE_STUB_CALL(S, GetDocument, "/oru.game.v1.store.services.Service_Document_Store/GetDocument"),
        WIRE_STUB_CALL(S, SetDocument, "/oru.game.v1.store.services.Service_Document_Store/SetDocument"),
        WIRE_STUB_CALL(S, DeleteDocument, "/oru.game.v1.store.services.Service_Document_Store/DeleteDocument"),
        WIRE_STUB_CALL(S, SetFacebookID, "/oru.game.v1.store.services.Service_Document_Store/SetFacebookID"),
        WIRE_STUB_CALL(S, GetByFacebookID, "/oru.game.v1.store.services.Service_Document_Store/GetByFacebookID"),
        WIRE_STUB_CALL(S, SetAppleID, "/oru.game.v1.store.services.Service_Document_Store/SetAppleID"),
        WIRE_STUB_CALL(S, GetByAppleID, "/oru.game.v1.store.services.Service_Document_Store/GetByAppleID"),
        WIRE_STUB_CALL(S, GetAllIDs, "/oru.game.v1.store.services.Service_Document_Store/GetAllIDs"),
        WIRE_STUB_CALL(S, SetAllIDs, "/oru.game.v1.store.services.Service_Document_Store/SetAllIDs"),
        WIRE_STUB_CALL(S, DeleteAllIDs, "/oru.game.v1.store.services.Service_Document_Store/DeleteAllIDs"),
    };
}

std::vector<WireTest::StubCall<Service_Currency>> CurrencyCalls() {
    using S = Service_Currency;
    return {
        WIRE_STUB_CALL(S, GetTransaction_Pendings,
                       "/oru.game.v1.store.services.Service_Currency/GetTransaction_Pendings"),
        WIRE_STUB_CALL(S, SubmitTransaction, "/oru.game.v1.store.services.Service_Currency/SubmitTransaction"),
        WIRE_STUB_CALL(S, AcknowledgeTransaction,
                       "/oru.game.v1.store.services.Service_Currency/AcknowledgeTransaction"),
    };
}

// Compares C strings by content, since comparing the returned pointers with literals would test
// addresses.
TEST(GameDataStubs, ServiceNamesAndDescriptors) {
    EXPECT_STREQ(Service_Document_Store::service_full_name(), "oru.game.v1.store.services.Service_Document_Store");
    EXPECT_STREQ(Service_Currency::service_full_name(), "oru.game.v1.store.services.Service_Currency");
    WireTest::CheckServiceDescriptor(StoreCalls());
    WireTest::CheckServiceDescriptor(CurrencyCalls());
}

TEST(GameDataStubs, DocumentStoreCallsOverLoopback) { WireTest::CheckStubCalls(StoreCalls()); }
TEST(GameDataStubs, CurrencyCallsOverLoopback) { WireTest::CheckStubCalls(CurrencyCalls()); }

// The time service exists in its file's descriptor only.
TEST(GameDataStubs, TimeServiceIsDeclaredOnly) {
    // The lookup goes by name and gives null if the service is not registered. The ASSERT checks
    // stop the test before a null pointer or a missing method is used.
    const auto* time =
        google::protobuf::DescriptorPool::generated_pool()->FindServiceByName("oru.game.v1.time.services.TimeService");
    ASSERT_NE(time, nullptr);
    ASSERT_EQ(time->method_count(), 1);
    EXPECT_EQ(time->method(0)->name(), "GetTime");
    EXPECT_EQ(time->method(0)->input_type(), Nothing::descriptor());
    EXPECT_EQ(time->method(0)->output_type(), Time::descriptor());
}

// Joins the slices of a buffer into one string and reports how many there were through sliceCount,
// which must not be null. Dump leaves the buffer's content in place, so its length can still be
// read afterwards.
std::string Flatten(grpc::ByteBuffer& buffer, size_t* sliceCount) {
    std::vector<grpc::Slice> slices;
    EXPECT_TRUE(buffer.Dump(&slices).ok());
    *sliceCount = slices.size();
    std::string out;
    for (const auto& s : slices) {
        out.append(reinterpret_cast<const char*>(s.begin()), s.size());
    }
    return out;
}

// The currency calls size a message and write it straight into the
// transport's buffer, and parse a received payload in place from its slices.
// The bytes are those of the whole-message encoding.
TEST(GameDataStubs, CurrencyBufferFormGivesTheByteArrayBytes) {
    // The small message takes 11 bytes. The large one takes 11193: 5003 for the user id with its
    // tag and length, then 10 entries of 61 bytes and 90 of 62, as the keys from item10 on are one
    // character longer.
    Request_Submit_Transaction small;
    small.set_user_id("u");
    (*small.mutable_items())["a"] = "b";
    Request_Submit_Transaction large;
    large.set_user_id(std::string(5000, 'u'));
    for (int i = 0; i < 100; ++i) {
        (*large.mutable_items())["item" + std::to_string(i)] = std::string(50, 'v');
    }
    for (const auto* m : {&small, &large}) {
        grpc::ByteBuffer buffer;
        bool own = false;
        ASSERT_TRUE(grpc::SerializationTraits<Request_Submit_Transaction>::Serialize(*m, &buffer, &own).ok());
        size_t slices = 0;
        EXPECT_EQ(WireTest::Hex(Flatten(buffer, &slices)), WireTest::Hex(m->SerializeAsString()));
        EXPECT_EQ(buffer.Length(), m->ByteSizeLong());
    }

    // A payload that arrives in several slices parses without being joined first.
    const std::string bytes = large.SerializeAsString();
    std::vector<grpc::Slice> parts;
    // Cuts 11193 bytes into eleven slices of 1000 and one of 193; substr shortens the last by
    // itself. The user id alone spans the first six, so the parser has to continue a single string
    // across slice borders.
    for (size_t at = 0; at < bytes.size(); at += 1000) {
        parts.emplace_back(bytes.substr(at, 1000));
    }
    grpc::ByteBuffer received(parts.data(), parts.size());
    Request_Submit_Transaction parsed;
    ASSERT_TRUE(grpc::SerializationTraits<Request_Submit_Transaction>::Deserialize(&received, &parsed).ok());
    // Compares messages and not bytes, because the order of map entries in an encoding is not
    // guaranteed.
    EXPECT_TRUE(Pkw::Io::Wire::MessageRules::Equals(parsed, large));
}

}  // namespace
