/*
 * Takes the country schema's file descriptor from Request_Find_Me, one of the two messages aliased
 * from that file.
 */
#include "sdk/Scripts/gRPC/GameConfig/Country/V1/Services/Reflection_Country.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Country::V1::Services {

const google::protobuf::FileDescriptor* Reflection_Country::Descriptor() {
  return Request_Find_Me::descriptor()->file();
}

}  // namespace Pkw::Io::GameConfig::Proto::Country::V1::Services
