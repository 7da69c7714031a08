#pragma once

#include "gameconfig/config/v6/resources/morvek.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Config::V6::Resources {

using Threshold = ::gameconfig::v6::config::resources::Threshold;

/// The descriptor of "gameconfig/config/v6/resources/morvek.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Morvek final {
  Reflection_Morvek() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Config::V6::Resources
