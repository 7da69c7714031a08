#pragma once

#include "sdk/Scripts/gRPC/GameConfig/Exchange/V1/Services/Reflection_Exchange.h"

#include "sdk/Scripts/gRPC/Common/ClientBase.h"
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services {

/// Client and server base of the Service_Exchange service. Calls travel on
/// "/" + ServiceName + "/" + method literal: the stub's own name, not the
/// service name the schema declares.
class Service_Exchange final {
public:
    Service_Exchange() = delete;

    static constexpr std::string_view ServiceName = "gameconfig.v1.exchange.services.Service_Exchange";

    /// Unary; full path "/gameconfig.v1.exchange.services.Service_Exchange/Convert".
    static const Common::Method<Request_Convert, Response_Convert>& Method_Convert();

    /// The service declared by the schema file (its first service).
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// Server base: every handler not overridden answers UNIMPLEMENTED with an
    /// empty detail.
    class Base_Exchange_Service {
    public:
        virtual ~Base_Exchange_Service() = default;
        virtual grpc::Status Convert(const Request_Convert& request, grpc::CallbackServerContext& context,
                                     Response_Convert& response);
    };

    class Client_Exchange_Service : public Common::ClientBase<Client_Exchange_Service> {
    public:
        /// Every call fails with UNIMPLEMENTED; for test doubles.
        Client_Exchange_Service() = default;
        explicit Client_Exchange_Service(std::shared_ptr<grpc::ChannelInterface> channel)
            : ClientBase(std::move(channel)) {}
        explicit Client_Exchange_Service(std::shared_ptr<Common::CallInvoker> callInvoker)
            : ClientBase(std::move(callInvoker)) {}
        explicit Client_Exchange_Service(Common::ClientBaseConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        /// Blocks until the response arrives; raises Common::RpcException on failure.
        virtual Response_Convert Convert(const Request_Convert& request, Common::Metadata headers = {},
                                         std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
                                         Common::CancellationToken cancellationToken = {}) const;
        virtual Response_Convert Convert(const Request_Convert& request, const Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual Common::PendingCall<Response_Convert> ConvertAsync(
            const Request_Convert& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Common::PendingCall<Response_Convert> ConvertAsync(const Request_Convert& request,
                                                                   const Common::CallOptions& options) const;

        std::unique_ptr<Client_Exchange_Service> NewInstance(
            Common::ClientBaseConfiguration configuration) const override;
    };

    /// Each method bound to `implementation`, which must outlive the definition.
    static Common::ServerServiceDefinition BindService(Base_Exchange_Service& implementation);
    /// Registers each method with `binder`; without an implementation the
    /// methods are registered without handler.
    static void BindService(Common::ServiceBinder& binder, Base_Exchange_Service* implementation);
};

}  // namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services
