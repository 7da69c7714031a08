#pragma once

#include "gameconfig/country/v1/country.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Country::V1::Services {

using Request_Find_Me = ::gameconfig::v1::country::services::FindMeRequest;    // schema name FindMeRequest
using Response_Find_Me = ::gameconfig::v1::country::services::FindMeResponse;  // schema name FindMeResponse

/// The descriptor of "gameconfig/country/v1/country.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Country final {
  Reflection_Country() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Country::V1::Services
