#pragma once

#include "orvo/v1/services/cloudbuild.grpc.pb.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Services/Reflection_Cloudbuild.h"

namespace Pkw::Io::Orvo::V1::Services {

/// Stub of pkw.io.orvo.proto.v1.services.Service_Cloudbuild: calls go to
/// "/pkw.io.orvo.proto.v1.services.Service_Cloudbuild/<method>".
using Service_Cloudbuild = ::pkw::io::orvo::proto::v1::services::Service_Cloudbuild;
/// Server base: a call that no override handles answers UNIMPLEMENTED with an empty detail.
using Base_Cloudbuild_Service = Service_Cloudbuild::Service;
/// Client: blocking, asynchronous and callback forms of every call.
using Client_Cloudbuild_Service = Service_Cloudbuild::Stub;

}  // namespace Pkw::Io::Orvo::V1::Services
