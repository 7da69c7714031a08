/*
 * Starts from one generated message and steps up to the file that declares it, giving the whole
 * schema's descriptor.
 */
#include "sdk/Scripts/gRPC/GameConfig/PostInit/V1/Services/Reflection_Postinit.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::PostInit::V1::Services {

const google::protobuf::FileDescriptor* Reflection_Postinit::Descriptor() {
  return Request_Post_Init::descriptor()->file();
}

}  // namespace Pkw::Io::GameConfig::Proto::PostInit::V1::Services
