#pragma once

#include "sdk/Scripts/gRPC/Common/Method.h"

#include <grpcpp/server_context.h>
#include <grpcpp/support/status.h>

#include <functional>
#include <string>

namespace Pkw::Io::Common {

/// A server handler on encoded messages. An empty handler means the method
/// is declared but has no implementation.
using UnaryHandler = std::function<grpc::Status(const std::string& request, grpc::CallbackServerContext& context,
                                                std::string& response)>;

/// Receives the methods of a service as its `BindService` registers them.
class ServiceBinder {
public:
    virtual ~ServiceBinder() = default;
    virtual void AddMethod(const MethodBase& method, UnaryHandler handler) = 0;
};

/// The typed handler `handler` as an encoded one: undecodable request bytes
/// fail the call with INTERNAL before the handler runs.
template <class TRequest, class TResponse>
UnaryHandler BindUnary(const Method<TRequest, TResponse>& method,
                       std::function<grpc::Status(const TRequest&, grpc::CallbackServerContext&, TResponse&)> handler) {
    return [decode = method.RequestMarshaller.Deserializer, encode = method.ResponseMarshaller.Serializer,
            handler = std::move(handler)](const std::string& bytes, grpc::CallbackServerContext& context,
                                          std::string& out) {
        auto request = decode(bytes);
        if (!request) return grpc::Status(grpc::StatusCode::INTERNAL, "Failed to deserialize request message.");
        TResponse response;
        grpc::Status status = handler(*request, context, response);
        if (status.ok()) out = encode(response);
        return status;
    };
}

/// The status of a handler that the server base does not implement.
inline grpc::Status Unimplemented() { return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, ""); }

}  // namespace Pkw::Io::Common
