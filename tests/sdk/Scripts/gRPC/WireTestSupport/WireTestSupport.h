#pragma once

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace WireTest {

/// "0A 01 75" -> the three bytes; spaces are ignored.
std::string Bytes(std::string_view hex);
/// The bytes as upper-case hex pairs separated by spaces.
std::string Hex(std::string_view bytes);

/// A message of the given type with every field set to something that is not
/// its default (nested records two levels deep, one element per list or map).
std::unique_ptr<google::protobuf::Message> Sample(const google::protobuf::Descriptor* type);

/// One file's descriptor as text: path, package, imports, then every message
/// (fields with number, name, type, oneof), enumeration and service in order.
std::string Describe(const google::protobuf::FileDescriptor* file);

/// One row of a wire table: build a message, the bytes it must encode to.
struct WireCase {
    std::string name;
    std::function<std::unique_ptr<google::protobuf::Message>()> build;
    std::string hex;
    /// False where decoding cannot give the same message back (-0.0 is not written).
    bool roundTrips = true;
};

template <class T>
std::function<std::unique_ptr<google::protobuf::Message>()> Make(std::function<void(T&)> fill) {
    return [fill] {
        auto m = std::make_unique<T>();
        fill(*m);
        return std::unique_ptr<google::protobuf::Message>(std::move(m));
    };
}

/// Encodes, checks the bytes and the size, parses them back and checks the
/// result equals the built message.
void CheckWireCase(const WireCase& c);

/// A message's encoding as hex.
std::string Encode(const google::protobuf::Message& m);

/// Every message type of the files encodes to zero bytes when new, and zero
/// bytes decode to a message equal to a new one.
void CheckNewMessagesEncodeToNothing(std::initializer_list<const google::protobuf::FileDescriptor*> files);

/// A file and its expected Describe text.
struct DescribedFile {
    const google::protobuf::FileDescriptor* file;
    const char* text;
};
void CheckDescribed(std::initializer_list<DescribedFile> files);

/// Parses bytes into a new T and fails the test on a parse error.
template <class T>
T Parse(std::string_view hex) {
    T m;
    const std::string bytes = Bytes(hex);
    if (!m.ParseFromString(bytes)) {
        ADD_FAILURE() << "parse failed: " << hex;
    }
    return m;
}

}  // namespace WireTest

namespace WireTest {
inline void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }
}  // namespace WireTest
