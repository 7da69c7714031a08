/*
 * Reaches the optin schema's file descriptor through DataButton, so that message has to stay
 * declared in that .proto file.
 */
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Optin.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources {

const google::protobuf::FileDescriptor* Reflection_Optin::Descriptor() { return DataButton::descriptor()->file(); }

}  // namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources
