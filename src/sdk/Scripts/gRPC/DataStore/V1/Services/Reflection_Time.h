#pragma once

#include "game/v1/services/time.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Oru::Proto::Game::V1::Services {

/// Descriptor holder of game/v1/services/time.proto.
using Reflection_Time = ::Pkw::Io::Wire::Reflection_File<"game/v1/services/time.proto">;

// The generated types of game/v1/services/time.proto, in declaration order.
using Nothing = ::oru::game::v1::time::services::Nothing;
using Time = ::oru::game::v1::time::services::Time;

}  // namespace Pkw::Io::Oru::Proto::Game::V1::Services
