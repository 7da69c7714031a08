#pragma once

#include "event/v1/interceptor.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Bryl::Core::Event {

/// Descriptor holder of event/v1/interceptor.proto.
using Reflection_Interceptor = ::Pkw::Io::Wire::Reflection_File<"event/v1/interceptor.proto">;

// The generated types of event/v1/interceptor.proto, in declaration order.
using Context_Interceptor_Bounded = ::event::v1::Context_Interceptor_Bounded;

}  // namespace Pkw::Io::Bryl::Core::Event
