#pragma once

#include "sdk/Scripts/gRPC/Common/Parser.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Pkw::Io::Common {

enum class MethodType { Unary };

/// What a call path is made of. The service name is the stub's own literal,
/// which need not be the schema's service name.
struct MethodBase {
    MethodType Type = MethodType::Unary;
    std::string ServiceName;
    std::string Name;

    /// "/" + service name + "/" + method literal.
    std::string FullName() const { return "/" + ServiceName + "/" + Name; }
};

/// Encoding of one message type on a call: its encoded bytes; decoding
/// yields nothing for bytes that are not a valid instance.
template <class T>
struct Marshaller {
    std::function<std::string(const T&)> Serializer;
    std::function<std::optional<T>(std::string_view)> Deserializer;
};

template <class T>
Marshaller<T> ProtoMarshaller() {
    return {[](const T& message) { return ToByteArray(message); },
            [](std::string_view bytes) { return Parser<T>::ParseFrom(bytes); }};
}

template <class TRequest, class TResponse>
struct Method : MethodBase {
    Marshaller<TRequest> RequestMarshaller;
    Marshaller<TResponse> ResponseMarshaller;
};

template <class TRequest, class TResponse>
Method<TRequest, TResponse> UnaryMethod(std::string_view serviceName, std::string_view name) {
    Method<TRequest, TResponse> method;
    method.Type = MethodType::Unary;
    method.ServiceName = serviceName;
    method.Name = name;
    method.RequestMarshaller = ProtoMarshaller<TRequest>();
    method.ResponseMarshaller = ProtoMarshaller<TResponse>();
    return method;
}

}  // namespace Pkw::Io::Common
