/*
 * Pins the shape of the event.v1 protobuf files as the linked descriptors report it. The first
 * test compares a text listing of each file with its descriptor, covering enumerations, messages,
 * fields and service paths. The second checks that the generated C++ types lead to the same
 * descriptors and that JSON names come out as expected. The two belong together: the positions
 * written in brackets in the listings are the indexes the second test uses, so a message added or
 * moved in a listing may need its index changed there too.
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

namespace {

namespace core = Pkw::Io::Bryl::Core::Event;
namespace client = Pkw::Io::Bryl::Client::Event;

// Each file as the tables list it: imports, enumerations, messages with their
// positions and fields, services with their call paths.
TEST(EventRuleDescriptors, EveryFileAsListed) {
    // The number in brackets is a message's zero-based position in its file; the number before a
    // field is its wire number. Wire numbers may have gaps and must not be closed up: Model goes
    // from 4 to 6, Context_Interceptor_Bounded from 3 to 5, and the only field of
    // Operation_Delete_Receiver_Network is 4. Protobuf identifies encoded fields by these numbers,
    // so renumbering changes how existing data is read. Messages without fields are listed as
    // well, since they take up a position. Types stand as declared, even where a name suggests
    // another: double_value is a string.
    WireTest::CheckDescribed({
        {core::Reflection_Event::Descriptor(), R"(file event/v1/event.proto package event.v1
enum ChainOperator: CHAIN_OPERATOR_UNSPECIFIED=0 CHAIN_OPERATOR_AND=1 CHAIN_OPERATOR_OR=2
enum Platform: PLATFORM_UNSPECIFIED=0 PLATFORM_ANDROID=1 PLATFORM_IOS=2
enum OccurrenceType: OCCURRENCE_TYPE_UNSPECIFIED=0 OCCURRENCE_TYPE_FIRST=1
enum CalculationAggregator: CALCULATION_AGGREGATOR_UNSPECIFIED=0 CALCULATION_AGGREGATOR_COUNT=1 CALCULATION_AGGREGATOR_SUM=2
enum Network_ReceiverType: RECEIVER_NETWORK_TYPE_UNSPECIFIED=0 RECEIVER_NETWORK_TYPE_FACEBOOK=1 RECEIVER_NETWORK_TYPE_FIREBASE=2 RECEIVER_NETWORK_TYPE_ADJUST=3
enum ReceiverInterval: RECEIVER_INTERVAL_UNSPECIFIED=0 RECEIVER_INTERVAL_REALTIME=1 RECEIVER_INTERVAL_SCHEDULE=2
enum EventType: EVENT_TYPE_UNSPECIFIED=0 EVENT_TYPE_LEVEL=1 EVENT_TYPE_INAPP=2 EVENT_TYPE_CUSTOM=3 EVENT_TYPE_REVENUE=4
enum LevelConditionOperator: CONDITION_OPERATOR_UNSPECIFIED=0 CONDITION_OPERATOR_GREATER_THAN=1 CONDITION_OPERATOR_LESS_THAN=2 CONDITION_OPERATOR_EQUAL_TO=3 CONDITION_OPERATOR_NOT_EQUAL_TO=4 CONDITION_OPERATOR_GREATER_THAN_OR_EQUAL_TO=5 CONDITION_OPERATOR_LESS_THAN_OR_EQUAL_TO=6
message Network_Receiver (0)
  1 network_type .event.v1.Network_ReceiverType
  2 prefix string
  3 interval .event.v1.ReceiverInterval
  4 metadata .event.v1.Metadata_Receiver
message Metadata_Receiver (1)
  1 app_id string
  2 event_id string
  3 app_secret string
message Value_Parameter (2)
  1 string_value string oneof value
  2 double_value string oneof value
  3 int_value int64 oneof value
message Value_Target_Parameter (3)
  1 key string
  2 value .event.v1.Value_Parameter
message Config_Event (4)
  1 id string
  2 name string
  3 aggregator .event.v1.CalculationAggregator
  4 time_restriction int64
  5 parameter_value .event.v1.Value_Target_Parameter
  6 occurrence .event.v1.OccurrenceType
  7 type .event.v1.EventType
  8 yield bool
  9 condition .event.v1.Condition
message Set_Event_Config (5)
  1 events repeated .event.v1.Config_Event
  2 operator .event.v1.ChainOperator
message Segment (6)
  1 id string
  2 name string
  3 platform .event.v1.Platform
  4 app_bundle_id string
  5 receivers repeated .event.v1.Network_Receiver
  6 event_config_set .event.v1.Set_Event_Config
  7 enabled bool
message Data_Customer (7)
  1 id .event.v1.Identifier
  2 user_mail string
  3 user_ip_address string
message Metadata_Event (8)
  1 created_at int64
  2 secret_key string
message Identifier (9)
  1 idfa string
  2 gaid string
  3 adid string
  4 fbid string
  5 idfv string
message Condition (10)
  1 value string
  2 operator .event.v1.LevelConditionOperator
)"},
        {core::Reflection_Domain::Descriptor(), R"(file event/v1/domain.proto package event.v1
import event/v1/event.proto
message Model (0)
  1 event_id string
  2 segment_id string
  3 user_id string
  4 created_at int64
  6 data map<string, string>
  7 device_id string
  8 platform string
  9 app_bundle_id string
  10 advertisting_id string
  11 country string
  12 ip_address string
)"},
        {core::Reflection_Info::Descriptor(), R"(file event/v1/info.proto package event.v1
message Info_Level_Event (0)
  1 level_progress int32
  2 level int32
  3 level_status bool
message Info_Revenue_Event (1)
  1 level_progress int32
  2 revenue string
  3 level_status bool
message EventInfo (2)
  1 level_event_info .event.v1.Info_Level_Event oneof info
  2 revenue_event_info .event.v1.Info_Revenue_Event oneof info
)"},
        {core::Reflection_Interceptor::Descriptor(), R"(file event/v1/interceptor.proto package event.v1
import event/v1/event.proto
message Context_Interceptor_Bounded (0)
  1 id string
  2 segment .event.v1.Segment
  3 value .event.v1.Value_Parameter
  5 created_at int64
  6 customer_data .event.v1.Data_Customer
  7 receiver_network .event.v1.Network_Receiver
)"},
        {client::Reflection_Client::Descriptor(), R"(file event/v1/client.proto package event.v1
import event/v1/event.proto
message Request_Get_Segments (0)
  1 app_bundle_id string
  2 platform .event.v1.Platform
message Response_Get_Segments (1)
  1 segments repeated .event.v1.Segment
message Request_Dispatch_Event (2)
  1 events repeated .event.v1.Event_Client
message Event_Client (3)
  1 event_config_id string
  2 value .event.v1.Value_Parameter
message Response_Dispatch_Event (4)
message Request_Trigger (5)
  1 app_bundle_id string
  2 platform .event.v1.Platform
  3 segment_id string
  4 events repeated .event.v1.Event_Client
  5 CustomerData .event.v1.Data_Customer
  6 event_metadata .event.v1.Metadata_Event
message Response_Trigger (6)
service event.v1.Service_Client_Segment
  /event.v1.Service_Client_Segment/GetSegments .event.v1.Request_Get_Segments -> .event.v1.Response_Get_Segments
  /event.v1.Service_Client_Segment/DispatchEvent .event.v1.Request_Dispatch_Event -> .event.v1.Response_Dispatch_Event
  /event.v1.Service_Client_Segment/Trigger .event.v1.Request_Trigger -> .event.v1.Response_Trigger
)"},
        {client::Reflection_Schedule::Descriptor(), R"(file event/v1/schedule.proto package event.v1
import event/v1/event.proto
message Request_Schedule (0)
  1 segment .event.v1.Segment
  2 date string
message Response_Schedule (1)
service event.v1.Service_Schedule
  /event.v1.Service_Schedule/Schedule .event.v1.Request_Schedule -> .event.v1.Response_Schedule
)"},
        {client::Reflection_View::Descriptor(), R"(file event/v1/view.proto package event.v1
import event/v1/event.proto
message Request_Create_Segment (0)
  1 segment .event.v1.Segment
message Response_Create_Segment (1)
message Request_Update_Segment (2)
  1 segment_id string
  2 bundle_id string
  3 platform .event.v1.Platform
  4 disable_segment .event.v1.Operation_Disable_Segment oneof operation
  5 enable_segment .event.v1.Operation_Enable_Segment oneof operation
  6 add_receiver_network .event.v1.Operation_Add_Receiver_Network oneof operation
  7 remove_receiver_network .event.v1.Operation_Delete_Receiver_Network oneof operation
message Response_Update_Segment (3)
message Operation_Disable_Segment (4)
message Operation_Enable_Segment (5)
message Operation_Add_Receiver_Network (6)
  1 receiver_network .event.v1.Network_Receiver
message Operation_Delete_Receiver_Network (7)
  4 receiver_network .event.v1.Network_Receiver
message Request_List_Segments (8)
message Response_List_Segments (9)
  1 segments repeated .event.v1.Segment
message Request_List_Segments_By_Bundle_Id (10)
  1 bundle_id string
message Response_List_Segments_By_Bundle_Id (11)
  1 segments repeated .event.v1.Segment
service event.v1.Service_Segment
  /event.v1.Service_Segment/CreateSegment .event.v1.Request_Create_Segment -> .event.v1.Response_Create_Segment
  /event.v1.Service_Segment/UpdateSegment .event.v1.Request_Update_Segment -> .event.v1.Response_Update_Segment
  /event.v1.Service_Segment/ListSegments .event.v1.Request_List_Segments -> .event.v1.Response_List_Segments
  /event.v1.Service_Segment/ListSegmentsByBundleId .event.v1.Request_List_Segments_By_Bundle_Id -> .event.v1.Response_List_Segments_By_Bundle_Id
)"},
    });
}

// Protobuf keeps one descriptor object per type in a pool, so these checks compare pointers: equal
// means the very same descriptor, not just one with the same contents. Positions count the
// top-level messages of one file from zero, in the order they are declared.
TEST(EventRuleDescriptors, TypesFindTheirDescriptorByPosition) {
    // Segment is the seventh message of event.proto, hence index 6. A message declared ahead of it
    // would shift this index without changing any wire number.
    EXPECT_EQ(core::Segment::descriptor(), core::Reflection_Event::Descriptor()->message_type(6));
    // Model is the only top-level message of domain.proto. The entry type that protobuf creates
    // for its map field is nested inside Model, so it takes no position here.
    EXPECT_EQ(core::Model::descriptor(), core::Reflection_Domain::Descriptor()->message_type(0));
    // Index 5 counts the empty Response_Dispatch_Event, which sits at position 4 just before
    // Request_Trigger.
    EXPECT_EQ(client::Request_Trigger::descriptor(), client::Reflection_Client::Descriptor()->message_type(5));
    // The 7 is the message's position in view.proto; it has nothing to do with the wire number 4
    // of the field inside it.
    EXPECT_EQ(client::Operation_Delete_Receiver_Network::descriptor(),
              client::Reflection_View::Descriptor()->message_type(7));
    // Enumerations are counted apart from messages: Platform is the second one in event.proto,
    // hence 1. An enumeration is no class, so its descriptor comes from a free function instead of
    // a static member.
    EXPECT_EQ(::event::v1::Platform_descriptor(), core::Reflection_Event::Descriptor()->enum_type(1));
    // JSON names: the default form, the mixed-case field keeps its text.
    const auto* trigger = client::Request_Trigger::descriptor();
    // The default JSON name drops each underscore and capitalises the letter after it, but leaves
    // the first letter alone. CustomerData has no underscore, so it keeps its capital C.
    EXPECT_EQ(trigger->FindFieldByNumber(5)->json_name(), "CustomerData");
    // The usual case for comparison: event_metadata loses its underscore and becomes
    // eventMetadata.
    EXPECT_EQ(trigger->FindFieldByNumber(6)->json_name(), "eventMetadata");
    // The lookup goes by wire number, not by position: with 5 unused, number 9 is the eighth field
    // listed. A number that isn't declared gives null, so a renumbered field would break this line
    // before any name is compared.
    EXPECT_EQ(core::Model::descriptor()->FindFieldByNumber(9)->json_name(), "appBundleId");
}

}  // namespace
