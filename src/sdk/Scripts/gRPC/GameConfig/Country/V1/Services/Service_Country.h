#pragma once

#include "sdk/Scripts/gRPC/GameConfig/Country/V1/Services/Reflection_Country.h"

#include "sdk/Scripts/gRPC/Common/ClientBase.h"
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Country::V1::Services {

/// Client and server base of the Service_Country service. Calls travel on
/// "/" + ServiceName + "/" + method literal: the stub's own name, not the
/// service name the schema declares.
class Service_Country final {
public:
    Service_Country() = delete;

    static constexpr std::string_view ServiceName = "gameconfig.v1.country.services.Service_Country";

    /// Unary; full path "/gameconfig.v1.country.services.Service_Country/FindMe".
    static const Common::Method<Request_Find_Me, Response_Find_Me>& Method_FindMe();

    /// The service declared by the schema file (its first service).
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// Server base: every handler not overridden answers UNIMPLEMENTED with an
    /// empty detail.
    class Base_Country_Service {
    public:
        virtual ~Base_Country_Service() = default;
        virtual grpc::Status FindMe(const Request_Find_Me& request, grpc::CallbackServerContext& context,
                                    Response_Find_Me& response);
    };

    class Client_Country_Service : public Common::ClientBase<Client_Country_Service> {
    public:
        /// Every call fails with UNIMPLEMENTED; for test doubles.
        Client_Country_Service() = default;
        explicit Client_Country_Service(std::shared_ptr<grpc::ChannelInterface> channel)
            : ClientBase(std::move(channel)) {}
        explicit Client_Country_Service(std::shared_ptr<Common::CallInvoker> callInvoker)
            : ClientBase(std::move(callInvoker)) {}
        explicit Client_Country_Service(Common::ClientBaseConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        /// Blocks until the response arrives; raises Common::RpcException on failure.
        virtual Response_Find_Me FindMe(const Request_Find_Me& request, Common::Metadata headers = {},
                                        std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
                                        Common::CancellationToken cancellationToken = {}) const;
        virtual Response_Find_Me FindMe(const Request_Find_Me& request, const Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual Common::PendingCall<Response_Find_Me> FindMeAsync(
            const Request_Find_Me& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Common::PendingCall<Response_Find_Me> FindMeAsync(const Request_Find_Me& request,
                                                                  const Common::CallOptions& options) const;

        std::unique_ptr<Client_Country_Service> NewInstance(
            Common::ClientBaseConfiguration configuration) const override;
    };

    /// Each method bound to `implementation`, which must outlive the definition.
    static Common::ServerServiceDefinition BindService(Base_Country_Service& implementation);
    /// Registers each method with `binder`; without an implementation the
    /// methods are registered without handler.
    static void BindService(Common::ServiceBinder& binder, Base_Country_Service* implementation);
};

}  // namespace Pkw::Io::GameConfig::Proto::Country::V1::Services
