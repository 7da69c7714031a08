/*
 * Asks the generated Config message for its descriptor, then for the file holding it, which
 * describes the whole schema.
 */
#include "sdk/Scripts/gRPC/GameConfig/Stepback/V1/Resources/Reflection_Config.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Stepback::V1::Resources {

const google::protobuf::FileDescriptor* Reflection_Config::Descriptor() { return Config::descriptor()->file(); }

}  // namespace Pkw::Io::GameConfig::Proto::Stepback::V1::Resources
