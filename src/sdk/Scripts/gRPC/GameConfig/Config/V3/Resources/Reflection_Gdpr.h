#pragma once

#include "gameconfig/config/v3/resources/gdpr.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources {

using Localization = ::gameconfig::v3::config::resources::Localization;
using Consent = ::gameconfig::v3::config::resources::Consent;
using History = ::gameconfig::v3::config::resources::History;
using Response_Consent = ::gameconfig::v3::config::resources::ConsentResponse;  // schema name ConsentResponse

/// The descriptor of "gameconfig/config/v3/resources/gdpr.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Gdpr final {
  Reflection_Gdpr() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources
