#pragma once

#include "orvo/v1/services/cloudbuild.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Orvo::V1::Services {

/// Descriptor holder of orvo/v1/services/cloudbuild.proto.
using Reflection_Cloudbuild = ::Pkw::Io::Wire::Reflection_File<"orvo/v1/services/cloudbuild.proto">;

// The generated types of orvo/v1/services/cloudbuild.proto, in declaration order.
using Request_Get_Apple_Accounts = ::pkw::io::orvo::proto::v1::services::Request_Get_Apple_Accounts;
using Request_Get_Unity_Versions = ::pkw::io::orvo::proto::v1::services::Request_Get_Unity_Versions;
using Request_Get_Cloudbuild_YAML = ::pkw::io::orvo::proto::v1::services::Request_Get_Cloudbuild_YAML;
using Response_Cloudbuild_YAML = ::pkw::io::orvo::proto::v1::services::Response_Cloudbuild_YAML;

}  // namespace Pkw::Io::Orvo::V1::Services
