#pragma once

#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"
#include "types/ad_unit.pb.h"

namespace Pkw::Io::Tessel::Types {

/// Descriptor holder of types/ad_unit.proto.
using Reflection_Ad_Unit = ::Pkw::Io::Wire::Reflection_File<"types/ad_unit.proto">;

// The generated types of types/ad_unit.proto, in declaration order.
using AdUnit = ::types::AdUnit;
using enum ::types::AdUnit;

}  // namespace Pkw::Io::Tessel::Types
