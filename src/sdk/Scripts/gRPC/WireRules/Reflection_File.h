#pragma once

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cstddef>

namespace Pkw::Io::Wire {

/// A schema file's import path as a template argument.
template <std::size_t N>
struct FilePath {
    char text[N]{};
    constexpr FilePath(const char (&path)[N]) { std::copy_n(path, N, text); }
};

/// The descriptor holder of one schema file: its descriptor from the generated
/// pool, built on first use after those of the files it imports. Null only when
/// the file's generated code is not linked in.
template <FilePath Path>
class Reflection_File final {
public:
    static const google::protobuf::FileDescriptor* Descriptor() {
        static const google::protobuf::FileDescriptor* const file =
            google::protobuf::DescriptorPool::generated_pool()->FindFileByName(Path.text);
        return file;
    }
};

}  // namespace Pkw::Io::Wire
