/*
 * Gives the unary GiveConsent call a client stub and a server base, joined by one shared method
 * object that fixes its path and message types. A client call gathers its settings into call
 * options, then goes out either blocking or as a pending call. An incoming call runs the other
 * way, through the handler made at binding into the implementation's virtual method.
 */
#include "sdk/Scripts/gRPC/GameConfig/GDPR/V1/Services/Service_GDPR.h"

#include <google/protobuf/descriptor.h>

#include <utility>

namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services {

const Common::Method<Request_Give_Consent, Nothing>& Service_GDPR::Method_GiveConsent() {
    static const auto method = Common::UnaryMethod<Request_Give_Consent, Nothing>(ServiceName, "GiveConsent");
    return method;
}

const google::protobuf::ServiceDescriptor* Service_GDPR::Descriptor() {
    return Reflection_Gdpr::Descriptor()->service(0);
}

// The default answer ignores its arguments and leaves the response as it was; a server overrides
// this to do real work.
grpc::Status Service_GDPR::Base_GDPR_Service::GiveConsent(const Request_Give_Consent&, grpc::CallbackServerContext&,
                                                          Nothing&) {
    return Common::Unimplemented();
}

// The deadline is an absolute system-clock time, not a duration: for a limit of five seconds, pass
// now() plus 5 s. With nullopt, no deadline is passed on.
Nothing Service_GDPR::Client_GDPR_Service::GiveConsent(const Request_Give_Consent& request, Common::Metadata headers,
                                                       std::optional<std::chrono::system_clock::time_point> deadline,
                                                       Common::CancellationToken cancellationToken) const {
    return GiveConsent(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Nothing Service_GDPR::Client_GDPR_Service::GiveConsent(const Request_Give_Consent& request,
                                                       const Common::CallOptions& options) const {
    return BlockingUnaryCall(Method_GiveConsent(), options, request);
}

Common::PendingCall<Nothing> Service_GDPR::Client_GDPR_Service::GiveConsentAsync(
    const Request_Give_Consent& request, Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline, Common::CancellationToken cancellationToken) const {
    return GiveConsentAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Common::PendingCall<Nothing> Service_GDPR::Client_GDPR_Service::GiveConsentAsync(
    const Request_Give_Consent& request, const Common::CallOptions& options) const {
    return AsyncUnaryCall(Method_GiveConsent(), options, request);
}

// Creates exactly this class, so a subclass that needs its own type back must override it.
std::unique_ptr<Service_GDPR::Client_GDPR_Service> Service_GDPR::Client_GDPR_Service::NewInstance(
    Common::ClientBaseConfiguration configuration) const {
    return std::make_unique<Client_GDPR_Service>(std::move(configuration));
}

// The definition is itself the binder handed to the other overload. Since the address of a
// reference is not null, the method gets a real handler here.
Common::ServerServiceDefinition Service_GDPR::BindService(Base_GDPR_Service& implementation) {
    Common::ServerServiceDefinition definition;
    BindService(definition, &implementation);
    return definition;
}

void Service_GDPR::BindService(Common::ServiceBinder& binder, Base_GDPR_Service* implementation) {
    binder.AddMethod(
        Method_GiveConsent(),
        implementation == nullptr
            ? Common::UnaryHandler()
            : Common::BindUnary<Request_Give_Consent, Nothing>(
                  Method_GiveConsent(), [implementation](const Request_Give_Consent& request,
                                                         grpc::CallbackServerContext& context, Nothing& response) {
                      return implementation->GiveConsent(request, context, response);
                  }));
}

}  // namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services
