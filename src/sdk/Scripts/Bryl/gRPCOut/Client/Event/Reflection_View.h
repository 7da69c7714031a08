#pragma once

#include "event/v1/view.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Bryl::Client::Event {

/// Descriptor holder of event/v1/view.proto.
using Reflection_View = ::Pkw::Io::Wire::Reflection_File<"event/v1/view.proto">;

// The generated types of event/v1/view.proto, in declaration order.
using Request_Create_Segment = ::event::v1::Request_Create_Segment;
using Response_Create_Segment = ::event::v1::Response_Create_Segment;
using Request_Update_Segment = ::event::v1::Request_Update_Segment;
using Response_Update_Segment = ::event::v1::Response_Update_Segment;
using Operation_Disable_Segment = ::event::v1::Operation_Disable_Segment;
using Operation_Enable_Segment = ::event::v1::Operation_Enable_Segment;
using Operation_Add_Receiver_Network = ::event::v1::Operation_Add_Receiver_Network;
using Operation_Delete_Receiver_Network = ::event::v1::Operation_Delete_Receiver_Network;
using Request_List_Segments = ::event::v1::Request_List_Segments;
using Response_List_Segments = ::event::v1::Response_List_Segments;
using Request_List_Segments_By_Bundle_Id = ::event::v1::Request_List_Segments_By_Bundle_Id;
using Response_List_Segments_By_Bundle_Id = ::event::v1::Response_List_Segments_By_Bundle_Id;

}  // namespace Pkw::Io::Bryl::Client::Event
