#include "sdk/Scripts/gRPC/Common/Testing/RecordingService.h"

#include "sdk/Scripts/gRPC/Common/ByteBuffers.h"

#include <grpcpp/alarm.h>
#include <grpcpp/support/byte_buffer.h>

namespace Pkw::Io::Common::Testing {

// Reads the one request, records it, then answers after the reply's delay.
// The delay runs on an alarm, not a sleeping thread, and a cancelled call
// cuts it short, so shutdown is never held up for long.
class RecordingReactor final : public grpc::ServerGenericBidiReactor {
 public:
  RecordingReactor(RecordingService& service, grpc::GenericCallbackServerContext& context)
      : _service(service), _context(context) {
    StartRead(&_request);
  }

  void OnReadDone(bool ok) override {
    RecordingService::Call call;
    call.Path = _context.method();
    if (ok) call.Request = ToBytes(_request);
    for (const auto& [key, value] : _context.client_metadata()) {
      call.Headers.emplace_back(std::string(key.data(), key.size()), std::string(value.data(), value.size()));
    }
    _reply = _service._responder(call);
    RecordingService& service = _service;
    bool waiting = false;
    if (_reply.Delay.count() > 0) {
      std::lock_guard lock(_mutex);
      if (!_cancelled) {
        _alarm.Set(std::chrono::system_clock::now() + _reply.Delay, [this](bool) { Answer(); });
        _waiting = waiting = true;
      }
    }
    // Recorded once the delay is armed, so a test that cancels on seeing the
    // call also cuts the delay short. An armed reactor may be gone by now.
    service.Record(std::move(call));
    if (!waiting) Answer();
  }

  void OnCancel() override {
    std::lock_guard lock(_mutex);
    _cancelled = true;
    if (_waiting) _alarm.Cancel();
  }

  void OnDone() override { delete this; }

 private:
  void Answer() {
    if (!_reply.Status.ok()) {
      Finish(_reply.Status);
      return;
    }
    _response = ToByteBuffer(_reply.Response);
    StartWriteAndFinish(&_response, grpc::WriteOptions(), _reply.Status);
  }

  RecordingService& _service;
  grpc::GenericCallbackServerContext& _context;
  grpc::ByteBuffer _request;
  grpc::ByteBuffer _response;
  RecordingService::Reply _reply;
  std::mutex _mutex;
  grpc::Alarm _alarm;
  bool _waiting = false;
  bool _cancelled = false;
};

RecordingService::RecordingService()
    : RecordingService([](const Call& call) {
        return Reply{grpc::Status::OK, call.Request, {}};
      }) {}

RecordingService::RecordingService(Responder responder) : _responder(std::move(responder)) {}

std::vector<RecordingService::Call> RecordingService::Calls() const {
  std::lock_guard lock(_mutex);
  return _calls;
}

bool RecordingService::WaitForCalls(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(_mutex);
  return _arrived.wait_for(lock, timeout, [&] { return _calls.size() >= count; });
}

void RecordingService::Record(Call call) {
  {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
  }
  _arrived.notify_all();
}

grpc::ServerGenericBidiReactor* RecordingService::CreateReactor(grpc::GenericCallbackServerContext* context) {
  return new RecordingReactor(*this, *context);
}

}  // namespace Pkw::Io::Common::Testing
