#pragma once

#include "gameconfig/exchange/v1/exchange.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services {

/// Descriptor holder of gameconfig/exchange/v1/exchange.proto.
using Reflection_Exchange = ::Pkw::Io::Wire::Reflection_File<"gameconfig/exchange/v1/exchange.proto">;

// The generated types of gameconfig/exchange/v1/exchange.proto, in declaration order, by their code-level names.
using Request_Convert = ::gameconfig::v1::exchange::services::ConvertRequest;
using Response_Convert = ::gameconfig::v1::exchange::services::ConvertResponse;

}  // namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services
