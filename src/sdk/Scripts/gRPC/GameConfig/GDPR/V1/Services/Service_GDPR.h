#pragma once

#include "sdk/Scripts/gRPC/GameConfig/GDPR/V1/Services/Reflection_Gdpr.h"

#include "sdk/Scripts/gRPC/Common/ClientBase.h"
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services {

/// Client and server base of the Service_GDPR service. Calls travel on
/// "/" + ServiceName + "/" + method literal: the stub's own name, not the
/// service name the schema declares.
class Service_GDPR final {
public:
    Service_GDPR() = delete;

    static constexpr std::string_view ServiceName = "gameconfig.v1.gdpr.services.Service_GDPR";

    /// Unary; full path "/gameconfig.v1.gdpr.services.Service_GDPR/GiveConsent".
    static const Common::Method<Request_Give_Consent, Nothing>& Method_GiveConsent();

    /// The service declared by the schema file (its first service).
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// Server base: every handler not overridden answers UNIMPLEMENTED with an
    /// empty detail.
    class Base_GDPR_Service {
    public:
        virtual ~Base_GDPR_Service() = default;
        virtual grpc::Status GiveConsent(const Request_Give_Consent& request, grpc::CallbackServerContext& context,
                                         Nothing& response);
    };

    class Client_GDPR_Service : public Common::ClientBase<Client_GDPR_Service> {
    public:
        /// Every call fails with UNIMPLEMENTED; for test doubles.
        Client_GDPR_Service() = default;
        explicit Client_GDPR_Service(std::shared_ptr<grpc::ChannelInterface> channel)
            : ClientBase(std::move(channel)) {}
        explicit Client_GDPR_Service(std::shared_ptr<Common::CallInvoker> callInvoker)
            : ClientBase(std::move(callInvoker)) {}
        explicit Client_GDPR_Service(Common::ClientBaseConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        /// Blocks until the response arrives; raises Common::RpcException on failure.
        virtual Nothing GiveConsent(const Request_Give_Consent& request, Common::Metadata headers = {},
                                    std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
                                    Common::CancellationToken cancellationToken = {}) const;
        virtual Nothing GiveConsent(const Request_Give_Consent& request, const Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual Common::PendingCall<Nothing> GiveConsentAsync(
            const Request_Give_Consent& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Common::PendingCall<Nothing> GiveConsentAsync(const Request_Give_Consent& request,
                                                              const Common::CallOptions& options) const;

        std::unique_ptr<Client_GDPR_Service> NewInstance(Common::ClientBaseConfiguration configuration) const override;
    };

    /// Each method bound to `implementation`, which must outlive the definition.
    static Common::ServerServiceDefinition BindService(Base_GDPR_Service& implementation);
    /// Registers each method with `binder`; without an implementation the
    /// methods are registered without handler.
    static void BindService(Common::ServiceBinder& binder, Base_GDPR_Service* implementation);
};

}  // namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services
