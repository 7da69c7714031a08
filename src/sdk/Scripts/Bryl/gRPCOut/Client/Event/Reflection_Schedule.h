#pragma once

#include "event/v1/schedule.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Bryl::Client::Event {

/// Descriptor holder of event/v1/schedule.proto.
using Reflection_Schedule = ::Pkw::Io::Wire::Reflection_File<"event/v1/schedule.proto">;

// The generated types of event/v1/schedule.proto, in declaration order.
using Request_Schedule = ::event::v1::Request_Schedule;
using Response_Schedule = ::event::v1::Response_Schedule;

}  // namespace Pkw::Io::Bryl::Client::Event
