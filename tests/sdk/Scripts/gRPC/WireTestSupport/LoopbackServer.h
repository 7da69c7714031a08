#pragma once

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace WireTest {

/// A gRPC server on 127.0.0.1 (a free port) for one test. Besides the given
/// services it runs a generic handler that takes every path none of them
/// registers: it records the path and the request bytes and answers with the
/// bytes set for that path (NOT_FOUND when none are set). Shuts down, bounded,
/// when it goes.
class LoopbackServer final {
public:
    explicit LoopbackServer(std::vector<grpc::Service*> services = {});
    ~LoopbackServer();

    std::shared_ptr<grpc::Channel> Channel() const { return _channel; }

    void SetReply(const std::string& path, std::string bytes);

    struct Call {
        std::string path;
        std::string request;
    };
    /// Calls the generic handler received, in arrival order.
    std::vector<Call> Seen() const;

    class Recorder;

private:
    std::unique_ptr<Recorder> _recorder;
    std::unique_ptr<grpc::Server> _server;
    std::shared_ptr<grpc::Channel> _channel;
};

/// Call options every test call uses: a deadline, so nothing waits forever.
void Bound(grpc::ClientContext& context);

}  // namespace WireTest
