#pragma once

#include "orvo/v1/services/app.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Orvo::V1::Services {

/// Descriptor holder of orvo/v1/services/app.proto.
using Reflection_App = ::Pkw::Io::Wire::Reflection_File<"orvo/v1/services/app.proto">;

// The generated types of orvo/v1/services/app.proto, in declaration order.
using Request_Get_App = ::pkw::io::orvo::proto::v1::services::Request_Get_App;
using Request_Get_App_All = ::pkw::io::orvo::proto::v1::services::Request_Get_App_All;
using Request_Create_App = ::pkw::io::orvo::proto::v1::services::Request_Create_App;
using Request_Mutate_App = ::pkw::io::orvo::proto::v1::services::Request_Mutate_App;
using Response_Mutate_App = ::pkw::io::orvo::proto::v1::services::Response_Mutate_App;
using Response_Create_App = ::pkw::io::orvo::proto::v1::services::Response_Create_App;

}  // namespace Pkw::Io::Orvo::V1::Services
