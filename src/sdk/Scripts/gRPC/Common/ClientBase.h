/*
 * Gives typed clients their two ways to make a unary call, blocking and asynchronous, over one
 * shared call invoker. Both serialize the request with the method's own marshaller, pass the bytes
 * to the invoker and decode the reply bytes, and both turn a reply that does not decode into an
 * INTERNAL status. They differ in how failure reaches the caller: the blocking form throws, the
 * asynchronous form stores the status in the pending call's outcome.
 */
#pragma once

#include "sdk/Scripts/gRPC/Common/CallInvoker.h"
#include "sdk/Scripts/gRPC/Common/ChannelCallInvoker.h"
#include "sdk/Scripts/gRPC/Common/PendingCall.h"
#include "sdk/Scripts/gRPC/Common/RpcException.h"

#include <future>
#include <memory>
#include <string>
#include <utility>

namespace Pkw::Io::Common {

/// What a client is built from: its call invoker.
struct ClientBaseConfiguration {
    // The type is written fully qualified because the member has the same name as the type.
    std::shared_ptr<::Pkw::Io::Common::CallInvoker> CallInvoker;
};

/// Base of the generated-style clients: holds the call invoker and nothing
/// else, so a client may be shared as far as its invoker allows.
template <class TClient>
class ClientBase {
public:
    virtual ~ClientBase() = default;

    const std::shared_ptr<::Pkw::Io::Common::CallInvoker>& Invoker() const { return _invoker; }

    /// A new client of the same class built from `configuration`.
    virtual std::unique_ptr<TClient> NewInstance(ClientBaseConfiguration configuration) const = 0;

protected:
    /// For test doubles: every call fails with UNIMPLEMENTED.
    ClientBase() : _invoker(std::make_shared<NullCallInvoker>()) {}
    explicit ClientBase(std::shared_ptr<grpc::ChannelInterface> channel)
        : _invoker(std::make_shared<ChannelCallInvoker>(std::move(channel))) {}
    explicit ClientBase(std::shared_ptr<::Pkw::Io::Common::CallInvoker> invoker) : _invoker(std::move(invoker)) {}
    // The invoker is taken over unchecked, so the configuration must hold a non-null one before
    // any call is made.
    explicit ClientBase(ClientBaseConfiguration configuration) : _invoker(std::move(configuration.CallInvoker)) {}
    // Copies share the same invoker; being protected, they are open to derived clients but cannot
    // slice one through the base.
    ClientBase(const ClientBase&) = default;
    ClientBase& operator=(const ClientBase&) = default;

    static CallOptions MakeOptions(Metadata headers, std::optional<std::chrono::system_clock::time_point> deadline,
                                   CancellationToken cancellationToken) {
        // The values are matched by position, so their order must follow the field order of
        // CallOptions.
        return CallOptions{std::move(headers), deadline, std::move(cancellationToken)};
    }

    /// Blocks until the response arrives; raises RpcException on failure.
    template <class TRequest, class TResponse>
    TResponse BlockingUnaryCall(const Method<TRequest, TResponse>& method, const CallOptions& options,
                                const TRequest& request) const {
        std::string bytes;
        grpc::Status status =
            _invoker->BlockingUnaryCall(method, {}, options, method.RequestMarshaller.Serializer(request), bytes);
        // The status is tested before decoding, since the bytes mean something only after a
        // successful call.
        if (!status.ok()) throw RpcException(std::move(status));
        auto response = method.ResponseMarshaller.Deserializer(bytes);
        if (!response) throw RpcException(UndecodableResponse());
        return std::move(*response);
    }

    /// Starts the call; the pending call yields the response or the status.
    template <class TRequest, class TResponse>
    PendingCall<TResponse> AsyncUnaryCall(const Method<TRequest, TResponse>& method, const CallOptions& options,
                                          const TRequest& request) const {
        using Outcome = typename PendingCall<TResponse>::Outcome;
        // The promise is shared because the completion may run after this function has returned.
        auto promise = std::make_shared<std::promise<Outcome>>();
        // The pending call is built before the call starts, as the completion may run at once. It
        // also receives the invoker, whose channel must not lose its last reference on a gRPC
        // thread.
        PendingCall<TResponse> pending(promise->get_future().share(), _invoker);
        // Copied out so that the completion does not depend on `method` outliving the call.
        auto decode = method.ResponseMarshaller.Deserializer;
        _invoker->AsyncUnaryCall(method, {}, options, method.RequestMarshaller.Serializer(request),
                                 [promise, decode](const grpc::Status& status, std::string bytes) {
                                     if (!status.ok()) {
                                         // Failures are stored as ordinary values, not as
                                         // exceptions. Each path through the completion sets the
                                         // promise exactly once; a second set would throw.
                                         promise->set_value(Outcome{status, std::nullopt});
                                         return;
                                     }
                                     auto response = decode(bytes);
                                     if (!response) {
                                         promise->set_value(Outcome{UndecodableResponse(), std::nullopt});
                                         return;
                                     }
                                     promise->set_value(Outcome{grpc::Status::OK, std::move(response)});
                                 });
        return pending;
    }

private:
    static grpc::Status UndecodableResponse() {
        return grpc::Status(grpc::StatusCode::INTERNAL, "Failed to deserialize response message.");
    }

    std::shared_ptr<::Pkw::Io::Common::CallInvoker> _invoker;
};

}  // namespace Pkw::Io::Common
