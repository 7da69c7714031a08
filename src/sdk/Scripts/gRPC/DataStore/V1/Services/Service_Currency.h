#pragma once

#include "game/v1/services/currency.grpc.pb.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Reflection_Currency.h"

namespace Pkw::Io::Oru::Proto::Game::V1::Services {

/// Stub of oru.game.v1.store.services.Service_Currency: calls go to
/// "/oru.game.v1.store.services.Service_Currency/<method>".
using Service_Currency = ::oru::game::v1::store::services::Service_Currency;
/// Server base: a call that no override handles answers UNIMPLEMENTED with an empty detail.
using Base_Currency_Service = Service_Currency::Service;
/// Client: blocking, asynchronous and callback forms of every call.
using Client_Currency_Service = Service_Currency::Stub;

}  // namespace Pkw::Io::Oru::Proto::Game::V1::Services
