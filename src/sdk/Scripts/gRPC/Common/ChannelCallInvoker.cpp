#include "sdk/Scripts/gRPC/Common/ChannelCallInvoker.h"

#include "sdk/Scripts/gRPC/Common/ByteBuffers.h"

#include <grpcpp/client_context.h>

#include <utility>
#include <vector>

namespace Pkw::Io::Common {

namespace {

// Everything a call needs until it completes; the completion owns it.
struct Call {
    grpc::ClientContext context;
    grpc::ByteBuffer request;
    grpc::ByteBuffer response;
    CancellationToken::Registration cancellation;
};

}  // namespace

ChannelCallInvoker::ChannelCallInvoker(std::shared_ptr<grpc::ChannelInterface> channel)
    : _channel(channel), _stub(std::move(channel)) {}

void ChannelCallInvoker::AsyncUnaryCall(const MethodBase& method, const std::string& host, const CallOptions& options,
                                        std::string request, Completion done) {
    auto call = std::make_shared<Call>();
    for (const auto& [key, value] : options.Headers) call->context.AddMetadata(key, value);
    if (options.Deadline) call->context.set_deadline(*options.Deadline);
    if (!host.empty()) call->context.set_authority(host);
    call->request = ToByteBuffer(request);

    // A token cancelled already cancels the context before the call starts,
    // which gRPC turns into CANCELLED as soon as the call exists.
    std::weak_ptr<Call> weak = call;
    call->cancellation = options.CancellationToken.Register([weak] {
        if (auto alive = weak.lock()) alive->context.TryCancel();
    });

    Call* raw = call.get();
    _stub.UnaryCall(&raw->context, method.FullName(), grpc::StubOptions(), &raw->request, &raw->response,
                    [call = std::move(call), done = std::move(done)](grpc::Status status) mutable {
                        std::string bytes = status.ok() ? ToBytes(call->response) : std::string();
                        // The context holds a reference to the channel. Dropping the last one on this
                        // gRPC callback thread would tear the channel down on a thread gRPC then tries
                        // to join, so the context goes before the caller can wake and drop its own.
                        call.reset();
                        done(status, std::move(bytes));
                    });
}

}  // namespace Pkw::Io::Common
