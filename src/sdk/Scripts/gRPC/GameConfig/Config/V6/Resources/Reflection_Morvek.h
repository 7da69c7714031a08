#pragma once

#include "gameconfig/config/v6/resources/morvek.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Config::V6::Resources {

/// Descriptor holder of gameconfig/config/v6/resources/morvek.proto.
using Reflection_Morvek = ::Pkw::Io::Wire::Reflection_File<"gameconfig/config/v6/resources/morvek.proto">;

// The generated types of gameconfig/config/v6/resources/morvek.proto, in declaration order, by their code-level names.
using Threshold = ::gameconfig::v6::config::resources::Threshold;

}  // namespace Pkw::Io::GameConfig::Proto::Config::V6::Resources
