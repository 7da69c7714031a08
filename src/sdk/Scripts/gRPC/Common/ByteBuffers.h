#pragma once

#include <grpcpp/support/byte_buffer.h>

#include <string>
#include <string_view>

namespace Pkw::Io::Common {

/// gRPC byte buffers and encoded messages, both ways.
std::string ToBytes(const grpc::ByteBuffer& buffer);
grpc::ByteBuffer ToByteBuffer(std::string_view bytes);

}  // namespace Pkw::Io::Common
