#pragma once

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/support/status.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Pkw::Io::Common::Testing {

class RecordingReactor;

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
    /// Destroy the server first: it must have finished every call.
    ~RecordingService() override;
    RecordingService(const RecordingService&) = delete;
    RecordingService& operator=(const RecordingService&) = delete;

    std::vector<Call> Calls() const;
    /// True once `count` calls have arrived, false after `timeout`.
    bool WaitForCalls(std::size_t count, std::chrono::milliseconds timeout) const;

    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override;

private:
    friend class RecordingReactor;
    void Record(Call call);
    // Held-back replies go out from one timer thread of the service's own, at
    // their time or as soon as their call is cancelled.
    void Hold(RecordingReactor* reactor, std::chrono::steady_clock::time_point due);
    void Release(RecordingReactor* reactor);
    void RunTimer();

    Responder _responder;
    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    std::vector<Call> _calls;

    std::mutex _timerMutex;
    std::condition_variable _timerWake;
    std::vector<std::pair<RecordingReactor*, std::chrono::steady_clock::time_point>> _held;
    bool _stopping = false;
    std::thread _timer;
};

}  // namespace Pkw::Io::Common::Testing
