/*
 * Implements both ends of a one-method unary gRPC service that takes a Request_Get_Config and
 * answers with a Resources::Config. On the client, the overloads taking headers, deadline and
 * cancellation token pack them into call options and hand over to the options overloads, which
 * make the call. On the server, BindService registers a handler that forwards to the virtual Get
 * of the implementation. Both sides go through Method_Get, so they agree on the path and the
 * message types.
 */
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Services/Service_Config.h"

#include <google/protobuf/descriptor.h>

#include <utility>

namespace Pkw::Io::GameConfig::Proto::Config::V6::Services {

const Common::Method<Request_Get_Config, Resources::Config>& Service_Config::Method_Get() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference. The "Get" literal is part of the path on the wire: changing it on one
    // side only breaks the calls.
    static const auto method = Common::UnaryMethod<Request_Get_Config, Resources::Config>(ServiceName, "Get");
    return method;
}

const google::protobuf::ServiceDescriptor* Service_Config::Descriptor() {
    // Unqualified, Reflection_Config is the one of the Services namespace; the Resources one
    // describes a file of messages.
    return Reflection_Config::Descriptor()->service(0);
}

grpc::Status Service_Config::Base_Config_Service::Get(const Request_Get_Config&, grpc::CallbackServerContext&,
                                                      Resources::Config&) {
    return Common::Unimplemented();
}

Resources::Config Service_Config::Client_Config_Service::Get(
    const Request_Get_Config& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    // With two arguments this picks the CallOptions overload, not itself. That overload is
    // virtual, so a subclass overriding it also receives the calls made through this one.
    return Get(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Resources::Config Service_Config::Client_Config_Service::Get(const Request_Get_Config& request,
                                                             const Common::CallOptions& options) const {
    return BlockingUnaryCall(Method_Get(), options, request);
}

Common::PendingCall<Resources::Config> Service_Config::Client_Config_Service::GetAsync(
    const Request_Get_Config& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return GetAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Common::PendingCall<Resources::Config> Service_Config::Client_Config_Service::GetAsync(
    const Request_Get_Config& request, const Common::CallOptions& options) const {
    return AsyncUnaryCall(Method_Get(), options, request);
}

std::unique_ptr<Service_Config::Client_Config_Service> Service_Config::Client_Config_Service::NewInstance(
    Common::ClientBaseConfiguration configuration) const {
    // Creates exactly this class: a subclass that doesn't override NewInstance gets back a plain
    // client without its own overrides.
    return std::make_unique<Client_Config_Service>(std::move(configuration));
}

Common::ServerServiceDefinition Service_Config::BindService(Base_Config_Service& implementation) {
    Common::ServerServiceDefinition definition;
    BindService(definition, &implementation);
    return definition;
}

void Service_Config::BindService(Common::ServiceBinder& binder, Base_Config_Service* implementation) {
    // The null check runs once, at binding, so the lambda never holds a null pointer. It captures
    // the pointer, not a copy of the object, and the virtual call reaches the derived handler.
    binder.AddMethod(Method_Get(), implementation == nullptr
                                       ? Common::UnaryHandler()
                                       : Common::BindUnary<Request_Get_Config, Resources::Config>(
                                             Method_Get(), [implementation](const Request_Get_Config& request,
                                                                            grpc::CallbackServerContext& context,
                                                                            Resources::Config& response) {
                                                 return implementation->Get(request, context, response);
                                             }));
}

}  // namespace Pkw::Io::GameConfig::Proto::Config::V6::Services
