#pragma once

#include "game/v1/services/currency.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Oru::Proto::Game::V1::Services {

/// Descriptor holder of game/v1/services/currency.proto.
using Reflection_Currency = ::Pkw::Io::Wire::Reflection_File<"game/v1/services/currency.proto">;

// The generated types of game/v1/services/currency.proto, in declaration order.
using Request_Get_Pending_Transactions = ::oru::game::v1::store::services::Request_Get_Pending_Transactions;
using Response_Pending_Transactions = ::oru::game::v1::store::services::Response_Pending_Transactions;
using Transaction_Pending = ::oru::game::v1::store::services::Transaction_Pending;
using Request_Submit_Transaction = ::oru::game::v1::store::services::Request_Submit_Transaction;
using Response_Submit_Transactions = ::oru::game::v1::store::services::Response_Submit_Transactions;
using Request_Acknowledge_Transaction = ::oru::game::v1::store::services::Request_Acknowledge_Transaction;
using Response_Acknowledge_Transaction = ::oru::game::v1::store::services::Response_Acknowledge_Transaction;

}  // namespace Pkw::Io::Oru::Proto::Game::V1::Services
