#pragma once

#include "event/v1/client.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Bryl::Client::Event {

/// Descriptor holder of event/v1/client.proto.
using Reflection_Client = ::Pkw::Io::Wire::Reflection_File<"event/v1/client.proto">;

// The generated types of event/v1/client.proto, in declaration order.
using Request_Get_Segments = ::event::v1::Request_Get_Segments;
using Response_Get_Segments = ::event::v1::Response_Get_Segments;
using Request_Dispatch_Event = ::event::v1::Request_Dispatch_Event;
using Event_Client = ::event::v1::Event_Client;
using Response_Dispatch_Event = ::event::v1::Response_Dispatch_Event;
using Request_Trigger = ::event::v1::Request_Trigger;
using Response_Trigger = ::event::v1::Response_Trigger;

}  // namespace Pkw::Io::Bryl::Client::Event
