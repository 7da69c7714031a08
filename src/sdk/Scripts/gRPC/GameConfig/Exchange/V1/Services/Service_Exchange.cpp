/*
 * Carries one unary call, Convert, from both ends: a client stub that sends it and a server base
 * that answers it. Both take the same method object from Method_Convert, so the two ends cannot
 * disagree on its path. Client overloads with separate headers, deadline and token funnel into
 * those taking call options. On the server, binding wraps an implementation in a handler that
 * forwards to its virtual method.
 */
#include "sdk/Scripts/gRPC/GameConfig/Exchange/V1/Services/Service_Exchange.h"

#include <google/protobuf/descriptor.h>

#include <utility>

namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services {

// The function-local static is built on the first call, which C++ makes thread-safe, and later
// calls return a reference to that same object.
const Common::Method<Request_Convert, Response_Convert>& Service_Exchange::Method_Convert() {
    static const auto method = Common::UnaryMethod<Request_Convert, Response_Convert>(ServiceName, "Convert");
    return method;
}

// Index 0 follows declaration order in the schema, so a service placed ahead of this one would be
// returned instead.
const google::protobuf::ServiceDescriptor* Service_Exchange::Descriptor() {
    return Reflection_Exchange::Descriptor()->service(0);
}

grpc::Status Service_Exchange::Base_Exchange_Service::Convert(const Request_Convert&, grpc::CallbackServerContext&,
                                                              Response_Convert&) {
    return Common::Unimplemented();
}

// The inner call is virtual, so a subclass that overrides only the options overload also receives
// calls made through this one.
Response_Convert Service_Exchange::Client_Exchange_Service::Convert(
    const Request_Convert& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return Convert(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Response_Convert Service_Exchange::Client_Exchange_Service::Convert(const Request_Convert& request,
                                                                    const Common::CallOptions& options) const {
    return BlockingUnaryCall(Method_Convert(), options, request);
}

Common::PendingCall<Response_Convert> Service_Exchange::Client_Exchange_Service::ConvertAsync(
    const Request_Convert& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return ConvertAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Common::PendingCall<Response_Convert> Service_Exchange::Client_Exchange_Service::ConvertAsync(
    const Request_Convert& request, const Common::CallOptions& options) const {
    return AsyncUnaryCall(Method_Convert(), options, request);
}

std::unique_ptr<Service_Exchange::Client_Exchange_Service> Service_Exchange::Client_Exchange_Service::NewInstance(
    Common::ClientBaseConfiguration configuration) const {
    return std::make_unique<Client_Exchange_Service>(std::move(configuration));
}

Common::ServerServiceDefinition Service_Exchange::BindService(Base_Exchange_Service& implementation) {
    Common::ServerServiceDefinition definition;
    BindService(definition, &implementation);
    return definition;
}

// The handler captures the raw pointer and takes no ownership, so the implementation must stay
// alive while calls can still arrive.
void Service_Exchange::BindService(Common::ServiceBinder& binder, Base_Exchange_Service* implementation) {
    binder.AddMethod(
        Method_Convert(),
        implementation == nullptr
            ? Common::UnaryHandler()
            : Common::BindUnary<Request_Convert, Response_Convert>(
                  Method_Convert(), [implementation](const Request_Convert& request,
                                                     grpc::CallbackServerContext& context, Response_Convert& response) {
                      return implementation->Convert(request, context, response);
                  }));
}

}  // namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services
