#pragma once

#include "gameconfig/config/v5/resources/morvek.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources {

/// Descriptor holder of gameconfig/config/v5/resources/morvek.proto.
using Reflection_Morvek = ::Pkw::Io::Wire::Reflection_File<"gameconfig/config/v5/resources/morvek.proto">;

// The generated types of gameconfig/config/v5/resources/morvek.proto, in declaration order, by their code-level names.
using Threshold = ::gameconfig::v5::config::resources::Threshold;

}  // namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources
