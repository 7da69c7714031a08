/*
 * Finds the exchange schema's file descriptor through Request_Convert, without looking the file up
 * by its path.
 */
#include "sdk/Scripts/gRPC/GameConfig/Exchange/V1/Services/Reflection_Exchange.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services {

const google::protobuf::FileDescriptor* Reflection_Exchange::Descriptor() {
  return Request_Convert::descriptor()->file();
}

}  // namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services
