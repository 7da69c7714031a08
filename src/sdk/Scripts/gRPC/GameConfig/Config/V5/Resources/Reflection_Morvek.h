#pragma once

#include "gameconfig/config/v5/resources/morvek.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources {

using Threshold = ::gameconfig::v5::config::resources::Threshold;

/// The descriptor of "gameconfig/config/v5/resources/morvek.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Morvek final {
  Reflection_Morvek() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources
