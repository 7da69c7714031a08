#pragma once

#include "gameconfig/exchange/v1/exchange.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services {

using Request_Convert = ::gameconfig::v1::exchange::services::ConvertRequest;    // schema name ConvertRequest
using Response_Convert = ::gameconfig::v1::exchange::services::ConvertResponse;  // schema name ConvertResponse

/// The descriptor of "gameconfig/exchange/v1/exchange.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Exchange final {
  Reflection_Exchange() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Exchange::V1::Services
