#pragma once

#include "gameconfig/stepback/v1/resources/config.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Stepback::V1::Resources {

using Config = ::gameconfig::v1::stepback::resources::Config;
using Threshold_CPM = ::gameconfig::v1::stepback::resources::CPMThreshold;  // schema name CPMThreshold

/// The descriptor of "gameconfig/stepback/v1/resources/config.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Config final {
  Reflection_Config() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Stepback::V1::Resources
