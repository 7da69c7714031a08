#pragma once

#include "event/v1/domain.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Bryl::Core::Event {

/// Descriptor holder of event/v1/domain.proto.
using Reflection_Domain = ::Pkw::Io::Wire::Reflection_File<"event/v1/domain.proto">;

// The generated types of event/v1/domain.proto, in declaration order.
using Model = ::event::v1::Model;

}  // namespace Pkw::Io::Bryl::Core::Event
