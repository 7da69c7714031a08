#pragma once

#include "gameconfig/config/v5/resources/config.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources {

/// Descriptor holder of gameconfig/config/v5/resources/config.proto.
using Reflection_Config = ::Pkw::Io::Wire::Reflection_File<"gameconfig/config/v5/resources/config.proto">;

// The generated types of gameconfig/config/v5/resources/config.proto, in declaration order, by their code-level names.
using GameConfig = ::gameconfig::v5::config::resources::GameConfig;
using Config = ::gameconfig::v5::config::resources::Config;

}  // namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources
