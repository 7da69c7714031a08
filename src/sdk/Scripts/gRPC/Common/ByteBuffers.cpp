/*
 * Converts between gRPC byte buffers, which may be split into slices, and contiguous strings.
 */
#include "sdk/Scripts/gRPC/Common/ByteBuffers.h"

#include <vector>

namespace Pkw::Io::Common {

std::string ToBytes(const grpc::ByteBuffer& buffer) {
    std::vector<grpc::Slice> slices;
    std::string bytes;
    // A failed dump yields an empty string, which callers cannot tell from an empty message.
    if (!buffer.Dump(&slices).ok()) return bytes;
    for (const auto& slice : slices) bytes.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
    return bytes;
}

grpc::ByteBuffer ToByteBuffer(std::string_view bytes) {
    // This Slice constructor copies the bytes, so the view may end after the return.
    grpc::Slice slice(bytes.data(), bytes.size());
    return grpc::ByteBuffer(&slice, 1);
}

}  // namespace Pkw::Io::Common
