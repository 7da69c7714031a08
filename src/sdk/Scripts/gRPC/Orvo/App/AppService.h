#pragma once

#include "app/v1/app.grpc.pb.h"
#include "sdk/Scripts/gRPC/Orvo/App/Reflection_App.h"

namespace Pkw::Io::Orvo::App::V1 {

/// Stub of app.v1.AppService: calls go to "/app.v1.AppService/<method>".
using AppService = ::app::v1::AppService;
/// Server base: a call that no override handles answers UNIMPLEMENTED with an empty detail.
using Base_App_Service = AppService::Service;
/// Client: blocking, asynchronous and callback forms of every call.
using Client_App_Service = AppService::Stub;

}  // namespace Pkw::Io::Orvo::App::V1
