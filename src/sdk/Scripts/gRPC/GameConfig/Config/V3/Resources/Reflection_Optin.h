#pragma once

#include "gameconfig/config/v3/resources/optin.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources {

using DataButton = ::gameconfig::v3::config::resources::DataButton;
using DataExtra = ::gameconfig::v3::config::resources::DataExtra;
using Data = ::gameconfig::v3::config::resources::Data;
using Config_Optin = ::gameconfig::v3::config::resources::OptinConfig;  // schema name OptinConfig
using OptinText = ::gameconfig::v3::config::resources::OptinText;
using Optin = ::gameconfig::v3::config::resources::Optin;

/// The descriptor of "gameconfig/config/v3/resources/optin.proto", built by the protobuf runtime on first
/// use after those of the files it imports.
struct Reflection_Optin final {
  Reflection_Optin() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Pkw::Io::GameConfig::Proto::Config::V3::Resources
