/*
 * Checks the generated gRPC stubs of the event.v1 services against their names, their descriptors
 * and calls over a loopback server. The three helper functions tie each stub method to its call
 * path, and both the descriptor test and the loopback tests read those same tables. The last test
 * builds a server by hand to see how a partly overridden base behaves.
 */
#include <gtest/gtest.h>

#include "../gRPC/WireTestSupport/StubCalls.h"

#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Service_Client_Segment.h"
#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Service_Schedule.h"
#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Service_Segment.h"

namespace {

using namespace Pkw::Io::Bryl::Client::Event;

// Keep the entries in the order the service declares its calls, since the descriptor test checks
// order; a new call has to be added here to be covered.
std::vector<WireTest::StubCall<Service_Client_Segment>> ClientSegmentCalls() {
    return {
        WIRE_STUB_CALL(Service_Client_Segment, GetSegments, "/event.v1.Service_Client_Segment/GetSegments"),
        WIRE_STUB_CALL(Service_Client_Segment, DispatchEvent, "/event.v1.Service_Client_Segment/DispatchEvent"),
        WIRE_STUB_CALL(Service_Client_Segment, Trigger, "/event.v1.Service_Client_Segment/Trigger"),
    };
}

std::vector<WireTest::StubCall<Service_Schedule>> ScheduleCalls() {
    return {WIRE_STUB_CALL(Service_Schedule, Schedule, "/event.v1.Service_Schedule/Schedule")};
}

// ListSegments and ListSegmentsByBundleId are separate calls whose paths share a beginning, so the
// full path has to be given for each.
std::vector<WireTest::StubCall<Service_Segment>> SegmentCalls() {
    return {
        WIRE_STUB_CALL(Service_Segment, CreateSegment, "/event.v1.Service_Segment/CreateSegment"),
        WIRE_STUB_CALL(Service_Segment, UpdateSegment, "/event.v1.Service_Segment/UpdateSegment"),
        WIRE_STUB_CALL(Service_Segment, ListSegments, "/event.v1.Service_Segment/ListSegments"),
        WIRE_STUB_CALL(Service_Segment, ListSegmentsByBundleId, "/event.v1.Service_Segment/ListSegmentsByBundleId"),
    };
}

TEST(EventRuleStubs, ServiceNames) {
    // The full name carries the proto package, event.v1, and is the first part of every call path
    // in the tables above.
    EXPECT_STREQ(Service_Client_Segment::service_full_name(), "event.v1.Service_Client_Segment");
    EXPECT_STREQ(Service_Schedule::service_full_name(), "event.v1.Service_Schedule");
    EXPECT_STREQ(Service_Segment::service_full_name(), "event.v1.Service_Segment");
}

TEST(EventRuleStubs, DescriptorsListTheCallsInOrder) {
    WireTest::CheckServiceDescriptor(ClientSegmentCalls());
    WireTest::CheckServiceDescriptor(ScheduleCalls());
    WireTest::CheckServiceDescriptor(SegmentCalls());
}

TEST(EventRuleStubs, ClientSegmentCallsOverLoopback) { WireTest::CheckStubCalls(ClientSegmentCalls()); }
TEST(EventRuleStubs, ScheduleCallsOverLoopback) { WireTest::CheckStubCalls(ScheduleCalls()); }
TEST(EventRuleStubs, SegmentCallsOverLoopback) { WireTest::CheckStubCalls(SegmentCalls()); }

// A server built on the base with one call overridden answers that call and
// leaves the others UNIMPLEMENTED.
TEST(EventRuleStubs, OverriddenBaseAnswersItsCall) {
    class Server final : public Base_Segment_Service {
        grpc::Status ListSegmentsByBundleId(grpc::ServerContext*, const Request_List_Segments_By_Bundle_Id* request,
                                            Response_List_Segments_By_Bundle_Id* response) override {
            // Echoes the requested id in a single segment, so the reply proves that the request
            // arrived and the response came back.
            response->add_segments()->set_app_bundle_id(request->bundle_id());
            return grpc::Status::OK;
        }
    } impl;
    // Declared after impl so that it is destroyed first and the service outlives the server using
    // it.
    WireTest::LoopbackServer server({&impl});
    auto client = Service_Segment::NewStub(server.Channel());
    Request_List_Segments_By_Bundle_Id request;
    request.set_bundle_id("com.b");
    Response_List_Segments_By_Bundle_Id response;
    grpc::ClientContext context;
    WireTest::Bound(context);
    ASSERT_TRUE(client->ListSegmentsByBundleId(&context, request, &response).ok());
    ASSERT_EQ(response.segments_size(), 1);
    EXPECT_EQ(response.segments(0).app_bundle_id(), "com.b");

    // A gRPC client context serves one call only, so the second call needs its own.
    grpc::ClientContext other;
    WireTest::Bound(other);
    Response_List_Segments list;
    // ListSegments is not overridden, so the base's own answer must come back as an error status.
    EXPECT_EQ(client->ListSegments(&other, Request_List_Segments(), &list).error_code(),
              grpc::StatusCode::UNIMPLEMENTED);
}

}  // namespace
