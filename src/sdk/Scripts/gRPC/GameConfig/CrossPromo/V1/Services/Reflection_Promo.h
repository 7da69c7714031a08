#pragma once

#include "gameconfig/crosspromo/v1/services/promo.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services {

using Request_Get_Ad = ::gameconfig::v1::crosspromo::services::GetAdRequest;    // schema name GetAdRequest
using Response_Get_Ad = ::gameconfig::v1::crosspromo::services::GetAdResponse;  // schema name GetAdResponse

/// The descriptor of "gameconfig/crosspromo/v1/services/promo.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Promo final {
  Reflection_Promo() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services
