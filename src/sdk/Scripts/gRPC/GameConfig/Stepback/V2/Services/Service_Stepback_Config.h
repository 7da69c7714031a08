#pragma once

#include "sdk/Scripts/gRPC/GameConfig/Stepback/V2/Services/Reflection_Config_Service.h"

#include "sdk/Scripts/gRPC/Common/ClientBase.h"
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Stepback::V2::Services {

/// Client and server base of the Service_Stepback_Config service. Calls travel on
/// "/" + ServiceName + "/" + method literal: the stub's own name, not the
/// service name the schema declares.
class Service_Stepback_Config final {
public:
    Service_Stepback_Config() = delete;

    static constexpr std::string_view ServiceName = "gameconfig.v2.stepback.services.Service_Stepback_Config";

    /// Unary; full path "/gameconfig.v2.stepback.services.Service_Stepback_Config/GetConfig_Stepback".
    static const Common::Method<Request_Get_Stepback_Config, Response_Get_Stepback_Config>& Method_GetConfig_Stepback();

    /// The service declared by the schema file (its first service).
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// Server base: every handler not overridden answers UNIMPLEMENTED with an
    /// empty detail.
    class Base_Stepback_Config_Service {
    public:
        virtual ~Base_Stepback_Config_Service() = default;
        virtual grpc::Status GetConfig_Stepback(const Request_Get_Stepback_Config& request,
                                                grpc::CallbackServerContext& context,
                                                Response_Get_Stepback_Config& response);
    };

    class Client_Stepback_Config_Service : public Common::ClientBase<Client_Stepback_Config_Service> {
    public:
        /// Every call fails with UNIMPLEMENTED; for test doubles.
        Client_Stepback_Config_Service() = default;
        explicit Client_Stepback_Config_Service(std::shared_ptr<grpc::ChannelInterface> channel)
            : ClientBase(std::move(channel)) {}
        explicit Client_Stepback_Config_Service(std::shared_ptr<Common::CallInvoker> callInvoker)
            : ClientBase(std::move(callInvoker)) {}
        explicit Client_Stepback_Config_Service(Common::ClientBaseConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        /// Blocks until the response arrives; raises Common::RpcException on failure.
        virtual Response_Get_Stepback_Config GetConfig_Stepback(
            const Request_Get_Stepback_Config& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Response_Get_Stepback_Config GetConfig_Stepback(const Request_Get_Stepback_Config& request,
                                                                const Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual Common::PendingCall<Response_Get_Stepback_Config> GetConfig_StepbackAsync(
            const Request_Get_Stepback_Config& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Common::PendingCall<Response_Get_Stepback_Config> GetConfig_StepbackAsync(
            const Request_Get_Stepback_Config& request, const Common::CallOptions& options) const;

        std::unique_ptr<Client_Stepback_Config_Service> NewInstance(
            Common::ClientBaseConfiguration configuration) const override;
    };

    /// Each method bound to `implementation`, which must outlive the definition.
    static Common::ServerServiceDefinition BindService(Base_Stepback_Config_Service& implementation);
    /// Registers each method with `binder`; without an implementation the
    /// methods are registered without handler.
    static void BindService(Common::ServiceBinder& binder, Base_Stepback_Config_Service* implementation);
};

}  // namespace Pkw::Io::GameConfig::Proto::Stepback::V2::Services
