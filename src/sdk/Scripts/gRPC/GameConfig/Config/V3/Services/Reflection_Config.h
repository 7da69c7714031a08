#pragma once

#include "gameconfig/config/v3/services/config.pb.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/Config_StepbackId.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Config::V3::Services {

/// Descriptor holder of gameconfig/config/v3/services/config.proto.
using Reflection_Config = ::Pkw::Io::Wire::Reflection_File<"gameconfig/config/v3/services/config.proto">;

// The generated types of gameconfig/config/v3/services/config.proto, in declaration order, by their code-level names.
using Request_Get_Config = ::gameconfig::v3::config::services::GetConfigRequest;

// Field 9 under its code-level accessor name.
using ::Pkw::Io::GameConfig::Proto::Config::Config_StepbackId;
using ::Pkw::Io::GameConfig::Proto::Config::Config_StepbackIdFieldNumber;
using ::Pkw::Io::GameConfig::Proto::Config::SetConfig_StepbackId;

}  // namespace Pkw::Io::GameConfig::Proto::Config::V3::Services
