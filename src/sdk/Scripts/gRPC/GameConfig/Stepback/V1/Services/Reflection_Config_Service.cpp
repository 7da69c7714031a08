/*
 * Uses the request message as the way in to its schema file, whose descriptor also lists the
 * declared services.
 */
#include "sdk/Scripts/gRPC/GameConfig/Stepback/V1/Services/Reflection_Config_Service.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Stepback::V1::Services {

const google::protobuf::FileDescriptor* Reflection_Config_Service::Descriptor() {
  return Request_Get_Stepback_Config::descriptor()->file();
}

}  // namespace Pkw::Io::GameConfig::Proto::Stepback::V1::Services
