#pragma once

#include "gameconfig/stepback/v2/services/config_service.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Stepback::V2::Services {

/// Descriptor holder of gameconfig/stepback/v2/services/config_service.proto.
using Reflection_Config_Service =
    ::Pkw::Io::Wire::Reflection_File<"gameconfig/stepback/v2/services/config_service.proto">;

// The generated types of gameconfig/stepback/v2/services/config_service.proto, in declaration order, by their
// code-level names.
using Request_Get_Stepback_Config = ::gameconfig::v2::stepback::services::GetStepbackConfigRequest;
using Response_Get_Stepback_Config = ::gameconfig::v2::stepback::services::GetStepbackConfigResponse;
using Request_Create_Stepback_Config = ::gameconfig::v2::stepback::services::CreateStepbackConfigRequest;
using Response_Create_Stepback_Config = ::gameconfig::v2::stepback::services::CreateStepbackConfigResponse;

}  // namespace Pkw::Io::GameConfig::Proto::Stepback::V2::Services
