/*
 * Gets the v5 config file descriptor from GameConfig, which here means the message alias, not the
 * enclosing namespace of that name.
 */
#include "sdk/Scripts/gRPC/GameConfig/Config/V5/Resources/Reflection_Config.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources {

const google::protobuf::FileDescriptor* Reflection_Config::Descriptor() { return GameConfig::descriptor()->file(); }

}  // namespace Pkw::Io::GameConfig::Proto::Config::V5::Resources
