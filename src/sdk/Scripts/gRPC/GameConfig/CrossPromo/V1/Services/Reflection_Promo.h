#pragma once

#include "gameconfig/crosspromo/v1/services/promo.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services {

/// Descriptor holder of gameconfig/crosspromo/v1/services/promo.proto.
using Reflection_Promo = ::Pkw::Io::Wire::Reflection_File<"gameconfig/crosspromo/v1/services/promo.proto">;

// The generated types of gameconfig/crosspromo/v1/services/promo.proto, in declaration order, by their code-level
// names.
using Request_Get_Ad = ::gameconfig::v1::crosspromo::services::GetAdRequest;
using Response_Get_Ad = ::gameconfig::v1::crosspromo::services::GetAdResponse;

}  // namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services
