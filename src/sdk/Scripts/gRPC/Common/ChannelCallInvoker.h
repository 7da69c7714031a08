#pragma once

#include "sdk/Scripts/gRPC/Common/CallInvoker.h"

#include <grpcpp/generic/generic_stub.h>

#include <memory>

namespace grpc {
class ChannelInterface;
}

namespace Pkw::Io::Common {

/// Sends calls on a channel through gRPC's generic stub, so the path is the
/// method's full name as given, whatever service the schema declares. Keep the
/// invoker (or a pending call of it) until its calls complete: a channel must
/// not lose its last reference on a gRPC thread.
class ChannelCallInvoker final : public CallInvoker {
public:
    explicit ChannelCallInvoker(std::shared_ptr<grpc::ChannelInterface> channel);

    void AsyncUnaryCall(const MethodBase& method, const std::string& host, const CallOptions& options,
                        std::string request, Completion done) override;

    const std::shared_ptr<grpc::ChannelInterface>& Channel() const { return _channel; }

private:
    std::shared_ptr<grpc::ChannelInterface> _channel;
    grpc::GenericStub _stub;
};

}  // namespace Pkw::Io::Common
