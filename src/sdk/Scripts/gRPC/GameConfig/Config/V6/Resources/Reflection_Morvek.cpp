/*
 * Returns the file descriptor that Threshold belongs to; the pointer is owned by the protobuf
 * runtime and must not be deleted.
 */
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Resources/Reflection_Morvek.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Config::V6::Resources {

const google::protobuf::FileDescriptor* Reflection_Morvek::Descriptor() { return Threshold::descriptor()->file(); }

}  // namespace Pkw::Io::GameConfig::Proto::Config::V6::Resources
