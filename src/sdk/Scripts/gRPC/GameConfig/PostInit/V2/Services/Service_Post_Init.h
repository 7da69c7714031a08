#pragma once

#include "sdk/Scripts/gRPC/GameConfig/PostInit/V2/Services/Reflection_Postinit.h"

#include "sdk/Scripts/gRPC/Common/ClientBase.h"
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::PostInit::V2::Services {

/// Client and server base of the Service_Post_Init service. Calls travel on
/// "/" + ServiceName + "/" + method literal: the stub's own name, not the
/// service name the schema declares.
class Service_Post_Init final {
public:
    Service_Post_Init() = delete;

    static constexpr std::string_view ServiceName = "gameconfig.v2.postinit.services.Service_Post_Init";

    /// Unary; full path "/gameconfig.v2.postinit.services.Service_Post_Init/PostInit".
    static const Common::Method<Request_Post_Init, Nothing>& Method_PostInit();
    /// Unary; full path "/gameconfig.v2.postinit.services.Service_Post_Init/GetValue_Conversion".
    static const Common::Method<Request_Get_Conversion_Value, Value_Conversion>& Method_GetValue_Conversion();

    /// The service declared by the schema file (its first service).
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// Server base: every handler not overridden answers UNIMPLEMENTED with an
    /// empty detail.
    class Base_Post_Init_Service {
    public:
        virtual ~Base_Post_Init_Service() = default;
        virtual grpc::Status PostInit(const Request_Post_Init& request, grpc::CallbackServerContext& context,
                                      Nothing& response);
        virtual grpc::Status GetValue_Conversion(const Request_Get_Conversion_Value& request,
                                                 grpc::CallbackServerContext& context, Value_Conversion& response);
    };

    class Client_Post_Init_Service : public Common::ClientBase<Client_Post_Init_Service> {
    public:
        /// Every call fails with UNIMPLEMENTED; for test doubles.
        Client_Post_Init_Service() = default;
        explicit Client_Post_Init_Service(std::shared_ptr<grpc::ChannelInterface> channel)
            : ClientBase(std::move(channel)) {}
        explicit Client_Post_Init_Service(std::shared_ptr<Common::CallInvoker> callInvoker)
            : ClientBase(std::move(callInvoker)) {}
        explicit Client_Post_Init_Service(Common::ClientBaseConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        /// Blocks until the response arrives; raises Common::RpcException on failure.
        virtual Nothing PostInit(const Request_Post_Init& request, Common::Metadata headers = {},
                                 std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
                                 Common::CancellationToken cancellationToken = {}) const;
        virtual Nothing PostInit(const Request_Post_Init& request, const Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual Common::PendingCall<Nothing> PostInitAsync(
            const Request_Post_Init& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Common::PendingCall<Nothing> PostInitAsync(const Request_Post_Init& request,
                                                           const Common::CallOptions& options) const;

        /// Blocks until the response arrives; raises Common::RpcException on failure.
        virtual Value_Conversion GetValue_Conversion(
            const Request_Get_Conversion_Value& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Value_Conversion GetValue_Conversion(const Request_Get_Conversion_Value& request,
                                                     const Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual Common::PendingCall<Value_Conversion> GetValue_ConversionAsync(
            const Request_Get_Conversion_Value& request, Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            Common::CancellationToken cancellationToken = {}) const;
        virtual Common::PendingCall<Value_Conversion> GetValue_ConversionAsync(
            const Request_Get_Conversion_Value& request, const Common::CallOptions& options) const;

        std::unique_ptr<Client_Post_Init_Service> NewInstance(
            Common::ClientBaseConfiguration configuration) const override;
    };

    /// Each method bound to `implementation`, which must outlive the definition.
    static Common::ServerServiceDefinition BindService(Base_Post_Init_Service& implementation);
    /// Registers each method with `binder`; without an implementation the
    /// methods are registered without handler.
    static void BindService(Common::ServiceBinder& binder, Base_Post_Init_Service* implementation);
};

}  // namespace Pkw::Io::GameConfig::Proto::PostInit::V2::Services
