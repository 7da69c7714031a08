#pragma once

#include "gameconfig/postinit/v1/services/postinit.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::PostInit::V1::Services {

using Request_Post_Init = ::gameconfig::v1::postinit::services::PostInitRequest;  // schema name PostInitRequest
using Nothing = ::gameconfig::v1::postinit::services::Nothing;
using Request_Get_Conversion_Value =
    ::gameconfig::v1::postinit::services::GetConversionValueRequest;  // schema name GetConversionValueRequest
using Value_Conversion = ::gameconfig::v1::postinit::services::ConversionValue;  // schema name ConversionValue

/// The descriptor of "gameconfig/postinit/v1/services/postinit.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Postinit final {
  Reflection_Postinit() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::PostInit::V1::Services
