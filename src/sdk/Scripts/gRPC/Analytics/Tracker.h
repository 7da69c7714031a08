#pragma once

#include "sdk/Scripts/gRPC/Analytics/Reflection_Analytics.h"

#include "sdk/Scripts/gRPC/Common/ClientBase.h"
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
}

namespace VESTRA::Proto {

/// Client and server base of the analytics collector. Calls travel on
/// "/" + ServiceName + "/" + method name; here the schema's own service name.
class Tracker final {
public:
    Tracker() = delete;

    static constexpr std::string_view ServiceName = "analyticspb.Tracker";

    /// Unary; full path "/analyticspb.Tracker/Track".
    static const ::Pkw::Io::Common::Method<Event, Response_Event>& Method_Track();
    /// Unary; full path "/analyticspb.Tracker/TrackAll".
    static const ::Pkw::Io::Common::Method<Events, Response_Event>& Method_TrackAll();

    /// The service declared by the schema file (its first service).
    static const google::protobuf::ServiceDescriptor* Descriptor();

    /// Server base: every handler not overridden answers UNIMPLEMENTED with an
    /// empty detail.
    class Base_Tracker {
    public:
        virtual ~Base_Tracker() = default;
        virtual grpc::Status Track(const Event& request, grpc::CallbackServerContext& context,
                                   Response_Event& response);
        virtual grpc::Status TrackAll(const Events& request, grpc::CallbackServerContext& context,
                                      Response_Event& response);
    };

    class Client_Tracker : public ::Pkw::Io::Common::ClientBase<Client_Tracker> {
    public:
        /// Every call fails with UNIMPLEMENTED; for test doubles.
        Client_Tracker() = default;
        explicit Client_Tracker(std::shared_ptr<grpc::ChannelInterface> channel) : ClientBase(std::move(channel)) {}
        explicit Client_Tracker(std::shared_ptr<::Pkw::Io::Common::CallInvoker> callInvoker)
            : ClientBase(std::move(callInvoker)) {}
        explicit Client_Tracker(::Pkw::Io::Common::ClientBaseConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        /// Blocks until the response arrives; raises ::Pkw::Io::Common::RpcException on failure.
        virtual Response_Event Track(const Event& request, ::Pkw::Io::Common::Metadata headers = {},
                                     std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
                                     ::Pkw::Io::Common::CancellationToken cancellationToken = {}) const;
        virtual Response_Event Track(const Event& request, const ::Pkw::Io::Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual ::Pkw::Io::Common::PendingCall<Response_Event> TrackAsync(
            const Event& request, ::Pkw::Io::Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            ::Pkw::Io::Common::CancellationToken cancellationToken = {}) const;
        virtual ::Pkw::Io::Common::PendingCall<Response_Event> TrackAsync(
            const Event& request, const ::Pkw::Io::Common::CallOptions& options) const;

        /// Blocks until the response arrives; raises ::Pkw::Io::Common::RpcException on failure.
        virtual Response_Event TrackAll(const Events& request, ::Pkw::Io::Common::Metadata headers = {},
                                        std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
                                        ::Pkw::Io::Common::CancellationToken cancellationToken = {}) const;
        virtual Response_Event TrackAll(const Events& request, const ::Pkw::Io::Common::CallOptions& options) const;
        /// Starts the call; the pending call yields the response or the failure.
        virtual ::Pkw::Io::Common::PendingCall<Response_Event> TrackAllAsync(
            const Events& request, ::Pkw::Io::Common::Metadata headers = {},
            std::optional<std::chrono::system_clock::time_point> deadline = std::nullopt,
            ::Pkw::Io::Common::CancellationToken cancellationToken = {}) const;
        virtual ::Pkw::Io::Common::PendingCall<Response_Event> TrackAllAsync(
            const Events& request, const ::Pkw::Io::Common::CallOptions& options) const;

        std::unique_ptr<Client_Tracker> NewInstance(
            ::Pkw::Io::Common::ClientBaseConfiguration configuration) const override;
    };

    /// Each method bound to `implementation`, which must outlive the definition.
    static ::Pkw::Io::Common::ServerServiceDefinition BindService(Base_Tracker& implementation);
    /// Registers each method with `binder`; without an implementation the
    /// methods are registered without handler.
    static void BindService(::Pkw::Io::Common::ServiceBinder& binder, Base_Tracker* implementation);
};

}  // namespace VESTRA::Proto
