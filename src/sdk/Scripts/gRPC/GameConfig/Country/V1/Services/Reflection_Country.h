#pragma once

#include "gameconfig/country/v1/country.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Country::V1::Services {

/// Descriptor holder of gameconfig/country/v1/country.proto.
using Reflection_Country = ::Pkw::Io::Wire::Reflection_File<"gameconfig/country/v1/country.proto">;

// The generated types of gameconfig/country/v1/country.proto, in declaration order, by their code-level names.
using Request_Find_Me = ::gameconfig::v1::country::services::FindMeRequest;
using Response_Find_Me = ::gameconfig::v1::country::services::FindMeResponse;

}  // namespace Pkw::Io::GameConfig::Proto::Country::V1::Services
