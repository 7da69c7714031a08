/*
 * Gets the file descriptor through the Localization message, since each message descriptor points
 * back to the file declaring it.
 */
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Gdpr.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources {

const google::protobuf::FileDescriptor* Reflection_Gdpr::Descriptor() { return Localization::descriptor()->file(); }

}  // namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources
