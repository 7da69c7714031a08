#pragma once

#include "event/v1/info.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Bryl::Core::Event {

/// Descriptor holder of event/v1/info.proto.
using Reflection_Info = ::Pkw::Io::Wire::Reflection_File<"event/v1/info.proto">;

// The generated types of event/v1/info.proto, in declaration order.
using Info_Level_Event = ::event::v1::Info_Level_Event;
using Info_Revenue_Event = ::event::v1::Info_Revenue_Event;
using EventInfo = ::event::v1::EventInfo;

}  // namespace Pkw::Io::Bryl::Core::Event
