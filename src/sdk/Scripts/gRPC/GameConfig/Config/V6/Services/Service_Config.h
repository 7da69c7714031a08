#pragma once

#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Resources/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Services/Reflection_Config.h"

#include "sdk/Scripts/gRPC/Common/ClientBase.h"
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Config::V6::Services {

/// Client and server base of the Service_Config service. Calls travel on
/// "/" + ServiceName + "/" + method literal: the stub's own name, not the
/// service name the schema declares.
class Service_Config final {
public:
    Service_Config() = delete;

    static constexpr std::string_view ServiceName = "gameconfig.v6.config.services.Service_Config";

    /// Unary; full path "/gameconfig.v6.config.services.Service_Config/Get".
    static const Common::Method<Request_Get_Config, Resources::Config>& Method_Get();

    /// The service declared by the schema file (its first service).
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// Server base: every handler not overridden answers UNIMPLEMENTED with an
    /// empty detail.
    class Base_Config_Service {
    public:
        virtual ~Base_Config_Service() = default;
        virtual grpc::Status Get(const Request_Get_Config& request, grpc::CallbackServerContext& context,
                                 Resources::Config& response);
    };

    class Client_Config_Service : public Common::ClientBase<Client_Config_Service> {
    public:
        /// Every call fails with UNIMPLEMENTED; for test doubles.
        Client_Config_Service() = default;
        explicit Client_Config_Service(std::shared_ptr<grpc::ChannelInterface> channel)
            : ClientBase(std::move(channel)) {}
        explicit Client_Config_Service(std::shared_ptr<Common::CallInvoker> callInvoker)
            : ClientBase(std::move(callInvoker)) {}
        explicit Client_Config_Service(Common::ClientBaseConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        /// Blocks until the response arrives; raises Common::RpcException on failure.
        virtual Resources::Config Get(const Request_Get_Config& request, Common::Metadata headers = {},
                                      std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
                                      Common::CancellationToken cancellationToken = {}) const;
        virtual Resources::Config Get(const Request_Get_Config& request, const Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual Common::PendingCall<Resources::Config> GetAsync(
            const Request_Get_Config& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Common::PendingCall<Resources::Config> GetAsync(const Request_Get_Config& request,
                                                                const Common::CallOptions& options) const;

        std::unique_ptr<Client_Config_Service> NewInstance(
            Common::ClientBaseConfiguration configuration) const override;
    };

    /// Each method bound to `implementation`, which must outlive the definition.
    static Common::ServerServiceDefinition BindService(Base_Config_Service& implementation);
    /// Registers each method with `binder`; without an implementation the
    /// methods are registered without handler.
    static void BindService(Common::ServiceBinder& binder, Base_Config_Service* implementation);
};

}  // namespace Pkw::Io::GameConfig::Proto::Config::V6::Services
