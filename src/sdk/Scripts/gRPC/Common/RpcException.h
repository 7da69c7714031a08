#pragma once

#include <grpcpp/support/status.h>

#include <stdexcept>
#include <string>

namespace Pkw::Io::Common {

/// A failed call, raised by the blocking calls and by `PendingCall::Result`.
class RpcException final : public std::runtime_error {
public:
    explicit RpcException(grpc::Status status)
        : std::runtime_error("Status(StatusCode=" + std::to_string(static_cast<int>(status.error_code())) +
                             ", Detail=\"" + status.error_message() + "\")"),
          _status(std::move(status)) {}

    const grpc::Status& Status() const { return _status; }
    grpc::StatusCode StatusCode() const { return _status.error_code(); }

private:
    grpc::Status _status;
};

}  // namespace Pkw::Io::Common
