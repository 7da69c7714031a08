/*
 * Finds the schema's file descriptor through one of its messages; another message of that file
 * would give the same result.
 */
#include "sdk/Scripts/gRPC/GameConfig/GDPR/V1/Services/Reflection_Gdpr.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services {

const google::protobuf::FileDescriptor* Reflection_Gdpr::Descriptor() {
  return Request_Give_Consent::descriptor()->file();
}

}  // namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services
