#pragma once

#include "gameconfig/gdpr/v1/services/gdpr.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services {

using Request_Give_Consent = ::gameconfig::v1::gdpr::services::GiveConsentRequest;  // schema name GiveConsentRequest
using Nothing = ::gameconfig::v1::gdpr::services::Nothing;

/// The descriptor of "gameconfig/gdpr/v1/services/gdpr.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Gdpr final {
  Reflection_Gdpr() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services
