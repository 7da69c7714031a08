/*
 * Answers generic unary calls by looking up the request path among the added definitions and
 * creating one heap-allocated reactor per call. A path with a handler gets a reactor that reads
 * one message, runs the handler and writes the reply; otherwise a reactor finishes at once with an
 * error status. Both kinds delete themselves in OnDone.
 */
#include "sdk/Scripts/gRPC/Common/GenericServiceHost.h"

#include "sdk/Scripts/gRPC/Common/ByteBuffers.h"

#include <utility>
#include <vector>

namespace Pkw::Io::Common {

namespace {

// One unary call: read the request, run the handler, write and finish.
class UnaryReactor final : public grpc::ServerGenericBidiReactor {
public:
    UnaryReactor(const UnaryHandler& handler, grpc::CallbackServerContext& context)
        : _handler(handler), _context(context) {
        // The read completes asynchronously into a member, which lives as long as the reactor.
        StartRead(&_request);
    }

    void OnReadDone(bool ok) override {
        if (!ok) {
            Finish(grpc::Status(grpc::StatusCode::INTERNAL, "the call carried no request"));
            return;
        }
        std::string response;
        // The handler runs synchronously inside the read callback, so a slow one holds up that
        // gRPC thread.
        grpc::Status status = _handler(ToBytes(_request), _context, response);
        if (!status.ok()) {
            Finish(status);
            return;
        }
        // Kept in a member because the write is still using the buffer after this method returns.
        _response = ToByteBuffer(response);
        StartWriteAndFinish(&_response, grpc::WriteOptions(), status);
    }

    // OnDone is the last callback gRPC makes on a reactor, so nothing touches the object
    // afterwards.
    void OnDone() override { delete this; }

private:
    const UnaryHandler& _handler;
    grpc::CallbackServerContext& _context;
    grpc::ByteBuffer _request;
    grpc::ByteBuffer _response;
};

class FinishedReactor final : public grpc::ServerGenericBidiReactor {
public:
    explicit FinishedReactor(grpc::Status status) { Finish(std::move(status)); }
    void OnDone() override { delete this; }
};

}  // namespace

void GenericServiceHost::Add(ServerServiceDefinition definition) { _definitions.push_back(std::move(definition)); }

const ServerServiceDefinition::Entry* GenericServiceHost::Find(const std::string& path) const {
    for (const auto& definition : _definitions) {
        // When two definitions bind the same path, the one added first answers.
        if (const auto* entry = definition.Find(path)) return entry;
    }
    return nullptr;
}

grpc::ServerGenericBidiReactor* GenericServiceHost::CreateReactor(grpc::GenericCallbackServerContext* context) {
    const auto* entry = Find(context->method());
    if (entry == nullptr) {
        return new FinishedReactor(
            grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "unknown method " + context->method()));
    }
    if (!entry->Handler) return new FinishedReactor(Unimplemented());
    // The reactor keeps a reference to the handler, so the entry must stay in place until the call
    // is done.
    return new UnaryReactor(entry->Handler, *context);
}

}  // namespace Pkw::Io::Common
