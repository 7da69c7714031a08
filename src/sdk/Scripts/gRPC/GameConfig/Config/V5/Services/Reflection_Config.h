#pragma once

#include "gameconfig/config/v5/services/config.pb.h"

#include <cstdint>

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Config::V5::Services {

using Request_Get_Config = ::gameconfig::v5::config::services::GetConfigRequest;  // schema name GetConfigRequest

// Field 9, `stepback_config_id`, under its code-level accessor name; its
// JSON name stays stepbackConfigId.
inline constexpr int Config_StepbackIdFieldNumber = Request_Get_Config::kStepbackConfigIdFieldNumber;
inline std::int64_t Config_StepbackId(const Request_Get_Config& request) {
  return request.stepback_config_id();
}
inline void SetConfig_StepbackId(Request_Get_Config& request, std::int64_t value) {
  request.set_stepback_config_id(value);
}

/// The descriptor of "gameconfig/config/v5/services/config.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Config final {
  Reflection_Config() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Config::V5::Services
