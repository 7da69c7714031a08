/*
 * Obtains the v6 config file descriptor from the GameConfig message; another message of the same
 * .proto would give the same pointer.
 */
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Resources/Reflection_Config.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Config::V6::Resources {

const google::protobuf::FileDescriptor* Reflection_Config::Descriptor() { return GameConfig::descriptor()->file(); }

}  // namespace Pkw::Io::GameConfig::Proto::Config::V6::Resources
