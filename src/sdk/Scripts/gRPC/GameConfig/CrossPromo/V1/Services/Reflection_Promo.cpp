/*
 * Derives the promo schema's file descriptor from Request_Get_Ad, so moving that message to
 * another .proto would change the result.
 */
#include "sdk/Scripts/gRPC/GameConfig/CrossPromo/V1/Services/Reflection_Promo.h"

#include <google/protobuf/descriptor.h>

namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services {

const google::protobuf::FileDescriptor* Reflection_Promo::Descriptor() { return Request_Get_Ad::descriptor()->file(); }

}  // namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services
