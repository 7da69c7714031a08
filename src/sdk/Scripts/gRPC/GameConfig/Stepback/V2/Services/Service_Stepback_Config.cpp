/*
 * Connects the unary GetConfig_Stepback call to a client stub and a server base. Both sides read
 * path and message types from one method object, so a change there reaches the two together. The
 * client turns loose settings into call options and then sends, either waiting for the response or
 * handing back a pending call. The server side is set up by binding an implementation, whose
 * virtual method then runs for each incoming call.
 */
#include "sdk/Scripts/gRPC/GameConfig/Stepback/V2/Services/Service_Stepback_Config.h"

#include <google/protobuf/descriptor.h>

#include <utility>

namespace Pkw::Io::GameConfig::Proto::Stepback::V2::Services {

// Returned by reference to a static that is built once, on first use, so callers must not expect a
// fresh object per call.
const Common::Method<Request_Get_Stepback_Config, Response_Get_Stepback_Config>&
Service_Stepback_Config::Method_GetConfig_Stepback() {
    static const auto method = Common::UnaryMethod<Request_Get_Stepback_Config, Response_Get_Stepback_Config>(
        ServiceName, "GetConfig_Stepback");
    return method;
}

// Position 0 must remain this service in the schema; the lookup does not compare its name with
// ServiceName.
const google::protobuf::ServiceDescriptor* Service_Stepback_Config::Descriptor() {
    return Reflection_Config_Service::Descriptor()->service(0);
}

grpc::Status Service_Stepback_Config::Base_Stepback_Config_Service::GetConfig_Stepback(
    const Request_Get_Stepback_Config&, grpc::CallbackServerContext&, Response_Get_Stepback_Config&) {
    return Common::Unimplemented();
}

// With only a request given, the defaults apply: empty headers, no deadline and a default token,
// all packed into options for the overload below.
Response_Get_Stepback_Config Service_Stepback_Config::Client_Stepback_Config_Service::GetConfig_Stepback(
    const Request_Get_Stepback_Config& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return GetConfig_Stepback(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Response_Get_Stepback_Config Service_Stepback_Config::Client_Stepback_Config_Service::GetConfig_Stepback(
    const Request_Get_Stepback_Config& request, const Common::CallOptions& options) const {
    return BlockingUnaryCall(Method_GetConfig_Stepback(), options, request);
}

Common::PendingCall<Response_Get_Stepback_Config>
Service_Stepback_Config::Client_Stepback_Config_Service::GetConfig_StepbackAsync(
    const Request_Get_Stepback_Config& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return GetConfig_StepbackAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

// Both async entry points meet here. It shares the method object with the blocking call, so the
// two differ in how the result is delivered, not in what is called.
Common::PendingCall<Response_Get_Stepback_Config>
Service_Stepback_Config::Client_Stepback_Config_Service::GetConfig_StepbackAsync(
    const Request_Get_Stepback_Config& request, const Common::CallOptions& options) const {
    return AsyncUnaryCall(Method_GetConfig_Stepback(), options, request);
}

// The static type is fixed in make_unique, so calling this on a subclass that lacks its own
// override yields a plain Client_Stepback_Config_Service.
std::unique_ptr<Service_Stepback_Config::Client_Stepback_Config_Service>
Service_Stepback_Config::Client_Stepback_Config_Service::NewInstance(
    Common::ClientBaseConfiguration configuration) const {
    return std::make_unique<Client_Stepback_Config_Service>(std::move(configuration));
}

Common::ServerServiceDefinition Service_Stepback_Config::BindService(Base_Stepback_Config_Service& implementation) {
    Common::ServerServiceDefinition definition;
    BindService(definition, &implementation);
    return definition;
}

// A null implementation registers the method with an empty handler. Otherwise the lambda holds a
// bare pointer and dispatches virtually, so overrides take effect and the object must outlive the
// registration.
void Service_Stepback_Config::BindService(Common::ServiceBinder& binder, Base_Stepback_Config_Service* implementation) {
    binder.AddMethod(Method_GetConfig_Stepback(),
                     implementation == nullptr
                         ? Common::UnaryHandler()
                         : Common::BindUnary<Request_Get_Stepback_Config, Response_Get_Stepback_Config>(
                               Method_GetConfig_Stepback(), [implementation](const Request_Get_Stepback_Config& request,
                                                                             grpc::CallbackServerContext& context,
                                                                             Response_Get_Stepback_Config& response) {
                                   return implementation->GetConfig_Stepback(request, context, response);
                               }));
}

}  // namespace Pkw::Io::GameConfig::Proto::Stepback::V2::Services
