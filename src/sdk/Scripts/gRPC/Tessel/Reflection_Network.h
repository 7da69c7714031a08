#pragma once

#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"
#include "types/network.pb.h"

namespace Pkw::Io::Tessel::Types {

/// Descriptor holder of types/network.proto.
using Reflection_Network = ::Pkw::Io::Wire::Reflection_File<"types/network.proto">;

// The generated types of types/network.proto, in declaration order.
using Network = ::types::Network;
using enum ::types::Network;

}  // namespace Pkw::Io::Tessel::Types
