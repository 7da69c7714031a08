#pragma once

#include "gameconfig/postinit/v2/services/postinit.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::PostInit::V2::Services {

/// Descriptor holder of gameconfig/postinit/v2/services/postinit.proto.
using Reflection_Postinit = ::Pkw::Io::Wire::Reflection_File<"gameconfig/postinit/v2/services/postinit.proto">;

// The generated types of gameconfig/postinit/v2/services/postinit.proto, in declaration order, by their code-level
// names.
using Request_Post_Init = ::gameconfig::v2::postinit::services::PostInitRequest;
using Nothing = ::gameconfig::v2::postinit::services::Nothing;
using Request_Get_Conversion_Value = ::gameconfig::v2::postinit::services::GetConversionValueRequest;
using Value_Conversion = ::gameconfig::v2::postinit::services::ConversionValue;

}  // namespace Pkw::Io::GameConfig::Proto::PostInit::V2::Services
