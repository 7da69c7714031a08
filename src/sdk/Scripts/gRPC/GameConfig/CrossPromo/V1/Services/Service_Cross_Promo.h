#pragma once

#include "sdk/Scripts/gRPC/GameConfig/CrossPromo/V1/Services/Reflection_Promo.h"

#include "sdk/Scripts/gRPC/Common/ClientBase.h"
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services {

/// Client and server base of the Service_Cross_Promo service. Calls travel on
/// "/" + ServiceName + "/" + method literal: the stub's own name, not the
/// service name the schema declares.
class Service_Cross_Promo final {
public:
    Service_Cross_Promo() = delete;

    static constexpr std::string_view ServiceName = "gameconfig.v1.crosspromo.services.Service_Cross_Promo";

    /// Unary; full path "/gameconfig.v1.crosspromo.services.Service_Cross_Promo/GetAd".
    static const Common::Method<Request_Get_Ad, Response_Get_Ad>& Method_GetAd();

    /// The service declared by the schema file (its first service).
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// Server base: every handler not overridden answers UNIMPLEMENTED with an
    /// empty detail.
    class Base_Cross_Promo_Service {
    public:
        virtual ~Base_Cross_Promo_Service() = default;
        virtual grpc::Status GetAd(const Request_Get_Ad& request, grpc::CallbackServerContext& context,
                                   Response_Get_Ad& response);
    };

    class Client_Cross_Promo_Service : public Common::ClientBase<Client_Cross_Promo_Service> {
    public:
        /// Every call fails with UNIMPLEMENTED; for test doubles.
        Client_Cross_Promo_Service() = default;
        explicit Client_Cross_Promo_Service(std::shared_ptr<grpc::ChannelInterface> channel)
            : ClientBase(std::move(channel)) {}
        explicit Client_Cross_Promo_Service(std::shared_ptr<Common::CallInvoker> callInvoker)
            : ClientBase(std::move(callInvoker)) {}
        explicit Client_Cross_Promo_Service(Common::ClientBaseConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        /// Blocks until the response arrives; raises Common::RpcException on failure.
        virtual Response_Get_Ad GetAd(const Request_Get_Ad& request, Common::Metadata headers = {},
                                      std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
                                      Common::CancellationToken cancellationToken = {}) const;
        virtual Response_Get_Ad GetAd(const Request_Get_Ad& request, const Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual Common::PendingCall<Response_Get_Ad> GetAdAsync(
            const Request_Get_Ad& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Common::PendingCall<Response_Get_Ad> GetAdAsync(const Request_Get_Ad& request,
                                                                const Common::CallOptions& options) const;

        std::unique_ptr<Client_Cross_Promo_Service> NewInstance(
            Common::ClientBaseConfiguration configuration) const override;
    };

    /// Each method bound to `implementation`, which must outlive the definition.
    static Common::ServerServiceDefinition BindService(Base_Cross_Promo_Service& implementation);
    /// Registers each method with `binder`; without an implementation the
    /// methods are registered without handler.
    static void BindService(Common::ServiceBinder& binder, Base_Cross_Promo_Service* implementation);
};

}  // namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services
