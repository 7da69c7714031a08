#pragma once

#include "sdk/Scripts/gRPC/Common/CancellationToken.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Pkw::Io::Common {

/// Request headers, in the order they are sent. gRPC wants lower-case keys.
using Metadata = std::vector<std::pair<std::string, std::string>>;

/// What one call carries besides its request.
struct CallOptions {
    Metadata Headers;
    /// None: the call may run for as long as the channel allows.
    std::optional<std::chrono::system_clock::time_point> Deadline;
    /// Cancelling it fails the call with CANCELLED.
    ::Pkw::Io::Common::CancellationToken CancellationToken;
};

}  // namespace Pkw::Io::Common
