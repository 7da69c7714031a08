#pragma once

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/support/status.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Pkw::Io::Common::Testing {

/// A generic service that records every call it receives (the path exactly
/// as sent, the request bytes, the request headers) and answers as its
/// responder says. It answers any path, so a test that sees its own reply
/// knows the path the client used.
class RecordingService final : public grpc::CallbackGenericService {
 public:
  struct Call {
    std::string Path;
    std::string Request;
    std::vector<std::pair<std::string, std::string>> Headers;
  };

  struct Reply {
    grpc::Status Status;
    std::string Response;
    /// Held back this long (or until the call is cancelled) before answering.
    std::chrono::milliseconds Delay{0};
  };

  using Responder = std::function<Reply(const Call&)>;

  /// The default responder echoes the request bytes with status OK.
  RecordingService();
  explicit RecordingService(Responder responder);

  std::vector<Call> Calls() const;
  /// True once `count` calls have arrived, false after `timeout`.
  bool WaitForCalls(std::size_t count, std::chrono::milliseconds timeout) const;

  grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override;

 private:
  friend class RecordingReactor;
  void Record(Call call);

  Responder _responder;
  mutable std::mutex _mutex;
  mutable std::condition_variable _arrived;
  std::vector<Call> _calls;
};

}  // namespace Pkw::Io::Common::Testing
