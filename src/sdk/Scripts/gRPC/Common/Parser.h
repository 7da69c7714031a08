#pragma once

#include <google/protobuf/message.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Pkw::Io::Common {

/// `Parser<T>::ParseFrom(bytes)`: a new message merged from encoded bytes, or
/// nothing when the bytes are not valid protobuf encoding.
template <class T>
struct Parser final {
    static_assert(std::is_base_of_v<google::protobuf::Message, T>);

    static std::optional<T> ParseFrom(std::string_view bytes) {
        T message;
        if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
        return message;
    }
};

/// The encoded bytes of a message: declared fields in ascending number, then
/// the unknown fields.
inline std::string ToByteArray(const google::protobuf::Message& message) {
    std::string bytes;
    message.SerializeToString(&bytes);
    return bytes;
}

}  // namespace Pkw::Io::Common
