/*
 * Runs every method of a gRPC service through one loop by hiding the typed client methods behind
 * calls that take plain Message references. MakeStubCall produces such a row from a method pointer
 * and a callback lambda; tests collect the rows in a vector. CheckServiceDescriptor compares that
 * vector with the registered schema, and CheckStubCalls sends sample messages through each row to
 * a loopback server. The callback form waits on a Completion inside its wrapper, so both forms
 * look synchronous to the loop.
 */
#pragma once

#include "LoopbackServer.h"
#include "WireTestSupport.h"

#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace WireTest {

/// One call of a stub, with the path the schema tables give it.
template <class Svc>
struct StubCall {
    std::string path;
    const google::protobuf::Descriptor* request;
    const google::protobuf::Descriptor* response;
    // Both invokers cast the messages to the concrete types without a check, so callers must pass
    // messages of exactly the `request` and `response` types.
    std::function<grpc::Status(typename Svc::Stub&, grpc::ClientContext*, const google::protobuf::Message&,
                               google::protobuf::Message*)>
        blocking;
    std::function<grpc::Status(typename Svc::Stub&, grpc::ClientContext*, const google::protobuf::Message&,
                               google::protobuf::Message*)>
        callback;
};

/// Waits for a callback-form call to complete.
class Completion final {
public:
    // The returned function holds a pointer to this object, so the Completion must stay alive
    // until the callback has run; calling Wait() ensures that.
    std::function<void(grpc::Status)> Done() {
        return [this](grpc::Status s) {
            std::lock_guard lock(_mutex);
            _status = std::move(s);
            _done = true;
            // Notifying while the lock is held matters because the Completion is a local variable
            // of the waiter. The waiter cannot leave Wait() and destroy the condition variable
            // until this block has released the mutex.
            _cv.notify_all();
        };
    }
    grpc::Status Wait() {
        std::unique_lock lock(_mutex);
        // The predicate covers a callback that finishes before Wait() is entered, as well as
        // spurious wakeups.
        _cv.wait(lock, [this] { return _done; });
        return _status;
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _done = false;
    grpc::Status _status;
};

// Builds a StubCall from the client's blocking method and its callback form.
#define WIRE_STUB_CALL(Svc, Method, Path)                                                                \
    ::WireTest::MakeStubCall<Svc>(Path, &Svc::Stub::Method,                                              \
                                  [](Svc::Stub& stub, grpc::ClientContext* context, const auto* request, \
                                     auto* response, std::function<void(grpc::Status)> done) {           \
                                      stub.async()->Method(context, request, response, std::move(done)); \
                                  })

// Req and Resp are deduced from the blocking method's signature, so the descriptors stored in the
// row and the casts in both invokers always agree with the method.
template <class Svc, class Req, class Resp, class Callback>
StubCall<Svc> MakeStubCall(std::string path, grpc::Status (Svc::Stub::*method)(grpc::ClientContext*, const Req&, Resp*),
                           Callback callbackForm) {
    StubCall<Svc> call;
    call.path = std::move(path);
    call.request = Req::descriptor();
    call.response = Resp::descriptor();
    call.blocking = [method](typename Svc::Stub& stub, grpc::ClientContext* context,
                             const google::protobuf::Message& request, google::protobuf::Message* response) {
        return (stub.*method)(context, static_cast<const Req&>(request), static_cast<Resp*>(response));
    };
    call.callback = [callbackForm](typename Svc::Stub& stub, grpc::ClientContext* context,
                                   const google::protobuf::Message& request, google::protobuf::Message* response) {
        // Lives on this stack frame, so the function must not return before the callback has
        // fired.
        Completion completion;
        callbackForm(stub, context, static_cast<const Req*>(&request), static_cast<Resp*>(response), completion.Done());
        return completion.Wait();
    };
    return call;
}

/// The stub's service in its file's descriptor lists exactly these paths,
/// request and response types, in this order.
template <class Svc>
void CheckServiceDescriptor(const std::vector<StubCall<Svc>>& calls) {
    const auto* service =
        google::protobuf::DescriptorPool::generated_pool()->FindServiceByName(Svc::service_full_name());
    ASSERT_NE(service, nullptr) << Svc::service_full_name();
    // The loop below indexes `calls` by method number, so a differing count has to stop the check
    // first.
    ASSERT_EQ(service->method_count(), static_cast<int>(calls.size()));
    for (int i = 0; i < service->method_count(); ++i) {
        const auto* m = service->method(i);
        EXPECT_EQ("/" + service->full_name() + "/" + m->name(), calls[i].path);
        // Comparing pointers is enough, since the generated pool holds one descriptor per message
        // type.
        EXPECT_EQ(m->input_type(), calls[i].request) << calls[i].path;
        EXPECT_EQ(m->output_type(), calls[i].response) << calls[i].path;
    }
}

/// Every call, blocking and callback form: the server sees the table's path and
/// the request's exact bytes, and the client gets the server's response back.
/// Then against a bare server base: UNIMPLEMENTED with an empty detail, answered
/// by the base itself (the generic handler behind it sees nothing).
template <class Svc>
void CheckStubCalls(const std::vector<StubCall<Svc>>& calls) {
    using google::protobuf::Message;
    for (const auto& call : calls) {
        SCOPED_TRACE(call.path);
        const auto request = Sample(call.request);
        const auto response = Sample(call.response);
        {
            LoopbackServer server;
            // The reply must be in place before the first call, or the generic handler answers
            // NOT_FOUND.
            server.SetReply(call.path, response->SerializeAsString());
            auto stub = Svc::NewStub(server.Channel());
            int form = 0;
            for (const auto& invoke : {call.blocking, call.callback}) {
                SCOPED_TRACE(form++ == 0 ? "blocking" : "callback");
                // A ClientContext serves a single call, so each form gets a new one, with its own
                // deadline.
                grpc::ClientContext context;
                Bound(context);
                std::unique_ptr<Message> received(response->New());
                const grpc::Status status = invoke(*stub, &context, *request, received.get());
                ASSERT_TRUE(status.ok()) << status.error_code() << " " << status.error_message();
                EXPECT_TRUE(Pkw::Io::Wire::MessageRules::Equals(*received, *response));
            }
            const auto seen = server.Seen();
            // One entry for the blocking form and one for the callback form. A retry or a call
            // that never arrived would change the count.
            ASSERT_EQ(seen.size(), 2u);
            for (const auto& s : seen) {
                EXPECT_EQ(s.path, call.path);
                EXPECT_EQ(Hex(s.request), Hex(request->SerializeAsString()));
            }
        }
        {
            // Declared before the server so that it is destroyed after it; the server keeps only a
            // pointer to the service.
            typename Svc::Service bare;
            LoopbackServer server({&bare});
            auto stub = Svc::NewStub(server.Channel());
            grpc::ClientContext context;
            Bound(context);
            std::unique_ptr<Message> received(response->New());
            const grpc::Status status = call.blocking(*stub, &context, *request, received.get());
            // The code shows who answered: had the path slipped through to the generic handler,
            // the status would be NOT_FOUND with the text "no reply set for" and the path.
            EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
            EXPECT_EQ(status.error_message(), "");
            EXPECT_TRUE(server.Seen().empty()) << "the base did not take " << call.path;
        }
    }
}

}  // namespace WireTest
