/*
 * Connects callers of GetAd with the server object that answers it, over one unary gRPC method. A
 * client call first has its headers, deadline and cancellation token folded into CallOptions, then
 * goes out either blocking or as a pending call. An incoming request reaches the handler
 * registered by BindService, which calls GetAd on the bound implementation and lets it fill the
 * response. Binding stores a bare pointer, so the server object's lifetime stays in the hands of
 * whoever binds it.
 */
#include "sdk/Scripts/gRPC/GameConfig/CrossPromo/V1/Services/Service_Cross_Promo.h"

#include <google/protobuf/descriptor.h>

#include <utility>

namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services {

const Common::Method<Request_Get_Ad, Response_Get_Ad>& Service_Cross_Promo::Method_GetAd() {
    // ServiceName and this literal make up the call path, so renaming either one cuts off peers
    // that still use the old name. The C++ method names can change without affecting the wire.
    static const auto method = Common::UnaryMethod<Request_Get_Ad, Response_Get_Ad>(ServiceName, "GetAd");
    return method;
}

const google::protobuf::ServiceDescriptor* Service_Cross_Promo::Descriptor() {
    // Schema information only: calls don't use this descriptor, and the service name in it can
    // differ from ServiceName.
    return Reflection_Promo::Descriptor()->service(0);
}

grpc::Status Service_Cross_Promo::Base_Cross_Promo_Service::GetAd(const Request_Get_Ad&, grpc::CallbackServerContext&,
                                                                  Response_Get_Ad&) {
    return Common::Unimplemented();
}

Response_Get_Ad Service_Cross_Promo::Client_Cross_Promo_Service::GetAd(
    const Request_Get_Ad& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    // Overload resolution picks the version taking CallOptions because MakeOptions folds three
    // arguments into one. Overriding that version in a test double therefore covers both ways of
    // calling GetAd.
    return GetAd(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Response_Get_Ad Service_Cross_Promo::Client_Cross_Promo_Service::GetAd(const Request_Get_Ad& request,
                                                                       const Common::CallOptions& options) const {
    return BlockingUnaryCall(Method_GetAd(), options, request);
}

Common::PendingCall<Response_Get_Ad> Service_Cross_Promo::Client_Cross_Promo_Service::GetAdAsync(
    const Request_Get_Ad& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    // Same folding as in the blocking call, but it leads to the asynchronous options overload, so
    // a double has to override that one separately.
    return GetAdAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Common::PendingCall<Response_Get_Ad> Service_Cross_Promo::Client_Cross_Promo_Service::GetAdAsync(
    const Request_Get_Ad& request, const Common::CallOptions& options) const {
    return AsyncUnaryCall(Method_GetAd(), options, request);
}

std::unique_ptr<Service_Cross_Promo::Client_Cross_Promo_Service>
Service_Cross_Promo::Client_Cross_Promo_Service::NewInstance(Common::ClientBaseConfiguration configuration) const {
    // The new client is built from the given configuration alone; nothing is taken over here from
    // the instance it is called on.
    return std::make_unique<Client_Cross_Promo_Service>(std::move(configuration));
}

Common::ServerServiceDefinition Service_Cross_Promo::BindService(Base_Cross_Promo_Service& implementation) {
    Common::ServerServiceDefinition definition;
    BindService(definition, &implementation);
    return definition;
}

void Service_Cross_Promo::BindService(Common::ServiceBinder& binder, Base_Cross_Promo_Service* implementation) {
    // Without an implementation an empty UnaryHandler is passed, so the binder still learns of the
    // method. Otherwise BindUnary wraps the lambda together with the same method object under
    // which it is registered.
    binder.AddMethod(Method_GetAd(), implementation == nullptr
                                         ? Common::UnaryHandler()
                                         : Common::BindUnary<Request_Get_Ad, Response_Get_Ad>(
                                               Method_GetAd(), [implementation](const Request_Get_Ad& request,
                                                                                grpc::CallbackServerContext& context,
                                                                                Response_Get_Ad& response) {
                                                   // The returned status goes back unchanged, and the
                                                   // response is filled in place through the reference.
                                                   return implementation->GetAd(request, context, response);
                                               }));
}

}  // namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services
