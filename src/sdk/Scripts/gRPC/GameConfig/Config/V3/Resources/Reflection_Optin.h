#pragma once

#include "gameconfig/config/v3/resources/optin.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources {

/// Descriptor holder of gameconfig/config/v3/resources/optin.proto.
using Reflection_Optin = ::Pkw::Io::Wire::Reflection_File<"gameconfig/config/v3/resources/optin.proto">;

// The generated types of gameconfig/config/v3/resources/optin.proto, in declaration order, by their code-level names.
using DataButton = ::gameconfig::v3::config::resources::DataButton;
using DataExtra = ::gameconfig::v3::config::resources::DataExtra;
using Data = ::gameconfig::v3::config::resources::Data;
using Config_Optin = ::gameconfig::v3::config::resources::OptinConfig;
using OptinText = ::gameconfig::v3::config::resources::OptinText;
using Optin = ::gameconfig::v3::config::resources::Optin;

}  // namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources
