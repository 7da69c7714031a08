#pragma once

#include "sdk/Scripts/gRPC/Common/RpcException.h"

#include <grpcpp/support/status.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

namespace Pkw::Io::Common {

/// A started call. Copies share the one outcome.
template <class TResponse>
class PendingCall final {
public:
    struct Outcome {
        grpc::Status Status;
        std::optional<TResponse> Response;  ///< present exactly when Status is OK
    };

    /// `keepAlive`: what must live until the call completes (the client's invoker
    /// and with it the channel), held here so the caller need not.
    explicit PendingCall(std::shared_future<Outcome> outcome, std::shared_ptr<const void> keepAlive = {})
        : _outcome(std::move(outcome)), _keepAlive(std::move(keepAlive)) {}

    /// Waits for the call; the response, or RpcException with the call's status.
    TResponse Result() const {
        const Outcome& outcome = _outcome.get();
        if (!outcome.Status.ok()) throw RpcException(outcome.Status);
        return *outcome.Response;
    }

    /// Waits for the call and gives its status without raising.
    grpc::Status Status() const { return _outcome.get().Status; }

    bool IsCompleted() const { return WaitFor(std::chrono::seconds(0)); }

    /// True when the call completed within `timeout`.
    template <class Rep, class Period>
    bool WaitFor(std::chrono::duration<Rep, Period> timeout) const {
        return _outcome.wait_for(timeout) == std::future_status::ready;
    }

private:
    std::shared_future<Outcome> _outcome;
    std::shared_ptr<const void> _keepAlive;
};

}  // namespace Pkw::Io::Common
