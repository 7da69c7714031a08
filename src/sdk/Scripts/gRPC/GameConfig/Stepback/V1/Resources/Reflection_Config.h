#pragma once

#include "gameconfig/stepback/v1/resources/config.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Stepback::V1::Resources {

/// Descriptor holder of gameconfig/stepback/v1/resources/config.proto.
using Reflection_Config = ::Pkw::Io::Wire::Reflection_File<"gameconfig/stepback/v1/resources/config.proto">;

// The generated types of gameconfig/stepback/v1/resources/config.proto, in declaration order, by their code-level
// names.
using Config = ::gameconfig::v1::stepback::resources::Config;
using Threshold_CPM = ::gameconfig::v1::stepback::resources::CPMThreshold;

}  // namespace Pkw::Io::GameConfig::Proto::Stepback::V1::Resources
