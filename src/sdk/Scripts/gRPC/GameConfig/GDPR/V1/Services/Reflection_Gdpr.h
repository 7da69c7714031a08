#pragma once

#include "gameconfig/gdpr/v1/services/gdpr.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services {

/// Descriptor holder of gameconfig/gdpr/v1/services/gdpr.proto.
using Reflection_Gdpr = ::Pkw::Io::Wire::Reflection_File<"gameconfig/gdpr/v1/services/gdpr.proto">;

// The generated types of gameconfig/gdpr/v1/services/gdpr.proto, in declaration order, by their code-level names.
using Request_Give_Consent = ::gameconfig::v1::gdpr::services::GiveConsentRequest;
using Nothing = ::gameconfig::v1::gdpr::services::Nothing;

}  // namespace Pkw::Io::GameConfig::Proto::GDPR::V1::Services
