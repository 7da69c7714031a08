#pragma once

#include "quarnel/v1/enums/country_codes.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Orvo::V1::Resources {

/// Descriptor holder of quarnel/v1/enums/country_codes.proto.
using Reflection_Country_Codes = ::Pkw::Io::Wire::Reflection_File<"quarnel/v1/enums/country_codes.proto">;

// The generated types of quarnel/v1/enums/country_codes.proto, in declaration order.
using CountryCode = ::quarnel::v1::enums::CountryCode;
using enum ::quarnel::v1::enums::CountryCode;

}  // namespace Pkw::Io::Orvo::V1::Resources
