/*
 * Turns an asynchronous unary call into a blocking one, and supplies the invoker that refuses
 * calls when there is no channel.
 */
#include "sdk/Scripts/gRPC/Common/CallInvoker.h"

#include <future>
#include <memory>
#include <utility>

namespace Pkw::Io::Common {

grpc::Status CallInvoker::BlockingUnaryCall(const MethodBase& method, const std::string& host,
                                            const CallOptions& options, std::string request, std::string& response) {
    // Shared with the completion: this frame may be gone while set_value returns.
    auto done = std::make_shared<std::promise<std::pair<grpc::Status, std::string>>>();
    auto result = done->get_future();
    AsyncUnaryCall(method, host, options, std::move(request), [done](const grpc::Status& status, std::string bytes) {
        done->set_value({status, std::move(bytes)});
    });
    // Waits with no timeout of its own, so an AsyncUnaryCall that never runs its completion blocks
    // the caller for good.
    auto [status, bytes] = result.get();
    // Assigned whatever the status is, so a failed call overwrites the caller's old content too.
    response = std::move(bytes);
    return status;
}

void NullCallInvoker::AsyncUnaryCall(const MethodBase& method, const std::string&, const CallOptions&, std::string,
                                     Completion done) {
    // Runs the completion before returning, on the caller's thread, so a blocking call finds its
    // result ready.
    done(grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "no channel behind this client for " + method.FullName()), {});
}

}  // namespace Pkw::Io::Common
