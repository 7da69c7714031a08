/*
 * Carries the unary FindMe call from a client stub to a server implementation, with
 * Request_Find_Me going in and Response_Find_Me coming back. Client calls, blocking or
 * asynchronous, end in an overload that takes CallOptions and passes the shared method object to
 * the ClientBase machinery. Server classes derive from Base_Country_Service, override FindMe and
 * are attached through BindService. The stub keeps no state of its own; what a client needs is
 * handed to its base class on construction.
 */
#include "sdk/Scripts/gRPC/GameConfig/Country/V1/Services/Service_Country.h"

#include <google/protobuf/descriptor.h>

#include <utility>

namespace Pkw::Io::GameConfig::Proto::Country::V1::Services {

const Common::Method<Request_Find_Me, Response_Find_Me>& Service_Country::Method_FindMe() {
    // Initialization of a local static is thread-safe, so concurrent first calls still build a
    // single method object. Client and server binding both use it, which keeps the path and the
    // message types in step.
    static const auto method = Common::UnaryMethod<Request_Find_Me, Response_Find_Me>(ServiceName, "FindMe");
    return method;
}

const google::protobuf::ServiceDescriptor* Service_Country::Descriptor() {
    // The index follows the order of declaration in the .proto file: a service placed ahead of the
    // present first one would be returned instead.
    return Reflection_Country::Descriptor()->service(0);
}

grpc::Status Service_Country::Base_Country_Service::FindMe(const Request_Find_Me&, grpc::CallbackServerContext&,
                                                           Response_Find_Me&) {
    // The response is left untouched; the status alone tells the caller that no override exists.
    return Common::Unimplemented();
}

Response_Find_Me Service_Country::Client_Country_Service::FindMe(
    const Request_Find_Me& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    // Headers and token arrive by value and are moved on, so neither may be used after this line.
    // A missing deadline is passed on as nullopt, not replaced here by a default.
    return FindMe(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Response_Find_Me Service_Country::Client_Country_Service::FindMe(const Request_Find_Me& request,
                                                                 const Common::CallOptions& options) const {
    return BlockingUnaryCall(Method_FindMe(), options, request);
}

Common::PendingCall<Response_Find_Me> Service_Country::Client_Country_Service::FindMeAsync(
    const Request_Find_Me& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return FindMeAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Common::PendingCall<Response_Find_Me> Service_Country::Client_Country_Service::FindMeAsync(
    const Request_Find_Me& request, const Common::CallOptions& options) const {
    // Takes the same method object and options as the blocking overload; only the way the result
    // is delivered differs.
    return AsyncUnaryCall(Method_FindMe(), options, request);
}

std::unique_ptr<Service_Country::Client_Country_Service> Service_Country::Client_Country_Service::NewInstance(
    Common::ClientBaseConfiguration configuration) const {
    return std::make_unique<Client_Country_Service>(std::move(configuration));
}

Common::ServerServiceDefinition Service_Country::BindService(Base_Country_Service& implementation) {
    Common::ServerServiceDefinition definition;
    // Passing an address selects the pointer overload, with the definition acting as the binder.
    // The address of a reference is never null, so a definition built here gets a real handler for
    // FindMe.
    BindService(definition, &implementation);
    return definition;
}

void Service_Country::BindService(Common::ServiceBinder& binder, Base_Country_Service* implementation) {
    binder.AddMethod(Method_FindMe(), implementation == nullptr
                                          ? Common::UnaryHandler()
                                          : Common::BindUnary<Request_Find_Me, Response_Find_Me>(
                                                Method_FindMe(), [implementation](const Request_Find_Me& request,
                                                                                  grpc::CallbackServerContext& context,
                                                                                  Response_Find_Me& response) {
                                                    // Dispatch is virtual and happens per request, so an
                                                    // implementation that doesn't override FindMe is
                                                    // still bound and answers through the base method.
                                                    return implementation->FindMe(request, context, response);
                                                }));
}

}  // namespace Pkw::Io::GameConfig::Proto::Country::V1::Services
