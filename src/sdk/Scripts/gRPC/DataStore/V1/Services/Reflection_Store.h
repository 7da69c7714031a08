#pragma once

#include "game/v1/services/store.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Oru::Proto::Game::V1::Services {

/// Descriptor holder of game/v1/services/store.proto.
using Reflection_Store = ::Pkw::Io::Wire::Reflection_File<"game/v1/services/store.proto">;

}  // namespace Pkw::Io::Oru::Proto::Game::V1::Services
