/*
 * Looks up the v5 service schema's file descriptor by way of its request message, since generated
 * messages know their file.
 */
#include "sdk/Scripts/gRPC/GameConfig/Config/V5/Services/Reflection_Config.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Config::V5::Services {

const google::protobuf::FileDescriptor* Reflection_Config::Descriptor() {
  return Request_Get_Config::descriptor()->file();
}

}  // namespace Pkw::Io::GameConfig::Proto::Config::V5::Services
