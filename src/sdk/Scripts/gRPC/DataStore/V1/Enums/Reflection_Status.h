#pragma once

#include "game/v1/enums/status.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Oru::Proto::Game::V1::Enums {

/// Descriptor holder of game/v1/enums/status.proto.
using Reflection_Status = ::Pkw::Io::Wire::Reflection_File<"game/v1/enums/status.proto">;

// The generated types of game/v1/enums/status.proto, in declaration order.
using Status = ::oru::game::v1::store::enums::Status;
using enum ::oru::game::v1::store::enums::Status;
using DataSourceType = ::oru::game::v1::store::enums::DataSourceType;
using enum ::oru::game::v1::store::enums::DataSourceType;

}  // namespace Pkw::Io::Oru::Proto::Game::V1::Enums
