/*
 * Client and server sides of a gRPC service with two unary methods, Track for one event and
 * TrackAll for a batch. Both sides share the method descriptions from Method_Track and
 * Method_TrackAll, so they agree on path and message types. A client call is packed into
 * CallOptions and handed to the ClientBase helpers, blocking or asynchronous. On the server,
 * BindService ties each method to a virtual function of Base_Tracker, which answers UNIMPLEMENTED
 * until overridden.
 */
#include "sdk/Scripts/gRPC/Analytics/Tracker.h"

#include <google/protobuf/descriptor.h>

#include <utility>

namespace VESTRA::Proto {

const ::Pkw::Io::Common::Method<Event, Response_Event>& Tracker::Method_Track() {
    // Built on the first call, which C++ makes thread-safe, and kept until exit, so callers may
    // hold on to the reference.
    static const auto method = ::Pkw::Io::Common::UnaryMethod<Event, Response_Event>(ServiceName, "Track");
    return method;
}

const ::Pkw::Io::Common::Method<Events, Response_Event>& Tracker::Method_TrackAll() {
    static const auto method = ::Pkw::Io::Common::UnaryMethod<Events, Response_Event>(ServiceName, "TrackAll");
    return method;
}

const google::protobuf::ServiceDescriptor* Tracker::Descriptor() {
    // Index 0 follows declaration order in the schema: a service placed before this one there
    // would be returned instead.
    return Reflection_Analytics::Descriptor()->service(0);
}

// Leaves the response untouched and reports the outcome through the status alone.
grpc::Status Tracker::Base_Tracker::Track(const Event&, grpc::CallbackServerContext&, Response_Event&) {
    return ::Pkw::Io::Common::Unimplemented();
}

grpc::Status Tracker::Base_Tracker::TrackAll(const Events&, grpc::CallbackServerContext&, Response_Event&) {
    return ::Pkw::Io::Common::Unimplemented();
}

Response_Event Tracker::Client_Tracker::Track(const Event& request, ::Pkw::Io::Common::Metadata headers,
                                              std::optional<std::chrono::system_clock::time_point> deadline,
                                              ::Pkw::Io::Common::CancellationToken cancellationToken) const {
    // Forwards to the virtual overload taking CallOptions, so a subclass that overrides that one
    // also catches calls made through this form. The same holds for the other three pairs.
    return Track(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Response_Event Tracker::Client_Tracker::Track(const Event& request,
                                              const ::Pkw::Io::Common::CallOptions& options) const {
    // The overload that does the call; the reply comes back as the return value, so failure can
    // only surface as an exception.
    return BlockingUnaryCall(Method_Track(), options, request);
}

::Pkw::Io::Common::PendingCall<Response_Event> Tracker::Client_Tracker::TrackAsync(
    const Event& request, ::Pkw::Io::Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline,
    ::Pkw::Io::Common::CancellationToken cancellationToken) const {
    return TrackAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

::Pkw::Io::Common::PendingCall<Response_Event> Tracker::Client_Tracker::TrackAsync(
    const Event& request, const ::Pkw::Io::Common::CallOptions& options) const {
    // Uses the same method description as the blocking form, so both reach the same server
    // handler.
    return AsyncUnaryCall(Method_Track(), options, request);
}

Response_Event Tracker::Client_Tracker::TrackAll(const Events& request, ::Pkw::Io::Common::Metadata headers,
                                                 std::optional<std::chrono::system_clock::time_point> deadline,
                                                 ::Pkw::Io::Common::CancellationToken cancellationToken) const {
    return TrackAll(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

Response_Event Tracker::Client_Tracker::TrackAll(const Events& request,
                                                 const ::Pkw::Io::Common::CallOptions& options) const {
    // Differs from Track only in the method description, which selects the path and the Events
    // request type.
    return BlockingUnaryCall(Method_TrackAll(), options, request);
}

::Pkw::Io::Common::PendingCall<Response_Event> Tracker::Client_Tracker::TrackAllAsync(
    const Events& request, ::Pkw::Io::Common::Metadata headers,
    std::optional<std::chrono::system_clock::time_point> deadline,
    ::Pkw::Io::Common::CancellationToken cancellationToken) const {
    return TrackAllAsync(request, MakeOptions(std::move(headers), deadline, std::move(cancellationToken)));
}

::Pkw::Io::Common::PendingCall<Response_Event> Tracker::Client_Tracker::TrackAllAsync(
    const Events& request, const ::Pkw::Io::Common::CallOptions& options) const {
    return AsyncUnaryCall(Method_TrackAll(), options, request);
}

// Lets the base class make a client of the concrete type from a changed configuration. A subclass
// that does not override this gets back a plain Client_Tracker, without its own overrides.
std::unique_ptr<Tracker::Client_Tracker> Tracker::Client_Tracker::NewInstance(
    ::Pkw::Io::Common::ClientBaseConfiguration configuration) const {
    return std::make_unique<Client_Tracker>(std::move(configuration));
}

::Pkw::Io::Common::ServerServiceDefinition Tracker::BindService(Base_Tracker& implementation) {
    ::Pkw::Io::Common::ServerServiceDefinition definition;
    // The address of a reference is not null, so this route binds real handlers for both methods.
    BindService(definition, &implementation);
    return definition;
}

// A null implementation still registers both methods, each with an empty UnaryHandler, so the
// binder learns their descriptions only.
void Tracker::BindService(::Pkw::Io::Common::ServiceBinder& binder, Base_Tracker* implementation) {
    binder.AddMethod(Method_Track(), implementation == nullptr
                                         ? ::Pkw::Io::Common::UnaryHandler()
                                         : ::Pkw::Io::Common::BindUnary<Event, Response_Event>(
                                               Method_Track(), [implementation](const Event& request,
                                                                                grpc::CallbackServerContext& context,
                                                                                Response_Event& response) {
                                                   // The lambda copies the raw pointer and owns
                                                   // nothing, so the implementation has to live as long
                                                   // as the handler can be called. The call is virtual
                                                   // and lands in the subclass's override.
                                                   return implementation->Track(request, context, response);
                                               }));
    binder.AddMethod(
        Method_TrackAll(),
        implementation == nullptr
            ? ::Pkw::Io::Common::UnaryHandler()
            : ::Pkw::Io::Common::BindUnary<Events, Response_Event>(
                  Method_TrackAll(), [implementation](const Events& request, grpc::CallbackServerContext& context,
                                                      Response_Event& response) {
                      return implementation->TrackAll(request, context, response);
                  }));
}

}  // namespace VESTRA::Proto
