/*
 * Starts a real gRPC server on the loopback interface and hands out channels to the port it was
 * given, without transport encryption on either side.
 */
#include "sdk/Scripts/gRPC/Common/Testing/LoopbackServer.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server_builder.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace Pkw::Io::Common::Testing {

LoopbackServer::LoopbackServer(grpc::CallbackGenericService& service) {
    grpc::ServerBuilder builder;
    // Port 0 asks the system for a free port; BuildAndStart stores the number in _port, which the
    // check below and Channel both read.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &_port);
    builder.RegisterCallbackGenericService(&service);
    _server = builder.BuildAndStart();
    if (!_server || _port == 0) throw std::runtime_error("loopback server did not start on 127.0.0.1");
}

LoopbackServer::~LoopbackServer() {
    _server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    _server->Wait();
}

std::shared_ptr<grpc::Channel> LoopbackServer::Channel() const {
    return grpc::CreateChannel("127.0.0.1:" + std::to_string(_port), grpc::InsecureChannelCredentials());
}

}  // namespace Pkw::Io::Common::Testing
