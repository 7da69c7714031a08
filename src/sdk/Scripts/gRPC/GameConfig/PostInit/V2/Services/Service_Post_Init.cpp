/*
 * Serves two independent unary calls, PostInit and GetValue_Conversion, with a client stub and a
 * server base for both. Each call has one lazily built method object, used by the client when
 * sending and by the server when binding, which keeps path and message types the same on both
 * sides. Client calls pass through call options before they go out, blocking or pending. Adding a
 * call means touching each layer: method object, server default, client overloads and the binder
 * overload of BindService.
 */
#include "sdk/Scripts/gRPC/GameConfig/PostInit/V2/Services/Service_Post_Init.h"

#include <google/protobuf/descriptor.h>

#include <utility>

namespace Pkw::Io::GameConfig::Proto::PostInit::V2::Services {

// The static makes this a one-time construction, and concurrent first callers wait for it to
// finish, so no lock is needed here.
const Common::Method<Request_Post_Init, Nothing>& Service_Post_Init::Method_PostInit() {
    static const auto method = Common::UnaryMethod<Request_Post_Init, Nothing>(ServiceName, "PostInit");
    return method;
}

// The literal is the last segment of the path on the wire. Changing it on one side only leaves the
// other side calling a method that is not registered, whereas the C++ function name can change
// freely.
const Common::Method<Request_Get_Conversion_Value, Value_Conversion>& Service_Post_Init::Method_GetValue_Conversion() {
    static const auto method =
        Common::UnaryMethod<Request_Get_Conversion_Value, Value_Conversion>(ServiceName, "GetValue_Conversion");
    return method;
}

// Picks by position, not by name, so the order of services in the schema matters. Neither method
// object depends on this descriptor.
const google::protobuf::ServiceDescriptor* Service_Post_Init::Descriptor() {
    return Reflection_Postinit::Descriptor()->service(0);
}

grpc::Status Service_Post_Init::Base_Post_Init_Service::PostInit(const Request_Post_Init&, grpc::CallbackServerContext&,
                                                                 Nothing&) {
    return Common::Unimplemented();
}

// Each default stands alone: a server may override PostInit and leave this one answering
// UNIMPLEMENTED, or the reverse.
grpc::Status Service_Post_Init::Base_Post_Init_Service::GetValue_Conversion(const Request_Get_Conversion_Value&,
                                                                            grpc::CallbackServerContext&,
                                                                            Value_Conversion&) {
    return Common::Unimplemented();
}

// Headers and token are taken by value and moved on into the options, so a caller can move its own
// in to spare a copy.
Nothing Service_Post_Init::Client_Post_Init_Service::PostInit(
    const Request_Post_Init& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return PostInit(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Nothing Service_Post_Init::Client_Post_Init_Service::PostInit(const Request_Post_Init& request,
                                                              const Common::CallOptions& options) const {
    return BlockingUnaryCall(Method_PostInit(), options, request);
}

// Forwards to the async overload with options, not to the blocking one, so overriding PostInit
// does not affect PostInitAsync.
Common::PendingCall<Nothing> Service_Post_Init::Client_Post_Init_Service::PostInitAsync(
    const Request_Post_Init& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return PostInitAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Common::PendingCall<Nothing> Service_Post_Init::Client_Post_Init_Service::PostInitAsync(
    const Request_Post_Init& request, const Common::CallOptions& options) const {
    return AsyncUnaryCall(Method_PostInit(), options, request);
}

Value_Conversion Service_Post_Init::Client_Post_Init_Service::GetValue_Conversion(
    const Request_Get_Conversion_Value& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return GetValue_Conversion(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

// The blocking calls with separate settings end up here through a virtual call, which makes this
// the one place to override in a test double. An override in a subclass hides the other overload
// by name unless a using declaration brings it back.
Value_Conversion Service_Post_Init::Client_Post_Init_Service::GetValue_Conversion(
    const Request_Get_Conversion_Value& request, const Common::CallOptions& options) const {
    return BlockingUnaryCall(Method_GetValue_Conversion(), options, request);
}

Common::PendingCall<Value_Conversion> Service_Post_Init::Client_Post_Init_Service::GetValue_ConversionAsync(
    const Request_Get_Conversion_Value& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return GetValue_ConversionAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Common::PendingCall<Value_Conversion> Service_Post_Init::Client_Post_Init_Service::GetValue_ConversionAsync(
    const Request_Get_Conversion_Value& request, const Common::CallOptions& options) const {
    return AsyncUnaryCall(Method_GetValue_Conversion(), options, request);
}

// The new client is built from the given configuration alone; nothing is carried over from this
// object.
std::unique_ptr<Service_Post_Init::Client_Post_Init_Service> Service_Post_Init::Client_Post_Init_Service::NewInstance(
    Common::ClientBaseConfiguration configuration) const {
    return std::make_unique<Client_Post_Init_Service>(std::move(configuration));
}

Common::ServerServiceDefinition Service_Post_Init::BindService(Base_Post_Init_Service& implementation) {
    Common::ServerServiceDefinition definition;
    BindService(definition, &implementation);
    return definition;
}

// Null is a valid argument here: the conditional then picks an empty handler and the capturing
// lambda is not created, so the null pointer is not dereferenced.
void Service_Post_Init::BindService(Common::ServiceBinder& binder, Base_Post_Init_Service* implementation) {
    binder.AddMethod(
        Method_PostInit(),
        implementation == nullptr
            ? Common::UnaryHandler()
            : Common::BindUnary<Request_Post_Init, Nothing>(
                  Method_PostInit(), [implementation](const Request_Post_Init& request,
                                                      grpc::CallbackServerContext& context, Nothing& response) {
                      return implementation->PostInit(request, context, response);
                  }));
    // Registered separately from PostInit, but its handler captures the same pointer, so one
    // implementation object serves both calls and must cope with them overlapping if the server
    // runs them concurrently.
    binder.AddMethod(Method_GetValue_Conversion(),
                     implementation == nullptr
                         ? Common::UnaryHandler()
                         : Common::BindUnary<Request_Get_Conversion_Value, Value_Conversion>(
                               Method_GetValue_Conversion(),
                               [implementation](const Request_Get_Conversion_Value& request,
                                                grpc::CallbackServerContext& context, Value_Conversion& response) {
                                   return implementation->GetValue_Conversion(request, context, response);
                               }));
}

}  // namespace Pkw::Io::GameConfig::Proto::PostInit::V2::Services
