#pragma once

#include "sdk/Scripts/gRPC/Common/CallOptions.h"
#include "sdk/Scripts/gRPC/Common/Method.h"

#include <grpcpp/support/status.h>

#include <functional>
#include <string>

namespace Pkw::Io::Common {

/// Carries encoded calls; the typed layer above it is `ClientBase`.
class CallInvoker {
public:
    /// Called once, on any thread; `response` holds the reply bytes when OK.
    using Completion = std::function<void(const grpc::Status& status, std::string response)>;

    virtual ~CallInvoker() = default;

    /// Starts a unary call on the method's full path. `host` empty: no host override.
    virtual void AsyncUnaryCall(const MethodBase& method, const std::string& host, const CallOptions& options,
                                std::string request, Completion done) = 0;

    /// Blocks until the call completes. The default waits on `AsyncUnaryCall`.
    virtual grpc::Status BlockingUnaryCall(const MethodBase& method, const std::string& host,
                                           const CallOptions& options, std::string request, std::string& response);
};

/// The invoker of a client built without a channel: every call fails at once
/// with UNIMPLEMENTED.
class NullCallInvoker final : public CallInvoker {
public:
    void AsyncUnaryCall(const MethodBase& method, const std::string& host, const CallOptions& options,
                        std::string request, Completion done) override;
};

}  // namespace Pkw::Io::Common
