#pragma once

#include "gameconfig/config/v5/services/config.pb.h"

#include "sdk/Scripts/gRPC/GameConfig/Config/Config_StepbackId.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Config::V5::Services {

using Request_Get_Config = ::gameconfig::v5::config::services::GetConfigRequest;  // schema name GetConfigRequest

using ::Pkw::Io::GameConfig::Proto::Config::Config_StepbackId;
using ::Pkw::Io::GameConfig::Proto::Config::Config_StepbackIdFieldNumber;
using ::Pkw::Io::GameConfig::Proto::Config::SetConfig_StepbackId;

/// The descriptor of "gameconfig/config/v5/services/config.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Config final {
  Reflection_Config() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Config::V5::Services
