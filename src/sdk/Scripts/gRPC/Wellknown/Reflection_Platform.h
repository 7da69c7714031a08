#pragma once

#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"
#include "type/platform.pb.h"

namespace Pkw::Io::Wellknown::Type {

/// Descriptor holder of type/platform.proto.
using Reflection_Platform = ::Pkw::Io::Wire::Reflection_File<"type/platform.proto">;

// The generated types of type/platform.proto, in declaration order.
using Platform = ::type::Platform;
using enum ::type::Platform;

}  // namespace Pkw::Io::Wellknown::Type
