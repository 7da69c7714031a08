#pragma once

#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources {

/// Descriptor holder of gameconfig/config/v3/resources/gdpr.proto.
using Reflection_Gdpr = ::Pkw::Io::Wire::Reflection_File<"gameconfig/config/v3/resources/gdpr.proto">;

// The generated types of gameconfig/config/v3/resources/gdpr.proto, in declaration order, by their code-level names.
using Localization = ::gameconfig::v3::config::resources::Localization;
using Consent = ::gameconfig::v3::config::resources::Consent;
using History = ::gameconfig::v3::config::resources::History;
using Response_Consent = ::gameconfig::v3::config::resources::ConsentResponse;

}  // namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources
