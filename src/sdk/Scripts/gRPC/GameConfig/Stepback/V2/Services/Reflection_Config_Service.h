#pragma once

#include "gameconfig/stepback/v2/services/config_service.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Stepback::V2::Services {

using Request_Get_Stepback_Config =
    ::gameconfig::v2::stepback::services::GetStepbackConfigRequest;  // schema name GetStepbackConfigRequest
using Response_Get_Stepback_Config =
    ::gameconfig::v2::stepback::services::GetStepbackConfigResponse;  // schema name GetStepbackConfigResponse
using Request_Create_Stepback_Config =
    ::gameconfig::v2::stepback::services::CreateStepbackConfigRequest;  // schema name CreateStepbackConfigRequest
using Response_Create_Stepback_Config =
    ::gameconfig::v2::stepback::services::CreateStepbackConfigResponse;  // schema name CreateStepbackConfigResponse

/// The descriptor of "gameconfig/stepback/v2/services/config_service.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Config_Service final {
  Reflection_Config_Service() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Stepback::V2::Services
