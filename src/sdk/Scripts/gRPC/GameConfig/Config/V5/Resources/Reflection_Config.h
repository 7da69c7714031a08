#pragma once

#include "gameconfig/config/v5/resources/config.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources {

using GameConfig = ::gameconfig::v5::config::resources::GameConfig;
using Config = ::gameconfig::v5::config::resources::Config;

/// The descriptor of "gameconfig/config/v5/resources/config.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Config final {
  Reflection_Config() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources
