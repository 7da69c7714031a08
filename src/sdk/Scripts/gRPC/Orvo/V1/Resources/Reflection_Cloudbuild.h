#pragma once

#include "orvo/v1/resources/cloudbuild.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Orvo::V1::Resources {

/// Descriptor holder of orvo/v1/resources/cloudbuild.proto.
using Reflection_Cloudbuild = ::Pkw::Io::Wire::Reflection_File<"orvo/v1/resources/cloudbuild.proto">;

// The generated types of orvo/v1/resources/cloudbuild.proto, in declaration order.
using Account_Cloudbuild_Apple = ::pkw::io::orvo::proto::v1::resources::Account_Cloudbuild_Apple;
using Accounts_Cloudbuild_Apple = ::pkw::io::orvo::proto::v1::resources::Accounts_Cloudbuild_Apple;
using Version_Cloudbuild_Unity = ::pkw::io::orvo::proto::v1::resources::Version_Cloudbuild_Unity;

}  // namespace Pkw::Io::Orvo::V1::Resources
