/*
 * Answers calls with canned bytes and keeps a log of what arrived, without knowing any message
 * type. Each call gets its own reactor, which reads one request, logs it with its path, looks up
 * the reply and finishes the call. The reply table and the log are shared between gRPC's threads
 * and the test thread, so both sides take the recorder's mutex. A reply has to be set before the
 * call it answers, because it is looked up when the request arrives.
 */
#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace WireTest {

class LoopbackServer::Recorder final : public grpc::CallbackGenericService {
public:
    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
        return new Reactor(this, context->method());
    }

    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::vector<Call> seen;

private:
    class Reactor final : public grpc::ServerGenericBidiReactor {
    public:
        // Starts the reactor's only read. The buffers are members because gRPC goes on using them
        // after the method that started the operation has returned.
        Reactor(Recorder* owner, std::string path) : _owner(owner), _path(std::move(path)) { StartRead(&_in); }

        void OnReadDone(bool ok) override {
            if (!ok) {
                Finish(grpc::Status(grpc::StatusCode::INTERNAL, "no request"));
                return;
            }
            std::vector<grpc::Slice> slices;
            std::string bytes;
            // A request may be spread over several slices, so they are joined before it is logged.
            if (_in.Dump(&slices).ok()) {
                for (const auto& s : slices) {
                    bytes.append(reinterpret_cast<const char*>(s.begin()), s.size());
                }
            }
            std::string reply;
            bool known = false;
            {
                // The reply is copied out so that the lock is released before gRPC is called
                // again. The call is logged before the lookup, so one answered with NOT_FOUND
                // still appears in Seen().
                std::lock_guard lock(_owner->mutex);
                _owner->seen.push_back({_path, bytes});
                if (auto it = _owner->replies.find(_path); it != _owner->replies.end()) {
                    reply = it->second;
                    known = true;
                }
            }
            if (!known) {
                Finish(grpc::Status(grpc::StatusCode::NOT_FOUND, "no reply set for " + _path));
                return;
            }
            grpc::Slice slice(reply);
            _out = grpc::ByteBuffer(&slice, 1);
            StartWriteAndFinish(&_out, grpc::WriteOptions(), grpc::Status::OK);
        }

        // gRPC calls this last for a reactor, so only here can the object free itself.
        void OnDone() override { delete this; }

    private:
        Recorder* _owner;
        std::string _path;
        grpc::ByteBuffer _in;
        grpc::ByteBuffer _out;
    };
};

LoopbackServer::LoopbackServer(std::vector<grpc::Service*> services) : _recorder(std::make_unique<Recorder>()) {
    grpc::ServerBuilder builder;
    int port = 0;
    // Port 0 lets the system choose a free port. The number is written to `port` by BuildAndStart,
    // so the channel can only be created after that.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    for (grpc::Service* s : services) {
        builder.RegisterService(s);
    }
    builder.RegisterCallbackGenericService(_recorder.get());
    _server = builder.BuildAndStart();
    if (_server == nullptr || port == 0) {
        ADD_FAILURE() << "loopback server did not start";
        return;
    }
    _channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials());
}

LoopbackServer::~LoopbackServer() {
    if (_server != nullptr) {
        // Calls still running after two seconds are cancelled. The server is stopped in the
        // destructor body, while the recorder its handlers point to still exists.
        _server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
        _server->Wait();
    }
}

void LoopbackServer::SetReply(const std::string& path, std::string bytes) {
    std::lock_guard lock(_recorder->mutex);
    _recorder->replies[path] = std::move(bytes);
}

std::vector<LoopbackServer::Call> LoopbackServer::Seen() const {
    std::lock_guard lock(_recorder->mutex);
    return _recorder->seen;
}

void Bound(grpc::ClientContext& context) {
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
}

}  // namespace WireTest
