#pragma once

#include <grpcpp/channel.h>
#include <grpcpp/server.h>

#include <memory>

namespace grpc {
class CallbackGenericService;
}

namespace Pkw::Io::Common::Testing {

/// An in-process server on 127.0.0.1 at a port the system picks, serving one
/// callback generic service (which must outlive the server). The destructor
/// shuts the server down within two seconds, cancelling calls still open.
class LoopbackServer final {
public:
    explicit LoopbackServer(grpc::CallbackGenericService& service);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    /// A new insecure channel to the server.
    std::shared_ptr<grpc::Channel> Channel() const;

private:
    std::unique_ptr<grpc::Server> _server;
    int _port = 0;
};

}  // namespace Pkw::Io::Common::Testing
