/*
 * Each incoming call gets its own reactor, which reads one request, asks the responder for a reply
 * and records the call. A reply without delay is sent from the read callback; a delayed one is
 * queued in _held and sent by the timer thread. Cancelling makes a queued reply due at once.
 * _mutex guards the recorded calls, while _timerMutex guards the queue, the stop flag and each
 * reactor's cancelled flag.
 */
#include "sdk/Scripts/gRPC/Common/Testing/RecordingService.h"

#include "sdk/Scripts/gRPC/Common/ByteBuffers.h"

#include <grpcpp/support/byte_buffer.h>

#include <algorithm>

namespace Pkw::Io::Common::Testing {

// Reads the one request, records it, then answers at once or, for a reply
// with a delay, when the service's timer releases it.
class RecordingReactor final : public grpc::ServerGenericBidiReactor {
public:
    RecordingReactor(RecordingService& service, grpc::GenericCallbackServerContext& context)
        : _service(service), _context(context) {
        StartRead(&_request);
    }

    void OnReadDone(bool ok) override {
        RecordingService::Call call;
        call.Path = _context.method();
        // When the client sent no message the read fails, and the call is still recorded with an
        // empty request.
        if (ok) call.Request = ToBytes(_request);
        for (const auto& [key, value] : _context.client_metadata()) {
            call.Headers.emplace_back(std::string(key.data(), key.size()), std::string(value.data(), value.size()));
        }
        // Stored before Hold, because the timer thread may read _reply in Answer immediately
        // afterwards. The responder runs without a lock, so calls arriving together can enter it
        // concurrently.
        _reply = _service._responder(call);
        // Taken while the reactor still exists; Record below must not reach the service through a
        // member.
        RecordingService& service = _service;
        const bool held = _reply.Delay.count() > 0;
        // Held before it is recorded, so a test that cancels on seeing the call
        // finds it held; once held the reactor may be gone at any moment.
        if (held) service.Hold(this, std::chrono::steady_clock::now() + _reply.Delay);
        service.Record(std::move(call));
        if (!held) Answer();
    }

    void OnCancel() override { _service.Release(this); }

    // gRPC calls this after all other reactions have finished, so the reactor can end its own life
    // here.
    void OnDone() override { delete this; }

    /// Guarded by the service's timer lock; a call cancelled before it is held
    /// is answered at once when it is.
    bool cancelled = false;

    void Answer() {
        if (!_reply.Status.ok()) {
            Finish(_reply.Status);
            return;
        }
        // The buffer is a member because the write reads it after this method returns.
        _response = ToByteBuffer(_reply.Response);
        StartWriteAndFinish(&_response, grpc::WriteOptions(), _reply.Status);
    }

private:
    RecordingService& _service;
    grpc::GenericCallbackServerContext& _context;
    grpc::ByteBuffer _request;
    grpc::ByteBuffer _response;
    RecordingService::Reply _reply;
};

RecordingService::RecordingService()
    : RecordingService([](const Call& call) {
          return Reply{grpc::Status::OK, call.Request, {}};
      }) {}

// _timer is declared last, so the mutex, queue and flag that RunTimer uses exist before the thread
// starts.
RecordingService::RecordingService(Responder responder)
    : _responder(std::move(responder)), _timer([this] { RunTimer(); }) {}

RecordingService::~RecordingService() {
    {
        std::lock_guard lock(_timerMutex);
        _stopping = true;
    }
    _timerWake.notify_all();
    // The timer leaves its loop only once _held is empty, so this waits until replies still queued
    // reach their due time.
    _timer.join();
}

void RecordingService::Hold(RecordingReactor* reactor, std::chrono::steady_clock::time_point due) {
    {
        std::lock_guard lock(_timerMutex);
        // The earliest possible time point counts as already due, which covers a cancellation that
        // came before the reactor was queued.
        _held.emplace_back(reactor, reactor->cancelled ? std::chrono::steady_clock::time_point::min() : due);
    }
    _timerWake.notify_all();
}

void RecordingService::Release(RecordingReactor* reactor) {
    {
        std::lock_guard lock(_timerMutex);
        reactor->cancelled = true;
        for (auto& [held, due] : _held) {
            if (held == reactor) due = std::chrono::steady_clock::time_point::min();
        }
    }
    _timerWake.notify_all();
}

void RecordingService::RunTimer() {
    std::unique_lock lock(_timerMutex);
    while (!_stopping || !_held.empty()) {
        auto next = std::chrono::steady_clock::time_point::max();
        for (const auto& [reactor, due] : _held) next = std::min(next, due);
        // After any wake the loop starts over, since a new reply, a cancellation or a stop may
        // have changed the earliest time. With replies due in 50 and 20 ms it sleeps 20 ms, then
        // about 30 more.
        if (next > std::chrono::steady_clock::now()) {
            if (next == std::chrono::steady_clock::time_point::max()) {
                _timerWake.wait(lock);
            } else {
                _timerWake.wait_until(lock, next);
            }
            continue;
        }
        RecordingReactor* due = nullptr;
        for (auto it = _held.begin(); it != _held.end(); ++it) {
            if (it->second <= std::chrono::steady_clock::now()) {
                due = it->first;
                // Removed before Answer, so the queue never keeps a pointer to a reactor that may
                // delete itself. One reply is taken per pass because _held can change while the
                // lock is released.
                _held.erase(it);
                break;
            }
        }
        // Answered outside the lock: finishing may cancel or end the call at once.
        lock.unlock();
        if (due != nullptr) due->Answer();
        lock.lock();
    }
}

std::vector<RecordingService::Call> RecordingService::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

bool RecordingService::WaitForCalls(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    // The predicate is checked before waiting, so calls recorded earlier count too.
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
